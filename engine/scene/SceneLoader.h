#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <vector>

namespace engine {

class GameObject;
class Scene;

// One problem found while loading: "<file>: <object path>: <what>".
struct LoadProblem {
    std::string file;
    std::string objectPath;
    std::string message;
    [[nodiscard]] std::string Line() const;
};

struct SceneLoadResult {
    bool ok = false;
    std::vector<LoadProblem> problems;
    std::vector<GameObject*> roots;      // attached scene roots (on success)
    std::vector<GameObject*> templates;  // template roots kept outside the scene
    [[nodiscard]] std::string FirstError() const { return problems.empty() ? std::string() : problems.front().Line(); }
};

// Loads JSON scene files (content/scenes/<Name>.json) and template files (content/prefabs/...)
// into a Scene. The whole file is built outside the live scene first; only when it has no problem
// at all is it attached (creation and enable steps run then). Nothing is half-loaded. Bad files
// (malformed or hostile JSON, objects nested more than 256 deep, wrong value types anywhere)
// give load problems naming the file, object path and field; nothing throws out of a load.
class SceneLoader {
public:
    explicit SceneLoader(std::string contentRoot);

    [[nodiscard]] const std::string& contentRoot() const { return contentRoot_; }
    [[nodiscard]] std::string ScenePath(const std::string& sceneName) const;

    // Loads and attaches; on failure logs the first problem as one error line.
    SceneLoadResult LoadScene(const std::string& sceneName, Scene& scene) const;
    SceneLoadResult LoadFile(const std::string& path, Scene& scene) const;
    SceneLoadResult LoadJson(const std::string& fileLabel, const nlohmann::json& document, Scene& scene) const;

    // Builds and discards (content checks): every problem of a scene or template file.
    [[nodiscard]] std::vector<LoadProblem> CheckFile(const std::string& path, Scene& scratch) const;

    // A scene is named by its file name under scenes/: no folder, no "." or "..".
    [[nodiscard]] static bool IsSceneName(const std::string& sceneName);

private:
    SceneLoadResult Build(const std::string& fileLabel, nlohmann::json document, Scene& scene, bool attach) const;

    std::string contentRoot_;
};

}  // namespace engine
