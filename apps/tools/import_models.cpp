// hushhouse-import-models: turns the models that content/models/manifest.json names into the
// model cache the game window loads (the build runs it), and writes the credits of the models
// used. Rebuilds the cache only when the manifest, the catalogs or the importer changed.
#include "engine/model/ModelCache.h"
#include "engine/model/ModelCredits.h"
#include "engine/model/import/ModelImporter.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

// Used when neither --catalogs nor HH_FURNITURE_DIR names a folder.
constexpr const char* kDefaultCatalogs = "/usr/share/sweethome3d/furniture";

// Replaces the whole file. A failed open needs no test of its own: writing to an unopened stream
// leaves it failed, and the check after the write reports both cases.
bool WriteText(const std::string& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) {
        std::fprintf(stderr, "hushhouse-import-models: cannot write %s\n", path.c_str());
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Imports the furniture and character models of the manifest into the game's model cache"};
    std::string manifest = "content/models/manifest.json";
    const char* env = std::getenv("HH_FURNITURE_DIR");
    // An empty variable counts as unset. The result is only the default: --catalogs overwrites it
    // during parsing.
    std::string catalogs = env != nullptr && *env != '\0' ? env : kDefaultCatalogs;
    std::string out;
    std::string creditsMarkdown;
    std::string creditsJson;
    bool force = false;
    bool list = false;
    app.add_option("--manifest", manifest, "the model manifest (default content/models/manifest.json)");
    app.add_option("--catalogs", catalogs, "folder of the .sh3f catalogs (default $HH_FURNITURE_DIR or the package's)");
    app.add_option("--out", out, "the model cache to write")->required();
    app.add_option("--credits", creditsMarkdown, "also write the credits of the models used as Markdown (CREDITS.md)");
    app.add_option("--credits-json", creditsJson, "also write them as JSON for the game's Credits panel");
    app.add_flag("--force", force, "import again even when the cache is current");
    app.add_flag("--list", list, "print each model of the cache: triangles, parts, textures and size");
    // The macro returns from main on --help or a parse error, so nothing below runs then.
    CLI11_PARSE(app, argc, argv);

    engine::ModelImporter importer(manifest, catalogs);
    // Update decides whether the cache can be reused, unless force is set. Its errors are printed
    // whatever the outcome, so messages from a run that still succeeded are not lost.
    const engine::ModelImporter::Report report = importer.Update(out, force);
    for (const std::string& error : report.errors) std::fprintf(stderr, "%s\n", error.c_str());
    switch (report.outcome) {
        case engine::ModelImporter::Outcome::Failed:
            return 1;
        case engine::ModelImporter::Outcome::Reused:
            std::printf("models: %s is up to date\n", out.c_str());
            break;
        case engine::ModelImporter::Outcome::Rebuilt:
            // Missing catalogs are not a failure by themselves: the build goes on with an empty
            // cache, and the exit code stays 0 unless credits or a list were asked for.
            if (report.catalogsMissing) {
                std::printf("models: no furniture catalogs in %s (package sweethome3d-furniture); wrote an empty cache, "
                            "the game draws plain boxes\n", catalogs.c_str());
            } else {
                std::printf("models: imported %zu models (%zu triangles) into %s\n", report.models, report.triangles,
                            out.c_str());
            }
            break;
    }
    // A plain import is finished here and need not read the cache back.
    if (creditsMarkdown.empty() && creditsJson.empty() && !list) return 0;
    std::string error;
    // Read from the file and not taken from the report, so credits and listing work the same after
    // a reuse as after a rebuild.
    const std::optional<engine::ModelCache> cache = engine::ModelCache::Read(out, &error);
    if (!cache) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // Stopping here keeps credits files written earlier from being replaced by ones made from an
    // empty cache.
    if (cache->catalogsMissing) {
        std::fprintf(stderr, "hushhouse-import-models: the credits come from the catalogs, which are not installed\n");
        return 1;
    }
    if (list) {
        for (const engine::ModelAsset& m : cache->models) {
            int textured = 0;
            // A negative index means no texture. This counts materials, so two that share one
            // texture add 2.
            for (const engine::ModelMaterial& mat : m.materials) textured += mat.texture >= 0 ? 1 : 0;
            const glm::vec3 size = m.boundsMax - m.boundsMin;
            std::printf("%-16s %6zu triangles %3zu parts %2d textures  %.2f x %.2f x %.2f m  %s\n", m.name.c_str(),
                        m.TriangleCount(), m.parts.size(), textured, size.x, size.y, size.z, m.credit.title.c_str());
        }
    }
    const engine::ModelCredits credits = engine::ModelCredits::Of(*cache);
    // Markdown goes first; if it cannot be written, the JSON file is not attempted.
    if (!creditsMarkdown.empty() && !WriteText(creditsMarkdown, credits.Markdown())) return 1;
    if (!creditsJson.empty() && !WriteText(creditsJson, credits.Json())) return 1;
    return 0;
}
