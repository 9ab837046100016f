#pragma once

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/scene/SceneLoader.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {


class KeyValueStore;
class PublisherServices;
class TypeRegistry;

struct RuntimeOptions {
    std::string contentRoot;    // empty: DefaultContentRoot()
    std::string dataDirOption;  // --data-dir; empty: the XDG data folder
    std::optional<uint64_t> seed;
    // Sound output; null plays silently with exact state (headless runs and tests).
    std::unique_ptr<AudioBackend> audioBackend;
    // Registers the game's component types (apps pass the game's registration function).
    std::function<void(TypeRegistry&)> registerGameTypes;
};

// Start-up shared by the window, the headless runner and the tests: registers every type, opens
// the saved-data store, adds the engine modules and loads scenes by name from the content folder.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    [[nodiscard]] Engine& engine() { return *engine_; }
    [[nodiscard]] KeyValueStore& store() { return *store_; }
    // The publisher-services stand-in module (adverts, event bus, publisher pages).
    [[nodiscard]] PublisherServices& publisher() { return *publisher_; }
    [[nodiscard]] const SceneLoader& loader() const { return loader_; }
    [[nodiscard]] const std::string& contentRoot() const { return loader_.contentRoot(); }

    // Scene names in build order (content/scenes/build.json); the first is the start scene.
    [[nodiscard]] std::vector<std::string> SceneList() const;
    // Loads a scene at once (outside a frame). False after logging why.
    bool LoadScene(const std::string& sceneName);
    bool LoadSceneFile(const std::string& path);

    // $HH_CONTENT_DIR, else the source tree's content folder.
    [[nodiscard]] static std::string DefaultContentRoot();

private:
    SceneLoader loader_;
    std::unique_ptr<KeyValueStore> store_;
    std::unique_ptr<Engine> engine_;
    PublisherServices* publisher_ = nullptr;  // owned by engine_
};

}  // namespace engine
