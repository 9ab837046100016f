/*
 * Turns scene JSON into game objects in three stages: templates are expanded within the JSON,
 * objects are built detached from the live scene, and references are resolved once the whole file
 * is built. A Builder carries the state of one load: problems, waiting references, the id table
 * and the roots made so far. Problems are collected instead of ending the load at the first one,
 * and Build attaches the objects only when there are none, else it discards them. LoadFile and
 * LoadJson attach and log the first problem; CheckFile discards what it built and returns the
 * whole list.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/core/GameObject.h"
#include "engine/core/JsonFile.h"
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

// Checked after template expansion, so an unknown key inside a template file is reported at the
// object that took it in.
const std::set<std::string> kObjectKeys = {"id", "name", "tag", "layer", "active", "transform",
                                           "components", "children", "template", "overrides"};
const std::set<std::string> kTransformKeys = {"position", "rotation", "scale"};

// Objects inside objects (templates included); deeper nesting is refused before it is built.
constexpr int kMaxObjectDepth = 256;

// Reads and parses a JSON file; on failure fills `problem`.
bool ReadJson(const std::string& path, const std::string& label, json& out, LoadProblem& problem) {
    // The problem carries LABEL rather than PATH, so messages can show a shorter name than the one
    // used to open the file.
    std::string error;
    if (JsonFile::Read(path, out, error)) return true;
    problem = {label, "", error};
    return false;
}

// Names an entry in problem paths before its object exists. An instance that leaves its name to
// the template shows as "?" during expansion.
std::string EntryName(const json& entry) {
    if (entry.is_object()) {
        const auto it = entry.find("name");
        if (it != entry.end() && it->is_string()) return it->get<std::string>();
    }
    return "?";
}

// A name inside the content folder: relative, without "." or ".." parts.
bool IsContentPath(const std::string& rel) {
    // Leading slashes are tested on their own because is_absolute depends on the platform: "/x" is
    // not absolute on Windows, and a backslash is an ordinary character elsewhere.
    // "props/tree.json" passes, "props/../tree.json" does not.
    if (rel.empty()) return false;
    const fs::path path(rel);
    if (path.is_absolute() || path.has_root_name() || rel.front() == '/' || rel.front() == '\\') return false;
    for (const auto& part : path)
        if (part == "." || part == "..") return false;
    return true;
}

// An object reference met while a field was loading. It copies the place it came from, because the
// builder has moved on by the time the reference is resolved.
struct PendingReference {
    std::string text;
    std::function<std::string(GameObject*)> assign;
    std::string objectPath;
    std::string where;  // "component X field y"
};

// Builds one file's objects outside the live scene and resolves references at the end.
class Builder final : public FieldLoadContext {
public:
    Builder(const SceneLoader& loader, Scene& scene, std::string file)
        : loader_(loader), scene_(scene), file_(std::move(file)) {}

    // Field loaders call this because the target may stand later in the file. The text must not be
    // empty, as ResolveReferences looks at its first character, and BuildComponent must have set
    // the current place before the loader runs.
    void DeferReference(const std::string& text, std::function<std::string(GameObject*)> assign) override {
        pending_.push_back(PendingReference{text, std::move(assign), currentPath_, currentWhere_});
    }

    void Problem(const std::string& path, const std::string& message) { problems_.push_back(LoadProblem{file_, path, message}); }
    [[nodiscard]] std::vector<LoadProblem>& Problems() { return problems_; }
    [[nodiscard]] const std::vector<GameObject*>& CreatedRoots() const { return created_; }
    // A failure nothing above caught (a JSON library or field loader exception), at the place
    // being read when it happened.
    void Unexpected(const std::string& what) {
        Problem(currentPath_, (currentWhere_.empty() ? std::string() : currentWhere_ + ": ") + what);
    }

    // Replaces "template" entries, in place, with the expanded template file and this entry's
    // keys on top; then the children. Values are moved, never copied.
    // Problems inside a template file name it.
    static std::string InTemplate(const std::vector<std::string>& stack) {
        return stack.empty() ? std::string() : "template '" + stack.back() + "': ";
    }

    // An entry that cannot be used is replaced by an empty object, so building can go on and find
    // further problems; the recorded problem already ensures that nothing gets attached.
    void Expand(json& entry, const std::string& path, std::vector<std::string>& stack, int depth) {
        currentPath_ = path;
        currentWhere_.clear();
        if (!entry.is_object()) {
            Problem(path, InTemplate(stack) + "an object entry must be a JSON object, got " + reflect::JsonTypeName(entry));
            entry = json::object();
            return;
        }
        // Limits the recursion here and in the functions that later walk the expanded tree. Roots
        // are at depth 0, so depths 0 to 255 are accepted.
        if (depth >= kMaxObjectDepth) {
            Problem(path, InTemplate(stack) + "objects nested more than " + std::to_string(kMaxObjectDepth) + " levels deep");
            entry = json::object();
            return;
        }
        // Runs before the children are looked at because it changes them. The loop below then
        // visits the template's children a second time, which does nothing to those already
        // expanded, and expands the children this entry added.
        if (entry.contains("template")) ExpandTemplate(entry, path, stack, depth);
        const auto children = entry.find("children");
        if (children == entry.end()) return;
        if (!children->is_array()) {
            Problem(path, InTemplate(stack) + "'children' must be a list");
            entry.erase(children);
            return;
        }
        for (auto& child : *children) Expand(child, path + "/" + EntryName(child), stack, depth + 1);
    }

    // Loads the template, expands it, scopes its ids, lays this entry's keys and then its
    // overrides on top, and finally puts the result in the entry's place. The early returns leave
    // an empty object, so no half-expanded entry reaches BuildObject.
    void ExpandTemplate(json& entry, const std::string& path, std::vector<std::string>& stack, int depth) {
        if (!entry["template"].is_string()) {
            Problem(path, "'template' must be a file name under the content folder");
            entry = json::object();
            return;
        }
        const std::string rel = entry["template"].get<std::string>();
        if (!IsContentPath(rel)) {
            Problem(path, "template '" + rel + "' must be a path inside the content folder");
            entry = json::object();
            return;
        }
        // The stack holds the files now being expanded, outermost first: a using b using a reports
        // "a -> b -> a". The same template used twice side by side is no cycle, since it is popped
        // after its first use.
        for (const auto& open : stack)
            if (open == rel) {
                std::string chain;
                for (const auto& s : stack) chain += s + " -> ";
                Problem(path, "template cycle: " + chain + rel);
                entry = json::object();
                return;
            }
        json doc;
        LoadProblem readProblem;
        if (!ReadJson((fs::path(loader_.contentRoot()) / rel).string(), rel, doc, readProblem)) {
            Problem(path, "template '" + rel + "': " + readProblem.message);
            entry = json::object();
            return;
        }
        if (!doc.is_object() || !doc.contains("object") || !doc["object"].is_object()) {
            Problem(path, "template '" + rel + "' must hold {\"object\": {...}}");
            entry = json::object();
            return;
        }
        // The prefix that keeps two instances of one template apart. Instances without a usable id
        // get "_t1", "_t2" and so on.
        const std::string instanceId = entry.contains("id") && entry["id"].is_string() ? entry["id"].get<std::string>()
                                                                                       : "_t" + std::to_string(++autoIds_);
        json base = std::move(doc["object"]);
        // The file is on the stack only while its own content is expanded; children added by the
        // instance belong to the outer file. The depth stays the same because the template's root
        // takes the entry's place instead of going below it.
        stack.push_back(rel);
        Expand(base, path, stack, depth);
        stack.pop_back();
        // The nested call left this at some inner object; an exception from here on should name
        // the instance.
        currentPath_ = path;
        // Ids inside the template are scoped by the instance id; references to them follow.
        std::set<std::string> innerIds;
        CollectIds(base, innerIds);
        // The template's root becomes the instance itself: its id and references to it take the
        // instance id; every other id is scoped under it.
        const std::string rootId = base.contains("id") && base["id"].is_string() ? base["id"].get<std::string>() : "";
        // Must come before the instance's keys are merged in: references written there use the
        // outer file's ids and must not be scoped. Nested instances are already expanded, so
        // prefixes add up: "lamp/bulb" inside instance "room1" becomes "room1/lamp/bulb".
        RescopeIds(base, innerIds, instanceId, rootId);

        // Overrides: this entry's own keys on the root, component fields merged by type. Both
        // sides are checked before they are merged: either may be any JSON value.
        const std::string inTemplate = "template '" + rel + "': ";
        // The instance wins. Components are merged, children appended and the transform merged key
        // by key, so an instance that gives only a position keeps the template's scale. Any other
        // key, such as name or tag, replaces the template's value whole.
        for (auto it = entry.begin(); it != entry.end(); ++it) {
            const std::string& key = it.key();
            json& value = it.value();
            if (key == "template" || key == "overrides") continue;
            if (key == "components") {
                MergeComponents(base, value, path, inTemplate);
            } else if (key == "children") {
                if (!value.is_array()) {
                    Problem(path, "'children' must be a list");
                    continue;
                }
                // Indexing with a missing key creates a null value, which the next line turns into
                // an empty list.
                json& own = base["children"];
                if (own.is_null()) own = json::array();
                if (!own.is_array()) {
                    Problem(path, inTemplate + "'children' must be a list");
                    continue;
                }
                for (auto& child : value) own.push_back(std::move(child));
            } else if (key == "transform" && base.contains("transform")) {
                json& own = base["transform"];
                if (!value.is_object()) {
                    Problem(path, "'transform' must be an object");
                } else if (!own.is_object()) {
                    Problem(path, inTemplate + "'transform' must be an object");
                } else {
                    for (auto t = value.begin(); t != value.end(); ++t) own[t.key()] = std::move(t.value());
                }
            } else {
                base[key] = std::move(value);
            }
        }
        if (entry.contains("overrides")) {
            json& overrides = entry["overrides"];
            if (!overrides.is_object()) {
                Problem(path, "'overrides' must map relative object paths to object keys");
            } else {
                // Runs after the instance's own keys, so overrides have the last word. The JSON
                // library keeps object keys sorted, so they apply in that order and not as
                // written: if "A" renames its object to "B", a later "A/x" no longer finds it.
                for (auto it = overrides.begin(); it != overrides.end(); ++it) {
                    const std::string where = path + "/" + it.key();
                    if (!it.value().is_object()) {
                        Problem(where, "override '" + it.key() + "' must be an object of object keys");
                        continue;
                    }
                    json* target = FindByRelativePath(base, it.key());
                    if (!target) {
                        Problem(path, "override target '" + it.key() + "' is not in template '" + rel + "'");
                        continue;
                    }
                    // Unlike an instance's own transform, one given here replaces the target's
                    // whole: with only a position in it, the template's rotation and scale are
                    // dropped.
                    for (auto k = it.value().begin(); k != it.value().end(); ++k) {
                        if (k.key() == "components") {
                            MergeComponents(*target, k.value(), where, inTemplate);
                        } else if (k.key() == "children") {
                            // Appended, as on an instance: the template's own children stay.
                            json& own = (*target)["children"];
                            if (own.is_null()) own = json::array();
                            if (!k.value().is_array() || !own.is_array()) {
                                Problem(where, "'children' must be a list");
                                continue;
                            }
                            for (auto& child : k.value()) own.push_back(std::move(child));
                        } else {
                            (*target)[k.key()] = std::move(k.value());
                        }
                    }
                }
            }
        }
        // An override with an empty path addresses the root itself and could have set this key,
        // which would outlive the expansion.
        base.erase("template");
        entry = std::move(base);
    }

    // Gathers the ids that count as the template's own; RescopeValue leaves references to other
    // ids alone.
    static void CollectIds(const json& object, std::set<std::string>& ids) {
        if (!object.is_object()) return;
        if (object.contains("id") && object["id"].is_string()) ids.insert(object["id"].get<std::string>());
        if (object.contains("children") && object["children"].is_array())
            for (const auto& c : object["children"]) CollectIds(c, ids);
    }

    // With prefix "lamp1" and root id "root", "root" becomes "lamp1" and "bulb" becomes
    // "lamp1/bulb".
    static std::string Scoped(const std::string& id, const std::string& prefix, const std::string& rootId) {
        return id == rootId ? prefix : prefix + "/" + id;
    }

    // Changes only texts of the form "@id" whose id belongs to the template, at any depth of lists
    // and objects. A text such as "@home" stays as written when the template has no object with
    // that id.
    static void RescopeValue(json& value, const std::set<std::string>& ids, const std::string& prefix,
                             const std::string& rootId) {
        if (value.is_string()) {
            const std::string& s = value.get_ref<const std::string&>();
            if (s.size() > 1 && s[0] == '@' && ids.count(s.substr(1))) value = "@" + Scoped(s.substr(1), prefix, rootId);
        } else if (value.is_array() || value.is_object()) {
            for (auto& element : value) RescopeValue(element, ids, prefix, rootId);
        }
    }

    // Besides the ids, only components are rewritten, since references are deferred from component
    // fields alone.
    static void RescopeIds(json& object, const std::set<std::string>& ids, const std::string& prefix,
                           const std::string& rootId) {
        if (!object.is_object()) return;
        if (object.contains("id") && object["id"].is_string()) object["id"] = Scoped(object["id"].get<std::string>(), prefix, rootId);
        if (object.contains("components")) RescopeValue(object["components"], ids, prefix, rootId);
        if (object.contains("children") && object["children"].is_array())
            for (auto& c : object["children"]) RescopeIds(c, ids, prefix, rootId);
    }

    // A missing key or a value of another type is simply no match, so callers can probe unchecked
    // JSON without an exception.
    static bool HasText(const json& object, const char* key, const std::string& text) {
        if (!object.is_object()) return false;
        const auto it = object.find(key);
        return it != object.end() && it->is_string() && it->get_ref<const std::string&>() == text;
    }

    // Follows object names downwards, taking the first child with a matching name. Empty parts are
    // skipped, so "/A//B" equals "A/B" and an empty path gives the root. The result points into
    // the tree and goes stale when a list that holds it grows, so look it up again for each
    // override.
    static json* FindByRelativePath(json& root, const std::string& relPath) {
        json* current = &root;
        std::stringstream parts(relPath);
        std::string part;
        while (std::getline(parts, part, '/')) {
            if (part.empty()) continue;
            const auto children = current->find("children");
            if (children == current->end() || !children->is_array()) return nullptr;
            json* next = nullptr;
            for (auto& child : *children)
                if (HasText(child, "name", part)) {
                    next = &child;
                    break;
                }
            if (!next) return nullptr;
            current = next;
        }
        return current;
    }

    // Pairs entries by type and position within that type, so the nth Light in the overrides
    // changes the nth Light in the target. Fields not mentioned keep the target's values, and an
    // entry without a partner is appended as a new component.
    void MergeComponents(json& target, json& overrides, const std::string& path, const std::string& inTemplate) {
        if (!overrides.is_array()) {
            Problem(path, "'components' must be a list");
            return;
        }
        json& own = target["components"];
        if (own.is_null()) own = json::array();
        if (!own.is_array()) {
            Problem(path, inTemplate + "'components' must be a list");
            return;
        }
        std::map<std::string, int> seen;
        for (auto& over : overrides) {
            if (!over.is_object() || !over.contains("type") || !over["type"].is_string()) {
                Problem(path, "a component entry needs a \"type\" text");
                continue;
            }
            const std::string type = over["type"].get<std::string>();
            // Counts from 0. With two Lights in the target, the third override wants 2 while FOUND
            // ends at 1, so it is appended below.
            const int wanted = seen[type]++;
            int found = -1;
            for (auto& existing : own) {
                if (HasText(existing, "type", type) && ++found == wanted) {
                    for (auto k = over.begin(); k != over.end(); ++k) existing[k.key()] = std::move(k.value());
                    break;
                }
            }
            if (found < wanted) own.push_back(std::move(over));
        }
    }

    // Builds one expanded entry and then its children, depth first. A bad value is reported and
    // skipped, so one pass can find several problems in the same object.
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
        // Recorded before anything below can throw, so that Build can discard a tree left half
        // built. Children are not listed, as they hang under their root.
        if (!parent) created_.push_back(object);
        currentPath_ = path;
        currentWhere_.clear();
        if (entry.contains("id")) {
            if (!entry["id"].is_string() || entry["id"].get<std::string>().empty()) {
                Problem(path, "'id' must be a non-empty text");
            } else {
                const std::string id = entry["id"].get<std::string>();
                // emplace keeps the first object on a duplicate, and paths_ keeps where it was,
                // for the message.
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
            // A name is looked up, with a negative index meaning unknown. A number must be an
            // integer from 0 to Layers::kCount - 1, so the later cast to int loses nothing.
            if (layer.is_string()) {
                const int index = Layers::NameToLayer(layer.get<std::string>());
                if (index < 0) Problem(path, "unknown layer " + layer.dump());
                else object->SetLayer(index);
            } else if (long long index = 0; layer.is_number() && reflect::LoadInteger(layer, 0, Layers::kCount - 1, index).empty()) {
                object->SetLayer(static_cast<int>(index));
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
        // Needs no message for a wrong type: Expand has already reported and removed a 'children'
        // that is not a list.
        if (entry.contains("children") && entry["children"].is_array())
            for (const auto& child : entry["children"]) BuildObject(child, object, path);
        return object;
    }

    // Keys are applied one by one, so a missing or bad one leaves that part as the new object had
    // it and the rest still take effect.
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
            // V is not initialised and may be used only when no error came back.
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

    // The component is added first and its fields are loaded into it; fields the entry leaves out
    // keep the values the component was created with. An unknown type adds nothing.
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
        for (auto it = c.begin(); it != c.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            // Belongs to every component rather than to a type's fields, so it is handled before
            // the field lookup.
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
            currentPath_ = path;
            // Set before the load because DeferReference copies it, and Unexpected reports it if
            // the loader throws.
            currentWhere_ = "component " + typeName + " field '" + key + "'";
            const std::string error = field->load(*component, it.value(), *this);
            if (!error.empty()) Problem(path, currentWhere_ + ": " + error);
        }
    }

    // Must run after both lists are built, so that references may point forward in the file or
    // from an object to a template. "@id" is looked up among this file's ids and other text is
    // taken as an object path. A failure is recorded and the remaining references are still tried.
    void ResolveReferences(const std::vector<GameObject*>& roots) {
        for (auto& p : pending_) {
            GameObject* target = nullptr;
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
            // The field's own callback stores the target and returns a text if it refuses it.
            const std::string error = p.assign(target);
            if (!error.empty()) problems_.push_back(LoadProblem{file_, p.objectPath, p.where + ": " + error});
        }
    }

    // The file's own roots come before the live scene, so a new object wins over an existing one
    // at the same path. "/Room/Lamp" splits into root "Room" and rest "Lamp"; roots that share a
    // name are tried in turn until one contains the rest.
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
    std::map<std::string, GameObject*> ids_;
    std::map<std::string, std::string> paths_;
    std::vector<GameObject*> created_;  // every root built, whatever happens after
    std::string currentPath_;
    std::string currentWhere_;
    // Starts afresh with each Builder, so the same file gets the same automatic ids on each load.
    int autoIds_ = 0;
};

}  // namespace

// Gives "file: /Room/Lamp: message", or "file: message" when the problem concerns the file as a
// whole.
std::string LoadProblem::Line() const {
    std::string line = file;
    if (!objectPath.empty()) line += ": " + objectPath;
    return line + ": " + message;
}

SceneLoader::SceneLoader(std::string contentRoot) : contentRoot_(std::move(contentRoot)) {}

std::string SceneLoader::ScenePath(const std::string& sceneName) const {
    return (fs::path(contentRoot_) / "scenes" / (sceneName + ".json")).string();
}

// The name is checked before a path is made from it, so a scene name cannot lead out of the scenes
// folder.
SceneLoadResult SceneLoader::LoadScene(const std::string& sceneName, Scene& scene) const {
    if (!IsSceneName(sceneName)) {
        SceneLoadResult result;
        result.problems.push_back(LoadProblem{"scene '" + sceneName + "'", "", "a scene name is a file name under " +
                                              (fs::path(contentRoot_) / "scenes").string() + ", without a folder"});
        Log::Error(result.FirstError());
        return result;
    }
    return LoadFile(ScenePath(sceneName), scene);
}

// Both kinds of slash are refused on all platforms. A NUL is refused because system calls would
// end the path there.
bool SceneLoader::IsSceneName(const std::string& sceneName) {
    return !sceneName.empty() && sceneName != "." && sceneName != ".." &&
           sceneName.find_first_of("/\\") == std::string::npos && sceneName.find('\0') == std::string::npos;
}

SceneLoadResult SceneLoader::LoadFile(const std::string& path, Scene& scene) const {
    std::string label = path;
    std::error_code ec;
    // The label is relative to the content folder's parent: with root "/g/content", the file
    // "/g/content/scenes/a.json" shows as "content/scenes/a.json". A file elsewhere would start
    // with ".." and keeps its path as given, as it does when the relative path cannot be worked
    // out.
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
    SceneLoadResult result = Build(label, std::move(document), scene, true);
    if (!result.ok) Log::Error(result.FirstError());
    return result;
}

SceneLoadResult SceneLoader::LoadJson(const std::string& fileLabel, const json& document, Scene& scene) const {
    // Copies the caller's document because Build rewrites the JSON it works on.
    SceneLoadResult result = Build(fileLabel, json(document), scene, true);
    if (!result.ok) Log::Error(result.FirstError());
    return result;
}

std::vector<LoadProblem> SceneLoader::CheckFile(const std::string& path, Scene& scratch) const {
    json document;
    LoadProblem problem;
    if (!ReadJson(path, path, document, problem)) return {problem};
    // A template file holds a single "object"; wrapping it in a list of one lets the same Build
    // check it. Nothing is logged here, the caller gets the problems.
    if (document.is_object() && document.contains("object") && !document.contains("objects")) {
        json wrapped = json::object();
        wrapped["objects"] = json::array();
        wrapped["objects"].push_back(std::move(document["object"]));
        return Build(path, std::move(wrapped), scratch, false).problems;
    }
    return Build(path, std::move(document), scratch, false).problems;
}

// Consumes its document. With ATTACH false the objects are built and their references resolved
// just the same, then discarded, so a check finds what a real load would.
SceneLoadResult SceneLoader::Build(const std::string& fileLabel, json document, Scene& scene, bool attach) const {
    SceneLoadResult result;
    Builder builder(*this, scene, fileLabel);
    if (!document.is_object()) {
        builder.Problem("", "a scene file must be a JSON object with \"objects\"");
        result.problems = builder.Problems();
        return result;
    }
    for (auto it = document.begin(); it != document.end(); ++it)
        if (it.key() != "objects" && it.key() != "templates" && it.key() != "scene")
            builder.Problem("", "unknown key '" + it.key() + "'");

    std::vector<GameObject*> roots, templates;
    // Expands and builds one entry before turning to the next, each with an empty template stack.
    // A missing key is fine, as both lists are optional.
    auto buildList = [&](const char* key, std::vector<GameObject*>& out) {
        if (!document.contains(key)) return;
        json& list = document[key];
        if (!list.is_array()) {
            builder.Problem("", std::string("'") + key + "' must be a list of objects");
            return;
        }
        for (auto& entry : list) {
            std::vector<std::string> stack;
            builder.Expand(entry, "/" + EntryName(entry), stack, 0);
            out.push_back(builder.BuildObject(entry, nullptr, ""));
            // The expanded entry is not needed once built.
            entry = nullptr;
        }
    };
    std::vector<GameObject*> all;
    try {
        buildList("objects", roots);
        buildList("templates", templates);
        for (GameObject* t : templates) scene.MarkTemplate(*t);
        all = roots;
        all.insert(all.end(), templates.begin(), templates.end());
        builder.ResolveReferences(all);
    } catch (const std::exception& e) {
        // An exception ends the reading, so later entries go unchecked, but the problems found
        // before it are kept.
        builder.Unexpected(JsonFile::Plain(e.what()));
    }

    result.problems = builder.Problems();
    // CreatedRoots is used below instead of the two lists because a root whose building threw
    // never got into them. OK can be true here with nothing attached, when a check found no
    // problem.
    if (!result.problems.empty() || !attach) {
        // One pass over the scene's storage, however many objects the file made.
        scene.DiscardDetached(builder.CreatedRoots());
        result.ok = result.problems.empty();
        return result;
    }
    // Only the roots join the scene; templates are marked but not attached, and are handed back in
    // the result.
    scene.AttachLoaded(roots);
    result.ok = true;
    result.roots = roots;
    result.templates = templates;
    return result;
}

}  // namespace engine
