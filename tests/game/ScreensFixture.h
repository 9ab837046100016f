/*
 * Builds and takes down the world that screen tests share. SetUp follows the dependencies: types
 * are registered before components are added, modules go in before the game's objects, and the
 * saved-data store is open and bound before the HUD exists. The fixture owns the store and hands
 * out a plain pointer to it, so TearDown unbinds that pointer before it frees the store and
 * removes the directory last.
 */
#pragma once

#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/services/PublisherServices.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/EngineFixture.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace screens_testing {

// Every type registered, the sound (null backend) and publisher modules, a fresh saved-data store,
// a HUD tagged "HUD" with its level-complete screen, and a scene builder that records the scenes
// the game asks for (each load builds an empty scene).
class ScreensFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<engine::PublisherServices>(
            engine::PublisherSettings{}, [](const std::vector<std::string>&) { return true; }));
        Eng().AddModule(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>()));
        // The callback captures this, so it must not be called once the fixture is gone.
        Eng().SetSceneBuilder([this](const std::string& name, engine::Scene&) {
            loadedScenes_.push_back(name);
            return true;
        });

        // mkdtemp replaces the six X characters in place, so the pattern must be a writable
        // string; afterwards it holds the real path. A new directory for each test keeps saved
        // values from leaking into the next.
        std::string pattern = (std::filesystem::temp_directory_path() / "hh-screens-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        storeDir_ = pattern;
        store_ = std::make_unique<engine::KeyValueStore>();
        ASSERT_EQ(store_->Open(storeDir_ / "save.db"), engine::StoreOpenResult::Opened);
        game::PreferenceManager::Bind(store_.get());

        hudObject_ = World().CreateGameObject("HUD");
        hudObject_->SetTag(game::Constant::TAG::HUD);
        hud_ = hudObject_->AddComponent<game::HUD>();
        winScreen_ = World().CreateGameObject("LevelWinScreen", hudObject_);
        // Starts hidden, so a test can tell when the game shows it.
        winScreen_->SetActive(false);
        hud_->LevelWinScreen = winScreen_;
    }
    void TearDown() override {
        // The engine goes down while the store is still bound, so code that runs during its
        // teardown can still reach saved data.
        EngineFixture::TearDown();
        game::PreferenceManager::Bind(nullptr);
        store_.reset();
        // With an error_code, remove_all reports a failed removal there and doesn't throw out of
        // TearDown.
        std::error_code ignored;
        std::filesystem::remove_all(storeDir_, ignored);
    }

    // An object with a sound source, optionally tagged.
    engine::AudioSource* AddSource(const char* name, const char* tag = nullptr) {
        engine::GameObject* object = World().CreateGameObject(name);
        if (tag) object->SetTag(tag);
        return object->AddComponent<engine::AudioSource>();
    }
    float TimeScale() { return Eng().time().TimeScale(); }

protected:
    std::vector<std::string> loadedScenes_;
    std::filesystem::path storeDir_;
    std::unique_ptr<engine::KeyValueStore> store_;
    // Plain pointers to objects that live in the scene; the fixture never frees them.
    engine::GameObject* hudObject_ = nullptr;
    game::HUD* hud_ = nullptr;
    engine::GameObject* winScreen_ = nullptr;
};

}  // namespace screens_testing
