/*
 * Assembles a running engine in one constructor: types are registered, the store is opened, the
 * modules are added, and the engine gets a callback that builds named scenes through the loader.
 * The content root and the data folder are settled first because several modules are handed one of
 * them. Loading by name goes through the engine, while loading by file path clears the scene here
 * and calls the loader directly.
 */
#include "engine/runtime/Runtime.h"

#include "engine/core/ContentRoot.h"
#include "engine/core/JsonFile.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/graphics/SharedMaterials.h"
#include "engine/graphics/VisibilitySystem.h"
#include "engine/input/InputSystem.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/TapRouter.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiFocus.h"
#include "engine/ui/UiSystem.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/services/PublisherServices.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/services/HostBridge.h"
#include "engine/services/MediationSdk.h"
#include "engine/storage/StoreModule.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {

std::string Runtime::DefaultContentRoot() { return engine::DefaultContentRoot(); }

Runtime::Runtime(RuntimeOptions options)
    : loader_(options.contentRoot.empty() ? DefaultContentRoot() : options.contentRoot),
      store_(std::make_unique<KeyValueStore>()),
      engine_(std::make_unique<Engine>()) {
    TypeRegistry& registry = TypeRegistry::Instance();
    RegisterEngineTypes(registry);
    if (options.registerGameTypes) options.registerGameTypes(registry);
    // Seeded before the modules and scenes are made, so their draws from Random follow the seed.
    // Without one the generator is left as it is.
    if (options.seed) Random::Seed(*options.seed);

    const std::filesystem::path dataDir = ResolveDataDirectory(DataDirectoryInputs::FromEnvironment(options.dataDirOption));
    (void)store_->Open(dataDir / std::string(kStoreFileName));

    // Modules run in this order within each frame phase: input is sampled before the UI routes
    // pointers and before taps reach colliders; agents move before animators pose.
    engine_->AddModule(std::make_unique<StoreModule>(*store_));
    engine_->AddModule(std::make_unique<InputSystem>());
    engine_->AddModule(std::make_unique<UiSystem>());
    engine_->AddModule(std::make_unique<UiFocus>());
    engine_->AddModule(std::make_unique<PhysicsSystem>());
    engine_->AddModule(std::make_unique<TapRouter>());
    engine_->AddModule(std::make_unique<TweenSystem>());
    auto& navigation = engine_->AddModule(std::make_unique<NavigationSystem>());
    navigation.SetCacheDirectory((dataDir / "navcache").string());
    engine_->AddModule(std::make_unique<AnimatorSystem>(loader_.contentRoot()));
    engine_->AddModule(std::make_unique<VisibilitySystem>());
    engine_->AddModule(std::make_unique<SharedMaterials>());
    auto& audio = engine_->AddModule(std::make_unique<AudioSystem>(std::move(options.audioBackend)));
    audio.library().SetContentRoot(loader_.contentRoot());
    // The engine owns the module; this plain pointer serves publisher() and is valid only while
    // engine_ lives.
    publisher_ = &engine_->AddModule(std::make_unique<PublisherServices>());
    // The language tables; a content folder without them (test fixtures) shows texts as written.
    auto& localization = engine_->AddModule(std::make_unique<Localization>());
    const std::filesystem::path langFolder = std::filesystem::path(loader_.contentRoot()) / Localization::kFolderName;
    if (std::filesystem::is_directory(langFolder)) (void)localization.LoadFolder(langFolder);
    engine_->AddModule(std::make_unique<MediationSdk>());
    engine_->AddModule(std::make_unique<HostBridge>());
    // The callback keeps a pointer to this object, which holds because Runtime cannot be copied
    // and resets the engine in its own destructor. The engine learns only success or failure, as
    // the loader has logged the reason.
    engine_->SetSceneBuilder([this](const std::string& name, Scene& scene) { return loader_.LoadScene(name, scene).ok; });
    engine_->SetSceneList(SceneList());
}

// The store goes last: StoreModule was given a reference to it, and the engine owns that module.
Runtime::~Runtime() {
    engine_->Quit();
    engine_.reset();
    store_.reset();
}

// A missing file gives an empty list without a message; one that cannot be read or has the wrong
// shape is logged first.
std::vector<std::string> Runtime::SceneList() const {
    const std::filesystem::path path = std::filesystem::path(loader_.contentRoot()) / "scenes" / "build.json";
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) return {};
    nlohmann::json doc;
    std::string error;
    if (!JsonFile::Read(path.string(), doc, error)) {
        Log::Error(path.string() + ": " + error);
        return {};
    }
    // at() throws when "scenes" is missing and get() when an entry is not a text, so ["a", 3]
    // yields an empty list, not just "a".
    try {
        return doc.at("scenes").get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        Log::Error(path.string() + ": " + JsonFile::Plain(e.what()));
        return {};
    }
}

bool Runtime::LoadScene(const std::string& sceneName) { return engine_->LoadSceneNow(sceneName); }

// The scene is emptied and renamed before the file is read, so a failed load does not bring the
// earlier objects back. The name is the file's stem: "maps/test.json" becomes "test".
bool Runtime::LoadSceneFile(const std::string& path) {
    Scene& scene = engine_->scene();
    scene.UnloadAllButSurvivors();
    scene.SetName(std::filesystem::path(path).stem().string());
    return loader_.LoadFile(path, scene).ok;
}

}  // namespace engine
