/*
 * Wraps a libzip handle opened read-only, with one owner at a time. Open replaces whatever archive
 * was held before, a move hands the handle over and leaves the source closed, and Read copies a
 * whole entry into a string, so its result outlives the archive. While the object is closed, Read
 * gives nullopt.
 */
#include "engine/model/import/CatalogArchive.h"

#include <zip.h>

#include <utility>

namespace engine {
namespace {

// Read checks the unpacked size the archive declares against this cap before it allocates the
// buffer.
constexpr zip_uint64_t kMaxEntryBytes = 256u * 1024u * 1024u;

}  // namespace

CatalogArchive::CatalogArchive() = default;

CatalogArchive::~CatalogArchive() {
    if (archive_ != nullptr) zip_discard(archive_);
}

CatalogArchive::CatalogArchive(CatalogArchive&& other) noexcept
    : archive_(std::exchange(other.archive_, nullptr)), path_(std::move(other.path_)) {}

CatalogArchive& CatalogArchive::operator=(CatalogArchive&& other) noexcept {
    if (this != &other) {
        if (archive_ != nullptr) zip_discard(archive_);
        archive_ = std::exchange(other.archive_, nullptr);
        path_ = std::move(other.path_);
    }
    return *this;
}

bool CatalogArchive::Open(const std::string& path, std::string* error) {
    if (archive_ != nullptr) {
        zip_discard(archive_);
        archive_ = nullptr;
    }
    // Set before the attempt, so path() names the requested file even when opening fails.
    path_ = path;
    int code = 0;
    archive_ = zip_open(path.c_str(), ZIP_RDONLY, &code);
    if (archive_ == nullptr) {
        zip_error_t e;
        zip_error_init_with_code(&e, code);
        if (error) *error = path + ": cannot open the catalog (" + zip_error_strerror(&e) + ")";
        zip_error_fini(&e);
        return false;
    }
    return true;
}

std::optional<std::string> CatalogArchive::Read(const std::string& name) const {
    if (archive_ == nullptr) return std::nullopt;
    // One leading slash is dropped: "/a/b.obj" looks up "a/b.obj".
    const std::string key = !name.empty() && name.front() == '/' ? name.substr(1) : name;
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat(archive_, key.c_str(), 0, &stat) != 0 || (stat.valid & ZIP_STAT_SIZE) == 0 || stat.size > kMaxEntryBytes) {
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen(archive_, key.c_str(), 0);
    if (file == nullptr) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    // An empty entry is a valid result and skips the read; otherwise a short read counts as
    // failure.
    const zip_int64_t got = bytes.empty() ? 0 : zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size) return std::nullopt;
    return bytes;
}

}  // namespace engine
