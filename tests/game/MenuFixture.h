#pragma once

#include "game/GameTypes.h"
#include "game/core/PreferenceManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/input/ScriptedInput.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/SceneLoader.h"
#include "engine/services/PublisherServices.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace menu_testing {

inline std::string ContentRoot() {
    const char* env = std::getenv("HH_CONTENT_DIR");
    return env && *env ? env : "content";
}

// The splash and menu scenes of content/ (the real files), with the input, UI, tween, sound and
// publisher modules, a fresh saved-data store per test, and a scene builder that builds "Menu"
// and "Splash" from their files and records every other scene asked for (built empty).
class MenuFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<engine::InputSystem>());
        Eng().AddModule(std::make_unique<engine::UiSystem>());
        publisher_ = &Eng().AddModule(std::make_unique<engine::PublisherServices>(
            engine::PublisherSettings{}, [this](const std::vector<std::string>& arguments) {
                opened_.push_back(arguments.back());
                return true;
            }));
        Eng().AddModule(std::make_unique<engine::TweenSystem>());
        Eng().AddModule(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>()));

        std::string pattern = (std::filesystem::temp_directory_path() / "hh-menu-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        storeDir_ = pattern;
        store_ = std::make_unique<engine::KeyValueStore>();
        ASSERT_EQ(store_->Open(storeDir_ / "save.db"), engine::StoreOpenResult::Opened);
        game::PreferenceManager::Bind(store_.get());

        Eng().SetSceneBuilder([this](const std::string& name, engine::Scene& scene) {
            loaded_.push_back(name);
            if (name != "Menu" && name != "Splash") return true;
            return loader_.LoadScene(name, scene).ok;
        });
    }

    void TearDown() override {
        EngineFixture::TearDown();
        game::PreferenceManager::Bind(nullptr);
        store_.reset();
        std::filesystem::remove_all(storeDir_);
    }

    // Loads the menu afresh and runs its first frames (starts and the first layout). The
    // first-launch content note is put away, as a player does once.
    void OpenMenu() {
        ASSERT_TRUE(Eng().LoadSceneNow("Menu"));
        loaded_.clear();
        Step(2);
        if (engine::GameObject* note = World().FindByPath("/MenuCanvas/ContentNote"); note && note->activeSelf()) {
            note->SetActive(false);
            Step();
        }
    }

    // The one object of the scene with that name, shown or hidden.
    engine::GameObject* Named(const std::string& name) {
        const std::vector<engine::GameObject*> found = World().FindAllByName(name);
        EXPECT_EQ(found.size(), 1u) << "objects named " << name;
        return found.size() == 1 ? found.front() : nullptr;
    }
    engine::GameObject* At(const std::string& path) {
        engine::GameObject* object = World().FindByPath(path);
        EXPECT_NE(object, nullptr) << path;
        return object;
    }
    static bool Shown(const engine::GameObject* object) { return object && object->activeInHierarchy(); }

    // Presses and releases the centre of a UI element through the input system, as the runner's
    // "tap" does.
    void Tap(engine::GameObject* object) {
        ASSERT_NE(object, nullptr);
        engine::ScriptedInput script(Eng());
        script.Tap(*object);
        for (int i = 0; i < 2; ++i) {
            script.Step(kFrame);
            Step();
        }
    }
    void Tap(const std::string& name) { Tap(Named(name)); }

    void PressKey(const std::string& name) {
        engine::ScriptedInput script(Eng());
        script.Key(name);
        for (int i = 0; i < 2; ++i) {
            script.Step(kFrame);
            Step();
        }
    }

    // A finger drag across the screen from FROM to TO, one motion per frame.
    void Swipe(glm::vec2 from, glm::vec2 to, int frames = 6) {
        auto* input = Eng().GetModule<engine::InputSystem>();
        constexpr int kFinger = 7;
        input->PushPointerDown(kFinger, from.x, from.y);
        Step();
        for (int i = 1; i <= frames; ++i) {
            const glm::vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames));
            input->PushPointerMove(kFinger, p.x, p.y);
            Step();
        }
        input->PushPointerUp(kFinger, to.x, to.y);
        Step();
    }

    bool Logged(const std::string& text) const {
        for (const auto& line : log_.Lines())
            if (line.text == text) return true;
        return false;
    }

protected:
    engine::SceneLoader loader_{ContentRoot()};
    engine::PublisherServices* publisher_ = nullptr;
    std::vector<std::string> opened_;
    std::vector<std::string> loaded_;
    std::filesystem::path storeDir_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

}  // namespace menu_testing
