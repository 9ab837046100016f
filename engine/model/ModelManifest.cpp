/*
 * Turns the JSON text of a model manifest into a checked ModelManifest, or into one error message
 * that starts with the name of its source. Load reads the file and passes its text to Parse, which
 * stops at the first fault. Parse works in a fixed order, catalogs, models, then props, because
 * each model must name a listed catalog and each prop a model already stored.
 */
#include "engine/model/ModelManifest.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {
namespace {

using nlohmann::json;

// Reads an optional number. A missing key counts as success and leaves `out` at its default;
// `fault` is set only on failure.
bool PositiveInt(const json& object, const char* key, int& out, std::string& fault) {
    if (!object.contains(key)) return true;
    const json& v = object.at(key);
    // Accepts 1 to 1048576 (1 << 20). 512.0 is refused, since JSON numbers with a decimal point
    // are not stored as integers.
    if (!v.is_number_integer() || v.get<long long>() <= 0 || v.get<long long>() > 1 << 20) {
        fault = std::string("'") + key + "' must be a positive whole number";
        return false;
    }
    out = v.get<int>();
    return true;
}

}  // namespace

std::optional<ModelManifest> ModelManifest::Parse(const std::string& text, const std::string& source,
                                                  std::string* error) {
    auto fail = [&](const std::string& why) -> std::optional<ModelManifest> {
        if (error) *error = source + ": " + why;
        return std::nullopt;
    };
    json root;
    // Only parsing is guarded against exceptions; below, every value's type is tested before get,
    // which would throw on a mismatch.
    try {
        root = json::parse(text);
    } catch (const json::exception& e) {  // a syntax error, or a number too large for a double
        return fail(std::string("not valid JSON (") + e.what() + ")");
    }
    if (!root.is_object()) return fail("the manifest must be a JSON object");
    ModelManifest manifest;
    std::string fault;
    if (!PositiveInt(root, "textureSize", manifest.textureSize, fault) ||
        !PositiveInt(root, "maxTriangles", manifest.maxTriangles, fault)) {
        return fail(fault);
    }
    // contains goes first because [] on a non-const object would add a missing key.
    if (!root.contains("catalogs") || !root["catalogs"].is_array()) return fail("'catalogs' must be a list of catalog files");
    for (const json& c : root["catalogs"]) {
        if (!c.is_string() || c.get<std::string>().empty() || c.get<std::string>().find('/') != std::string::npos) {
            return fail("'catalogs' holds file names without folders");
        }
        manifest.catalogs.push_back(c.get<std::string>());
    }
    if (!root.contains("models") || !root["models"].is_object()) return fail("'models' must be an object of models by name");
    // The JSON library keeps object keys sorted, so models are stored in name order rather than in
    // the order of the text.
    for (const auto& [name, entry] : root["models"].items()) {
        const std::string where = "model '" + name + "'";
        if (!entry.is_object()) return fail(where + " must be an object");
        ManifestModel model;
        model.name = name;
        if (!entry.contains("catalog") || !entry["catalog"].is_string()) return fail(where + " names no 'catalog'");
        if (!entry.contains("id") || !entry["id"].is_string()) return fail(where + " names no 'id'");
        model.catalog = entry["catalog"].get<std::string>();
        model.id = entry["id"].get<std::string>();
        if (std::find(manifest.catalogs.begin(), manifest.catalogs.end(), model.catalog) == manifest.catalogs.end()) {
            return fail(where + ": catalog '" + model.catalog + "' is not in 'catalogs'");
        }
        // Limits a model does not give keep the defaults of ManifestModel; the manifest-wide
        // values are not copied in here.
        if (!PositiveInt(entry, "maxTriangles", model.maxTriangles, fault) ||
            !PositiveInt(entry, "textureSize", model.textureSize, fault)) {
            return fail(where + ": " + fault);
        }
        manifest.models.push_back(std::move(model));
    }
    if (root.contains("props")) {
        if (!root["props"].is_object()) return fail("'props' must be an object of props by object name");
        for (const auto& [object, value] : root["props"].items()) {
            // A single prop is wrapped into a list of one, so both forms share the loop. {"model":
            // "a"} followed by {"model": ["b", "c"]} under one object gives a, b, c.
            const json entries = value.is_array() ? value : json::array({value});
            for (const json& entry : entries) {
                std::vector<std::string> names;
                // "hides" takes precedence: when it is a string, that name is recorded and "model"
                // is not looked at.
                if (entry.is_object() && entry.contains("hides") && entry["hides"].is_string()) {
                    names.push_back(entry["hides"].get<std::string>());
                } else if (entry.is_object() && entry.contains("model") && entry["model"].is_string()) {
                    names.push_back(entry["model"].get<std::string>());
                } else if (entry.is_object() && entry.contains("model") && entry["model"].is_array()) {
                    for (const json& m : entry["model"]) {
                        if (!m.is_string()) return fail("prop '" + object + "' lists a model that is not a name");
                        names.push_back(m.get<std::string>());
                    }
                } else {
                    return fail("prop '" + object + "' names no 'model'");
                }
                // An empty "model" list adds nothing and is no error, so its object may have no
                // entry in props.
                for (const std::string& model : names) {
                    if (manifest.Find(model) == nullptr) {
                        return fail("prop '" + object + "' names model '" + model + "', which the manifest has not");
                    }
                    manifest.props[object].push_back(model);
                }
            }
        }
    }
    return manifest;
}

std::optional<ModelManifest> ModelManifest::Load(const std::string& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        if (error) *error = path + ": cannot read the model manifest";
        return std::nullopt;
    }
    // An empty file yields empty text, which Parse then reports as invalid JSON.
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), path, error);
}

// Returns a pointer into `models`, which adding or removing models can invalidate. Parse uses it
// only to test that a name exists.
const ManifestModel* ModelManifest::Find(const std::string& name) const {
    for (const ManifestModel& m : models) {
        if (m.name == name) return &m;
    }
    return nullptr;
}

}  // namespace engine
