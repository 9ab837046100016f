#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// One model of a catalog, as its properties index lists it (sizes in centimetres).
struct CatalogEntry {
    std::string id;       // the full id ("Scopia#fridge")
    std::string shortId;  // after the last '#' ("fridge")
    std::string name;
    std::string category;
    std::string creator;
    std::string model;    // entry of the OBJ file in the archive
    float width = 0.0f;   // along x
    float depth = 0.0f;   // along z
    float height = 0.0f;  // along y
    // Row-major 3x3 rotation the catalog applies to the OBJ before sizing it, when given.
    std::optional<std::array<float, 9>> modelRotation;
};

// The index of a catalog: PluginFurnitureCatalog.properties (Java properties: key=value lines,
// '#' and '!' comments, '\' continuations and \uXXXX escapes, ISO-8859-1), whose numbered keys
// ("name#12") describe model 12, and the catalog's licence.
class CatalogIndex {
public:
    static constexpr const char* kIndexEntry = "PluginFurnitureCatalog.properties";

    // Parses the properties text (`licenseText`: the catalog's LICENSE.TXT, may be empty).
    [[nodiscard]] static CatalogIndex Parse(const std::string& properties, const std::string& licenseText);
    // Parses "key=value" lines into a map (values decoded to UTF-8).
    [[nodiscard]] static std::map<std::string, std::string> ParseProperties(const std::string& text);

    // The entry whose full or short id is `id`, or nullptr.
    [[nodiscard]] const CatalogEntry* Find(const std::string& id) const;
    [[nodiscard]] const std::vector<CatalogEntry>& entries() const { return entries_; }
    // The licence as the index names it ("Creative Commons Attribution 3.0 license"), or a
    // name taken from LICENSE.TXT.
    [[nodiscard]] const std::string& license() const { return license_; }
    // True when the licence asks for credit (CC-BY); false for CC0 / public domain.
    [[nodiscard]] bool attribution() const { return attribution_; }
    // Whom the catalog's licence names as the owner, when it names one ("(C) Copyright ...").
    [[nodiscard]] const std::string& copyrightHolder() const { return copyrightHolder_; }

private:
    std::vector<CatalogEntry> entries_;
    std::string license_;
    bool attribution_ = false;
    std::string copyrightHolder_;
};

}  // namespace engine
