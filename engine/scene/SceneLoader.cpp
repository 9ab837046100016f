/*
 * Turns a JSON scene document into game objects in stages: template entries are expanded into
 * plain JSON, the JSON is built into detached objects, and references are filled in once the
 * objects of the file exist. Loading and the content check both end in SceneLoader::Build once a
 * file has parsed, and Build drives one Builder per document. The Builder collects problems
 * instead of stopping at the first; a bad entry is skipped or replaced by an empty one so that
 * later entries still get checked. A single problem at the end discards everything that was built.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

namespace engine {
namespace {

using json = nlohmann::json;
namespace fs = std::filesystem;

// BuildObject reports a key outside this set as a problem, so a misspelt key fails the load
// instead of being ignored. A new object key must be added here as well as handled there.
const std::set<std::string> kObjectKeys = {"id", "name", "tag", "layer", "active", "transform",
                                           "components", "children", "template", "overrides"};
const std::set<std::string> kTransformKeys = {"position", "rotation", "scale"};

std::string LineAndColumn(const std::string& text, std::size_t byte) {
    std::size_t line = 1, column = 1;
    for (std::size_t i = 0; i < text.size() && i < byte; ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return "line " + std::to_string(line) + " column " + std::to_string(column);
}

// Reads and parses a JSON file; on failure fills `problem`.
bool ReadJson(const std::string& path, const std::string& label, json& out, LoadProblem& problem) {
    // Binary mode keeps line endings untranslated, so the parser's byte offsets count the bytes of
    // the file itself.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        problem = {label, "", "cannot open file"};
        return false;
    }
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    try {
        out = json::parse(text);
    } catch (const json::parse_error& e) {
        // The parser counts bytes from 1 while LineAndColumn takes an offset from 0, hence the
        // subtraction; the test for 0 keeps the unsigned value from wrapping around.
        problem = {label, "", "malformed JSON at " + LineAndColumn(text, e.byte == 0 ? 0 : e.byte - 1) + ": " + e.what()};
        return false;
    }
    return true;
}

// A reference field waiting for its target. It carries its own copy of the object path and field
// description, because by the time it is resolved the Builder has moved on to other fields.
struct PendingReference {
    std::string text;
    std::function<std::string(GameObject*)> assign;
    std::string objectPath;
    std::string where;  // "component X field y"
};

// Builds one file's objects outside the live scene and resolves references at the end.
class Builder final : public FieldLoadContext {
public:
    // Keeps plain references to the loader and the scene, so both must outlive the Builder.
    Builder(const SceneLoader& loader, Scene& scene, std::string file)
        : loader_(loader), scene_(scene), file_(std::move(file)) {}

    // Reached through FieldLoadContext from a field's load function. It relies on BuildComponent
    // having set currentPath_ and currentWhere_ just before that call.
    void DeferReference(const std::string& text, std::function<std::string(GameObject*)> assign) override {
        pending_.push_back(PendingReference{text, std::move(assign), currentPath_, currentWhere_});
    }

    void Problem(const std::string& path, const std::string& message) { problems_.push_back(LoadProblem{file_, path, message}); }
    [[nodiscard]] std::vector<LoadProblem>& Problems() { return problems_; }

    // Replaces "template" entries with the expanded template file, applying this entry's keys on top.
    json Expand(const json& entry, const std::string& path, std::vector<std::string>& stack, const std::string& idPrefix) {
        // The empty object stands in for the bad entry, so BuildObject still has something to
        // build and the rest of the file is still checked.
        if (!entry.is_object()) {
            Problem(path, "an object entry must be a JSON object, got " + reflect::JsonTypeName(entry));
            return json::object();
        }
        json result = entry;
        if (entry.contains("template")) {
            result = ExpandTemplate(entry, path, stack);
        }
        // Runs after ExpandTemplate, so it also covers the children that an instance adds to its
        // template.
        if (result.contains("children")) {
            if (!result["children"].is_array()) {
                Problem(path, "'children' must be a list");
                result.erase("children");
            } else {
                json children = json::array();
                for (const auto& child : result["children"]) {
                    // The name serves only the path shown in messages; "?" marks a child without a
                    // usable one.
                    const std::string childName = child.is_object() && child.contains("name") && child["name"].is_string()
                                                      ? child["name"].get<std::string>()
                                                      : std::string("?");
                    children.push_back(Expand(child, path + "/" + childName, stack, idPrefix));
                }
                result["children"] = std::move(children);
            }
        }
        return result;
    }

    // Returns the template's object with its ids scoped to this instance and the entry's keys and
    // overrides laid on top, in that order. Failures report a problem and return an empty object.
    json ExpandTemplate(const json& entry, const std::string& path, std::vector<std::string>& stack) {
        if (!entry["template"].is_string()) {
            Problem(path, "'template' must be a file name under the content folder");
            return json::object();
        }
        const std::string rel = entry["template"].get<std::string>();
        // Refuses ".." anywhere in the text, so a file name such as "a..b.json" is rejected too.
        if (rel.find("..") != std::string::npos || (!rel.empty() && rel.front() == '/')) {
            Problem(path, "template '" + rel + "' must be a path inside the content folder");
            return json::object();
        }
        // The stack holds only the templates being expanded right now, so using one template twice
        // side by side is fine. If a.json uses b.json and b.json uses a.json again, the message
        // reads "a.json -> b.json -> a.json".
        for (const auto& open : stack)
            if (open == rel) {
                std::string chain;
                for (const auto& s : stack) chain += s + " -> ";
                Problem(path, "template cycle: " + chain + rel);
                return json::object();
            }
        json doc;
        LoadProblem readProblem;
        if (!ReadJson((fs::path(loader_.contentRoot()) / rel).string(), rel, doc, readProblem)) {
            // Only the message is taken over: Problem adds the scene file and the path of the
            // instance, which is where the template was asked for.
            Problem(path, "template '" + rel + "': " + readProblem.message);
            return json::object();
        }
        if (!doc.is_object() || !doc.contains("object") || !doc["object"].is_object()) {
            Problem(path, "template '" + rel + "' must hold {\"object\": {...}}");
            return json::object();
        }
        stack.push_back(rel);
        // An instance without an id gets a generated one such as "_t1", so that ids inside two
        // unnamed instances of the same template do not collide.
        const std::string instanceId = entry.contains("id") && entry["id"].is_string() ? entry["id"].get<std::string>()
                                                                                       : "_t" + std::to_string(++autoIds_);
        json base = Expand(doc["object"], path, stack, instanceId);
        stack.pop_back();
        // Ids inside the template are scoped by the instance id; references to them follow.
        std::set<std::string> innerIds;
        CollectIds(base, innerIds);
        // The template's root becomes the instance itself: its id and references to it take the
        // instance id; every other id is scoped under it.
        const std::string rootId = base.contains("id") && base["id"].is_string() ? base["id"].get<std::string>() : "";
        // Must come before the entry's own keys are merged: those are written in the scope of the
        // surrounding file, and their ids and references must not get this instance's prefix.
        RescopeIds(base, innerIds, instanceId, rootId);

        // Overrides: this entry's own keys on the root, component fields merged by type.
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            if (key == "template" || key == "overrides") continue;
            if (key == "components") {
                MergeComponents(base, it.value(), path);
            } else if (key == "children") {
                if (!base.contains("children")) base["children"] = json::array();
                // The children are added unexpanded. Expand walks the merged list after this
                // method returns, when this template is off the stack, so a child may use the same
                // template again.
                for (const auto& child : it.value()) base["children"].push_back(child);
            } else if (key == "transform" && base.contains("transform") && it.value().is_object()) {
                // Merges key by key: if the template sets position and scale and the entry sets
                // only position, the template's scale stays.
                for (auto t = it.value().begin(); t != it.value().end(); ++t) base["transform"][t.key()] = t.value();
            } else {
                // Any other key replaces the template's value whole, including a transform when
                // the template has none to merge into.
                base[key] = it.value();
            }
        }
        if (entry.contains("overrides")) {
            const json& overrides = entry["overrides"];
            if (!overrides.is_object()) {
                Problem(path, "'overrides' must map relative object paths to object keys");
            } else {
                for (auto it = overrides.begin(); it != overrides.end(); ++it) {
                    // The lookup runs on the expanded tree, so a path can lead into the objects of
                    // nested templates. It also sees the children added by the entry above.
                    json* target = FindByRelativePath(base, it.key());
                    if (!target) {
                        Problem(path, "override target '" + it.key() + "' is not in template '" + rel + "'");
                        continue;
                    }
                    // Unlike the entry's own transform, a transform given here replaces the
                    // target's whole value; only components are merged.
                    for (auto k = it.value().begin(); k != it.value().end(); ++k) {
                        if (k.key() == "components") {
                            MergeComponents(*target, k.value(), path + "/" + it.key());
                        } else {
                            (*target)[k.key()] = k.value();
                        }
                    }
                }
            }
        }
        base.erase("template");
        return base;
    }

    // Runs on an already expanded object, so ids of nested instances are collected in scoped form,
    // such as "lock/bolt".
    static void CollectIds(const json& object, std::set<std::string>& ids) {
        if (!object.is_object()) return;
        if (object.contains("id") && object["id"].is_string()) ids.insert(object["id"].get<std::string>());
        if (object.contains("children") && object["children"].is_array())
            for (const auto& c : object["children"]) CollectIds(c, ids);
    }

    // With prefix "door1" and root id "door", "door" becomes "door1" and "knob" becomes
    // "door1/knob". Nesting adds further levels: "lock/bolt" becomes "door1/lock/bolt".
    static std::string Scoped(const std::string& id, const std::string& prefix, const std::string& rootId) {
        return id == rootId ? prefix : prefix + "/" + id;
    }

    // Walks lists and objects to any depth and rewrites texts of the form "@id" when the id
    // belongs to the template. "@knob" becomes "@door1/knob"; a reference to an id outside the
    // template, or one written as a path, stays as it is.
    static void RescopeValue(json& value, const std::set<std::string>& ids, const std::string& prefix,
                             const std::string& rootId) {
        if (value.is_string()) {
            const std::string& s = value.get_ref<const std::string&>();
            // The text s lives inside value, so the replacement is built completely before it is
            // assigned.
            if (s.size() > 1 && s[0] == '@' && ids.count(s.substr(1))) value = "@" + Scoped(s.substr(1), prefix, rootId);
        } else if (value.is_array() || value.is_object()) {
            for (auto& element : value) RescopeValue(element, ids, prefix, rootId);
        }
    }

    // RescopeValue cannot tell field types apart: a plain text field that happens to read "@" plus
    // one of the template's ids is rewritten as well.
    static void RescopeIds(json& object, const std::set<std::string>& ids, const std::string& prefix,
                           const std::string& rootId) {
        if (!object.is_object()) return;
        if (object.contains("id") && object["id"].is_string()) object["id"] = Scoped(object["id"].get<std::string>(), prefix, rootId);
        if (object.contains("components")) RescopeValue(object["components"], ids, prefix, rootId);
        if (object.contains("children") && object["children"].is_array())
            for (auto& c : object["children"]) RescopeIds(c, ids, prefix, rootId);
    }

    // Follows child names from the root, skipping empty parts, so "Body//Arm" equals "Body/Arm"
    // and an empty path gives the root itself. Among siblings with the same name the first one
    // wins. Returns null when a step has no match; the pointer leads into root's own JSON, so
    // changes through it alter the tree.
    static json* FindByRelativePath(json& root, const std::string& relPath) {
        json* current = &root;
        std::stringstream parts(relPath);
        std::string part;
        while (std::getline(parts, part, '/')) {
            if (part.empty()) continue;
            if (!current->contains("children") || !(*current)["children"].is_array()) return nullptr;
            json* next = nullptr;
            for (auto& child : (*current)["children"])
                if (child.is_object() && child.value("name", "") == part) {
                    next = &child;
                    break;
                }
            if (!next) return nullptr;
            current = next;
        }
        return current;
    }

    // Pairs entries by type and by order within that type. If the target has Light, Sound, Light
    // and the overrides list Light three times, the first two change the first and second Light
    // and the third is appended as a new component.
    void MergeComponents(json& target, const json& overrides, const std::string& path) {
        if (!overrides.is_array()) {
            Problem(path, "'components' must be a list");
            return;
        }
        if (!target.contains("components")) target["components"] = json::array();
        std::map<std::string, int> seen;
        for (const auto& over : overrides) {
            if (!over.is_object() || !over.contains("type") || !over["type"].is_string()) {
                Problem(path, "a component entry needs a \"type\" text");
                continue;
            }
            const std::string type = over["type"].get<std::string>();
            // How many entries of this type came earlier in the override list, which is also the
            // index of the one to match.
            const int wanted = seen[type]++;
            int found = -1;
            for (auto& existing : target["components"]) {
                // found goes up only on a matching type, because the comparison of types comes
                // first and cuts the condition short.
                if (existing.value("type", "") == type && ++found == wanted) {
                    for (auto k = over.begin(); k != over.end(); ++k) existing[k.key()] = k.value();
                    break;
                }
            }
            // Too few components of this type exist in the target, so the entry becomes a new one.
            if (found < wanted) target["components"].push_back(over);
        }
    }

    // Creates the object, applies its keys, then builds its children beneath it. The entry must
    // already be expanded, since "template" and "overrides" are accepted as keys here but not
    // acted on. Bad values are reported and leave the object as created for that key.
    GameObject* BuildObject(const json& entry, GameObject* parent, const std::string& parentPath) {
        std::string name = "GameObject";
        if (entry.contains("name")) {
            if (entry["name"].is_string()) {
                name = entry["name"].get<std::string>();
            } else {
                Problem(parentPath + "/?", "'name' must be a text");
            }
        }
        const std::string path = parentPath + "/" + name;
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (!kObjectKeys.count(it.key())) Problem(path, "unknown key '" + it.key() + "'");

        GameObject* object = scene_.CreateDetached(name, parent);
        if (entry.contains("id")) {
            if (!entry["id"].is_string() || entry["id"].get<std::string>().empty()) {
                Problem(path, "'id' must be a non-empty text");
            } else {
                const std::string id = entry["id"].get<std::string>();
                // emplace keeps the first holder of an id, and paths_ remembers where that one is
                // so the message can point to it.
                auto [it, inserted] = ids_.emplace(id, object);
                if (!inserted) Problem(path, "duplicate id '" + id + "' (first used by " + paths_[id] + ")");
                else paths_[id] = path;
            }
        }
        if (entry.contains("tag")) {
            if (entry["tag"].is_string()) object->SetTag(entry["tag"].get<std::string>());
            else Problem(path, "'tag' must be a text");
        }
        if (entry.contains("layer")) {
            const json& layer = entry["layer"];
            if (layer.is_string()) {
                const int index = Layers::NameToLayer(layer.get<std::string>());
                if (index < 0) Problem(path, "unknown layer " + layer.dump());
                else object->SetLayer(index);
            } else if (layer.is_number_integer() && layer.get<int>() >= 0 && layer.get<int>() < Layers::kCount) {
                object->SetLayer(layer.get<int>());
            } else {
                Problem(path, "'layer' must be a layer name or a number 0..31");
            }
        }
        if (entry.contains("active")) {
            if (entry["active"].is_boolean()) object->SetActive(entry["active"].get<bool>());
            else Problem(path, "'active' must be a bool");
        }
        if (entry.contains("transform")) BuildTransform(entry["transform"], *object, path);
        if (entry.contains("components")) {
            if (!entry["components"].is_array()) {
                Problem(path, "'components' must be a list");
            } else {
                for (const auto& c : entry["components"]) BuildComponent(c, *object, path);
            }
        }
        // A "children" value that is not a list was already reported and removed by Expand, so it
        // needs no message here.
        if (entry.contains("children") && entry["children"].is_array())
            for (const auto& child : entry["children"]) BuildObject(child, object, path);
        return object;
    }

    // Keys that are absent or faulty leave that part of the transform as it was on the new object.
    void BuildTransform(const json& t, GameObject& object, const std::string& path) {
        if (!t.is_object()) {
            Problem(path, "'transform' must be an object");
            return;
        }
        for (auto it = t.begin(); it != t.end(); ++it) {
            if (!kTransformKeys.count(it.key())) {
                Problem(path, "transform: unknown key '" + it.key() + "'");
                continue;
            }
            glm::vec3 v;
            // v has no defined value until the load succeeds, so the error check must stay ahead
            // of its use.
            const std::string error = reflect::LoadFloats<3>(&v[0], it.value());
            if (!error.empty()) {
                Problem(path, "transform " + it.key() + ": " + error);
                continue;
            }
            if (it.key() == "position") object.transform().SetLocalPosition(v);
            if (it.key() == "rotation") object.transform().SetLocalRotation(math::EulerToQuat(v));
            if (it.key() == "scale") object.transform().SetLocalScale(v);
        }
    }

    // The type must be registered before loading starts; an unknown one is reported and no
    // component is added.
    void BuildComponent(const json& c, GameObject& object, const std::string& path) {
        if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
            Problem(path, "a component entry needs a \"type\" text");
            return;
        }
        const std::string typeName = c["type"].get<std::string>();
        const TypeInfo* type = TypeRegistry::Instance().Find(typeName);
        if (!type) {
            Problem(path, "unknown component type '" + typeName + "'");
            return;
        }
        Component* component = object.AddComponent(*type);
        // nlohmann::json sorts object keys by default, so fields load in alphabetical order and
        // not in the order written in the file.
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            if (key == "enabled") {
                if (it.value().is_boolean()) component->SetEnabled(it.value().get<bool>());
                else Problem(path, "component " + typeName + " field 'enabled': expected a bool");
                continue;
            }
            const FieldInfo* field = type->FindField(key);
            if (!field) {
                std::string known;
                for (const auto& f : type->fields) known += (known.empty() ? "" : ", ") + f.name;
                Problem(path, "component " + typeName + ": unknown field '" + key + "'" +
                                  (known.empty() ? std::string(" (it has no fields)") : " (known: " + known + ")"));
                continue;
            }
            // Set before the load call because a reference field copies both through
            // DeferReference.
            currentPath_ = path;
            currentWhere_ = "component " + typeName + " field '" + key + "'";
            const std::string error = field->load(*component, it.value(), *this);
            if (!error.empty()) Problem(path, currentWhere_ + ": " + error);
        }
    }

    // Must run after all objects and templates are built, so that a field can refer to an object
    // that appears later in the file. A failed reference is reported and the others are still
    // tried.
    void ResolveReferences(const std::vector<GameObject*>& roots) {
        for (auto& p : pending_) {
            GameObject* target = nullptr;
            // "@door1/knob" looks up the id "door1/knob" in this file only; a text without "@" is
            // taken as a path of object names.
            if (p.text.front() == '@') {
                auto it = ids_.find(p.text.substr(1));
                if (it == ids_.end()) {
                    problems_.push_back(LoadProblem{file_, p.objectPath, p.where + ": dangling reference '" + p.text + "'"});
                    continue;
                }
                target = it->second;
            } else {
                target = FindPath(roots, p.text);
                if (!target) {
                    problems_.push_back(LoadProblem{file_, p.objectPath, p.where + ": no object at path '" + p.text + "'"});
                    continue;
                }
            }
            const std::string error = p.assign(target);
            // The assign function can still turn down a target that was found, and reports this
            // with a non-empty text.
            if (!error.empty()) problems_.push_back(LoadProblem{file_, p.objectPath, p.where + ": " + error});
        }
    }

    // Leading slashes are dropped, so "/Room/Door" searches the roots named "Room" for "Door".
    // Several roots may share a name; each is tried until one yields a match. The file's own
    // objects come before live ones with the same path.
    GameObject* FindPath(const std::vector<GameObject*>& roots, std::string path) const {
        while (!path.empty() && path.front() == '/') path.erase(0, 1);
        const std::size_t slash = path.find('/');
        const std::string rootName = path.substr(0, slash);
        const std::string rest = slash == std::string::npos ? std::string() : path.substr(slash + 1);
        for (GameObject* root : roots)
            if (root->name() == rootName)
                if (GameObject* found = root->FindByPath(rest)) return found;
        return scene_.FindByPath(path);  // survivors and other live objects
    }

private:
    const SceneLoader& loader_;
    Scene& scene_;
    std::string file_;
    std::vector<LoadProblem> problems_;
    std::vector<PendingReference> pending_;
    // Ids in their final, scoped form, shared by the objects and templates of the file. The
    // pointers are not owned here.
    std::map<std::string, GameObject*> ids_;
    std::map<std::string, std::string> paths_;
    std::string currentPath_;
    std::string currentWhere_;
    // Counts through the whole file and is not reset between entries, which keeps the generated
    // ids distinct.
    int autoIds_ = 0;
};

}  // namespace

// Gives for example "content/scenes/Main.json: /Room/Door: 'tag' must be a text"; a problem of the
// file as a whole has no object path and that part is left out.
std::string LoadProblem::Line() const {
    std::string line = file;
    if (!objectPath.empty()) line += ": " + objectPath;
    return line + ": " + message;
}

SceneLoader::SceneLoader(std::string contentRoot) : contentRoot_(std::move(contentRoot)) {}

std::string SceneLoader::ScenePath(const std::string& sceneName) const {
    return (fs::path(contentRoot_) / "scenes" / (sceneName + ".json")).string();
}

SceneLoadResult SceneLoader::LoadScene(const std::string& sceneName, Scene& scene) const {
    return LoadFile(ScenePath(sceneName), scene);
}

SceneLoadResult SceneLoader::LoadFile(const std::string& path, Scene& scene) const {
    std::string label = path;
    std::error_code ec;
    // Shortens the path for messages: with content root "/game/content",
    // "/game/content/scenes/Main.json" is shown as "content/scenes/Main.json". A file outside the
    // root's parent folder, or a failed conversion, keeps the path as given.
    const fs::path rel = fs::relative(path, fs::path(contentRoot_).parent_path(), ec);
    if (!ec && !rel.empty() && rel.native().rfind("..", 0) != 0) label = rel.string();
    json document;
    LoadProblem problem;
    if (!ReadJson(path, label, document, problem)) {
        SceneLoadResult result;
        result.problems.push_back(problem);
        Log::Error(problem.Line());
        return result;
    }
    return LoadJson(label, document, scene);
}

// Logs only the first problem; the full list stays in the result for the caller.
SceneLoadResult SceneLoader::LoadJson(const std::string& fileLabel, const json& document, Scene& scene) const {
    SceneLoadResult result = Build(fileLabel, document, scene, true);
    if (!result.ok) Log::Error(result.FirstError());
    return result;
}

// Reports without logging, and attaches nothing to the scratch scene.
std::vector<LoadProblem> SceneLoader::CheckFile(const std::string& path, Scene& scratch) const {
    json document;
    LoadProblem problem;
    if (!ReadJson(path, path, document, problem)) return {problem};
    if (document.is_object() && document.contains("object") && !document.contains("objects")) {
        // A template file holds a single "object", so it is wrapped as a one-entry scene and goes
        // through the same checks.
        json wrapped = {{"objects", json::array({document["object"]})}};
        return Build(path, wrapped, scratch, false).problems;
    }
    return Build(path, document, scratch, false).problems;
}

// With attach false, or with any problem, the objects are discarded before returning.
SceneLoadResult SceneLoader::Build(const std::string& fileLabel, const json& document, Scene& scene, bool attach) const {
    SceneLoadResult result;
    Builder builder(*this, scene, fileLabel);
    if (!document.is_object()) {
        builder.Problem("", "a scene file must be a JSON object with \"objects\"");
        result.problems = builder.Problems();
        return result;
    }
    // "scene" is accepted as a key, but its content is not examined here.
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "objects" && it.key() != "templates" && it.key() != "scene")
            builder.Problem("", "unknown key '" + it.key() + "'");

    std::vector<GameObject*> roots, templates;
    auto buildList = [&](const char* key, std::vector<GameObject*>& out) {
        if (!document.contains(key)) return;
        if (!document[key].is_array()) {
            builder.Problem("", std::string("'") + key + "' must be a list of objects");
            return;
        }
        for (const auto& entry : document[key]) {
            // Each top-level entry starts with an empty stack, as template cycles can only arise
            // within one entry.
            std::vector<std::string> stack;
            const std::string name = entry.is_object() && entry.contains("name") && entry["name"].is_string()
                                         ? entry["name"].get<std::string>()
                                         : std::string("?");
            json expanded = builder.Expand(entry, "/" + name, stack, "");
            out.push_back(builder.BuildObject(expanded, nullptr, ""));
        }
    };
    buildList("objects", roots);
    buildList("templates", templates);
    for (GameObject* t : templates) scene.MarkTemplate(*t);
    // Templates are searched together with the roots, so references can run between the two in
    // either direction.
    std::vector<GameObject*> all = roots;
    all.insert(all.end(), templates.begin(), templates.end());
    builder.ResolveReferences(all);

    result.problems = builder.Problems();
    // Also the normal end of a clean check, which is why ok depends on the problem list alone.
    // roots and templates stay empty in the result, so the caller gets no pointers to discarded
    // objects.
    if (!result.problems.empty() || !attach) {
        for (GameObject* o : all) scene.DiscardDetached(*o);
        result.ok = result.problems.empty();
        return result;
    }
    // Only the scene roots are attached; templates are handed back in the result but stay outside
    // the live scene.
    scene.AttachLoaded(roots);
    result.ok = true;
    result.roots = roots;
    result.templates = templates;
    return result;
}

}  // namespace engine
