#pragma once

#include <memory>
#include <optional>
#include <string>

struct zip;

namespace engine {

// A furniture catalog: a zip archive of models, their textures and a properties index.
class CatalogArchive {
public:
    CatalogArchive();
    ~CatalogArchive();
    CatalogArchive(CatalogArchive&&) noexcept;
    CatalogArchive& operator=(CatalogArchive&&) noexcept;
    CatalogArchive(const CatalogArchive&) = delete;
    CatalogArchive& operator=(const CatalogArchive&) = delete;

    // Opens the archive for reading; false with `error` naming the file and why.
    bool Open(const std::string& path, std::string* error);
    [[nodiscard]] bool IsOpen() const { return archive_ != nullptr; }
    [[nodiscard]] const std::string& path() const { return path_; }

    // The bytes of an entry ("folder/name.obj"; a leading '/' is ignored), or nullopt when the
    // archive has no such entry or it cannot be read.
    [[nodiscard]] std::optional<std::string> Read(const std::string& name) const;

private:
    zip* archive_ = nullptr;
    std::string path_;
};

}  // namespace engine
