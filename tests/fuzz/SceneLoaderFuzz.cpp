// Fuzz target: a scene or template file, loaded as the game loads one (templates resolve from
// the shipped content folder, every engine and game type registered), attached when it loads,
// run for two frames and unloaded. Any crash, hang or sanitizer report is a fault: a content
// file must never take the game down. Seeds: content/scenes and content/prefabs.

#include "tests/fuzz/JsonMutator.h"

#include "engine/core/Engine.h"
#include "engine/core/GameStatics.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "game/GameTypes.h"
#include "game/core/PreferenceManager.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

engine::Runtime* gRuntime = nullptr;
fuzzing::JsonMutator* gMutator = nullptr;

void Setup() {
    engine::Log::SetConsoleEnabled(std::getenv("HH_FUZZ_LOG") != nullptr);
    static const fs::path data = fs::temp_directory_path() / ("hh-fuzz-scene-" + std::to_string(::getpid()));
    engine::RuntimeOptions options;
    options.dataDirOption = data.string();
    options.seed = 1;
    options.registerGameTypes = game::RegisterGameTypes;
    // Never destroyed: a static would be torn down after the engine's own statics it still uses.
    gRuntime = new engine::Runtime(std::move(options));
    engine::Runtime& runtime = *gRuntime;
    game::PreferenceManager::Bind(&runtime.store());
    std::atexit([] {
        game::PreferenceManager::Bind(nullptr);
        std::error_code ec;
        fs::remove_all(data, ec);
    });

    std::vector<std::string> prefabs;
    const fs::path content = runtime.contentRoot();
    std::error_code ec;
    for (const auto& e : fs::recursive_directory_iterator(content / "prefabs", ec))
        if (e.is_regular_file() && e.path().extension() == ".json") prefabs.push_back(fs::relative(e.path(), content).string());
    static fuzzing::JsonMutator mutator(engine::TypeRegistry::Instance().TypeNames(), prefabs,
                                        {"id", "name", "tag", "layer", "active", "transform", "components", "children",
                                         "template", "overrides", "type", "enabled", "position", "rotation", "scale"});
    gMutator = &mutator;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Setup();
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned int seed) {
    return gMutator->Mutate(data, size, maxSize, seed);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (!gRuntime) Setup();
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json document;
    std::string error;
    if (!engine::JsonFile::Parse(text, document, error)) return 0;
    // A template file is checked as the content check does: its object as the scene's one root.
    if (document.is_object() && document.contains("object") && !document.contains("objects")) {
        nlohmann::json wrapped = nlohmann::json::object();
        wrapped["objects"] = nlohmann::json::array();
        wrapped["objects"].push_back(std::move(document["object"]));
        document = std::move(wrapped);
    }
    engine::Engine& engine = gRuntime->engine();
    engine::Scene& scene = engine.scene();
    const auto result = gRuntime->loader().LoadJson("fuzz.json", document, scene);
    if (result.ok) {
        engine.Frame(1.0f / 60.0f);
        engine.Frame(1.0f / 60.0f);
    }
    scene.UnloadAllButSurvivors();
    engine.Frame(1.0f / 60.0f);
    engine::GameStatics::ResetAll();
    game::PreferenceManager::Bind(&gRuntime->store());
    return 0;
}
