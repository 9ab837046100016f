/*
 * Decides whether a model cache is still current and, if not, rebuilds it from the manifest and
 * the catalogs. Update hashes the sources, compares the result with the hash stored in the cache
 * file, and on a difference runs Import and writes what it returns. SourceHash loads the manifest
 * afresh and leaves it in the object, where Import picks it up, so both work from the same text.
 * Import gathers errors across catalogs and models instead of stopping at the first, yet one error
 * is enough to withhold the cache.
 */
#include "engine/model/import/ModelImporter.h"

#include "engine/model/import/CatalogArchive.h"
#include "engine/model/import/CatalogIndex.h"
#include "engine/model/import/ObjImport.h"

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;

// 64-bit FNV-1a: each byte is xored in before the multiplication, so the order of the Add calls is
// part of the result.
class Fnv {
public:
    void Add(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) {
            hash_ ^= p[i];
            hash_ *= 1099511628211ull;
        }
    }
    void Add(const std::string& s) {
        Add(s.data(), s.size());
        // The closing zero byte marks where a string ends; without it "ab" then "c" would hash
        // like "a" then "bc".
        Add("\0", 1);
    }
    template <typename T>
    void AddValue(T v) {
        // Hashes the value's bytes as they lie in memory, so changing an argument's type or width
        // changes the hash and forces a rebuild.
        Add(&v, sizeof(v));
    }
    [[nodiscard]] std::uint64_t value() const { return hash_; }

private:
    std::uint64_t hash_ = 14695981039346656037ull;
};

// The archive stays open beside its index because the models are read from it only after all
// catalogs have been indexed.
struct OpenCatalog {
    CatalogArchive archive;
    CatalogIndex index;
};

}  // namespace

ModelImporter::ModelImporter(std::string manifestPath, std::string catalogFolder)
    : manifestPath_(std::move(manifestPath)), catalogFolder_(std::move(catalogFolder)) {}

bool ModelImporter::LoadManifest(std::vector<std::string>& errors) {
    std::ifstream in(manifestPath_, std::ios::binary);
    if (!in) {
        errors.push_back(manifestPath_ + ": cannot read the model manifest");
        return false;
    }
    std::ostringstream text;
    text << in.rdbuf();
    manifestText_ = text.str();
    std::string error;
    manifest_ = ModelManifest::Parse(manifestText_, manifestPath_, &error);
    if (!manifest_) {
        errors.push_back(error);
        return false;
    }
    return true;
}

std::optional<std::uint64_t> ModelImporter::SourceHash(std::string* error) {
    std::vector<std::string> errors;
    if (!LoadManifest(errors)) {
        if (error) *error = errors.front();
        return std::nullopt;
    }
    Fnv h;
    h.AddValue(kVersion);
    h.AddValue(ModelCache::kFormatVersion);
    h.Add(manifestText_);
    for (const std::string& name : manifest_->catalogs) {
        const fs::path path = fs::path(catalogFolder_) / name;
        std::error_code ec;
        h.Add(name);
        const auto size = fs::file_size(path, ec);
        // A catalog that is absent adds its name and zeros instead of failing, so installing it
        // later changes the hash.
        h.AddValue(ec ? std::uintmax_t(0) : size);
        const auto time = fs::last_write_time(path, ec);
        h.AddValue(ec ? 0ll : static_cast<long long>(time.time_since_epoch().count()));
    }
    return h.value();
}

std::optional<ModelCache> ModelImporter::Import(Report& report) {
    // Clears what an earlier run left, since the error list decides below whether a cache is
    // returned.
    report = Report{};
    if (!manifest_ && !LoadManifest(report.errors)) return std::nullopt;
    const ModelManifest& manifest = *manifest_;

    std::map<std::string, OpenCatalog> catalogs;
    std::vector<std::string> missing;
    for (const std::string& name : manifest.catalogs) {
        const fs::path path = fs::path(catalogFolder_) / name;
        std::error_code ec;
        if (!fs::is_regular_file(path, ec)) {
            missing.push_back(path.string());
            continue;
        }
        OpenCatalog open;
        std::string error;
        if (!open.archive.Open(path.string(), &error)) {
            report.errors.push_back(error);
            continue;
        }
        const std::optional<std::string> properties = open.archive.Read(CatalogIndex::kIndexEntry);
        if (!properties) {
            report.errors.push_back(path.string() + ": the catalog has no " + CatalogIndex::kIndexEntry);
            continue;
        }
        // The licence file is optional; without it the licence is judged from the index alone.
        open.index = CatalogIndex::Parse(*properties, open.archive.Read("LICENSE.TXT").value_or(""));
        catalogs.emplace(name, std::move(open));
    }
    ModelCache cache;
    // Applies only when the named catalogs are all absent. One that is there but cannot be opened
    // has put an error in the report, and that takes the failing path instead.
    if (catalogs.empty() && report.errors.empty() && !manifest.catalogs.empty()) {
        cache.catalogsMissing = true;
        report.catalogsMissing = true;
        return cache;
    }
    for (const std::string& path : missing) {
        report.errors.push_back(path + ": catalog named by " + manifestPath_ + " is not installed");
    }

    for (const ManifestModel& wanted : manifest.models) {
        auto catalog = catalogs.find(wanted.catalog);
        if (catalog == catalogs.end()) continue;  // reported above
        const CatalogEntry* entry = catalog->second.index.Find(wanted.id);
        if (entry == nullptr) {
            report.errors.push_back(manifestPath_ + ": model '" + wanted.name + "': " + wanted.catalog +
                                    " has no model '" + wanted.id + "'");
            continue;
        }
        ObjImportOptions options;
        options.maxTriangles = wanted.maxTriangles > 0 ? wanted.maxTriangles : manifest.maxTriangles;
        options.textureSize = wanted.textureSize > 0 ? wanted.textureSize : manifest.textureSize;
        std::string error;
        std::optional<ObjImportResult> imported = ImportCatalogModel(catalog->second.archive, *entry, options, &error);
        if (!imported) {
            report.errors.push_back(manifestPath_ + ": model '" + wanted.name + "' from " + wanted.catalog + ": " + error);
            continue;
        }
        ModelAsset model = std::move(imported->model);
        model.name = wanted.name;
        // Texture indices from the importer count within one model. With 5 textures already in the
        // cache, a material's texture 1 becomes 6, while -1 (no texture) is left alone. The base
        // must be taken before this model's textures are appended.
        const int base = static_cast<int>(cache.textures.size());
        for (ModelMaterial& m : model.materials) {
            if (m.texture >= 0) m.texture += base;
        }
        for (ModelTexture& t : imported->textures) cache.textures.push_back(std::move(t));
        model.credit.catalog = wanted.catalog;
        model.credit.license = catalog->second.index.license();
        model.credit.attribution = catalog->second.index.attribution();
        // The model's own creator comes first; the holder named in the licence only fills a gap.
        if (model.credit.creator.empty()) model.credit.creator = catalog->second.index.copyrightHolder();
        report.triangles += model.TriangleCount();
        cache.models.push_back(std::move(model));
    }
    // All or nothing: a single failed model keeps the whole cache from being written over the
    // existing one.
    if (!report.errors.empty()) return std::nullopt;
    report.models = cache.models.size();
    return cache;
}

// A new Report starts as Failed, so the early return on an unreadable manifest needs no outcome of
// its own.
ModelImporter::Report ModelImporter::Update(const std::string& cachePath, bool force) {
    Report report;
    std::string error;
    const std::optional<std::uint64_t> hash = SourceHash(&error);
    if (!hash) {
        report.errors.push_back(error);
        return report;
    }
    if (!force) {
        // Only the stored hash is read here, so a Reused report keeps its default counts and
        // flags. A cache without a readable hash falls through to the import.
        if (const auto existing = ModelCache::ReadSourceHash(cachePath); existing && *existing == *hash) {
            report.outcome = Outcome::Reused;
            return report;
        }
    }
    std::optional<ModelCache> cache = Import(report);
    if (!cache) {
        report.outcome = Outcome::Failed;
        return report;
    }
    // The hash was taken before the import. Should a catalog change meanwhile, the cache carries
    // the older hash and the next Update rebuilds it.
    cache->sourceHash = *hash;
    if (!cache->Write(cachePath, &error)) {
        report.errors.push_back(error);
        report.outcome = Outcome::Failed;
        return report;
    }
    report.outcome = Outcome::Rebuilt;
    return report;
}

}  // namespace engine
