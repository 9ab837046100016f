/*
 * Sets up an enemy test scene with the extra parts that reactions report to, and offers checks on
 * the outcome. SetUp builds on the base fixture, binds a store in a temporary directory to the
 * static preference facade, and wires a small HUD by hand. Tests then read the result through Won
 * and PlayCount or through the protected object pointers. TearDown takes the scene down before the
 * store it may use.
 */
#pragma once

#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/EnemyFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/services/PublisherServices.h"
#include "engine/storage/KeyValueStore.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace enemy_testing {

// EnemyFixture plus what the reaction set pieces call: the publisher module, a fresh saved-data
// store, and a HUD tagged "HUD" with its level-complete screen, objective button and item bar.
class ReactionFixture : public EnemyFixture {
public:
    void SetUp() override {
        EnemyFixture::SetUp();
        Eng().AddModule(std::make_unique<engine::PublisherServices>(
            engine::PublisherSettings{}, [](const std::vector<std::string>&) { return true; }));
        std::string pattern = (std::filesystem::temp_directory_path() / "hh-reactions-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        storeDir_ = pattern;
        store_ = std::make_unique<engine::KeyValueStore>();
        ASSERT_EQ(store_->Open(storeDir_ / "save.db"), engine::StoreOpenResult::Opened);
        game::PreferenceManager::Bind(store_.get());

        hudObject_ = World().CreateGameObject("HUD");
        hudObject_->SetTag(game::Constant::TAG::HUD);
        hud_ = hudObject_->AddComponent<game::HUD>();
        winScreen_ = World().CreateGameObject("LevelWinScreen", hudObject_);
        // Hidden at the start, so Won can become true only after something shows the screen.
        winScreen_->SetActive(false);
        hud_->LevelWinScreen = winScreen_;
        engine::GameObject* topButtons = World().CreateGameObject("TopButtons", hudObject_);
        objectiveButton_ = World().CreateGameObject("ObjectiveBtn", topButtons);
        hud_->ShowObjectivebtn = objectiveButton_;
        itemBar_ = World().CreateGameObject("HUDITems", hudObject_);
        hud_->HUDITems = itemBar_;
    }
    void TearDown() override {
        // The base goes first, while the store is still bound, so code that runs during scene
        // teardown can still reach it. Unbinding then comes before the reset, or the facade would
        // point at a destroyed store.
        EnemyFixture::TearDown();
        game::PreferenceManager::Bind(nullptr);
        store_.reset();
        std::error_code ignored;
        std::filesystem::remove_all(storeDir_, ignored);
    }

    // Needs both the HUD's flag and the visible screen; activeSelf looks at the screen's own
    // switch, not at its parents.
    [[nodiscard]] bool Won() const { return hud_->isLevelCompleted && winScreen_->activeSelf(); }
    // A source with a one-second clip that does not play by itself.
    engine::AudioSource* AddSource(const char* name) {
        engine::GameObject* object = World().CreateGameObject(name);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        // 8000 zero samples on one channel at 8000 per second make the one silent second.
        source->SetClip(engine::AudioClip::FromSamples(name, 1, 8000, std::vector<std::int16_t>(8000, 0)).clip);
        return source;
    }
    [[nodiscard]] int PlayCount(const engine::AudioSource& source) {
        // The cast is unchecked, so the base fixture's audio module must be running on a
        // NullAudioBackend.
        return static_cast<engine::NullAudioBackend&>(audio_->backend()).PlayCount(source.voice());
    }

protected:
    std::filesystem::path storeDir_;
    std::unique_ptr<engine::KeyValueStore> store_;
    // The raw pointers below refer to objects owned by the scene and must not be used once it is
    // torn down.
    engine::GameObject* hudObject_ = nullptr;
    game::HUD* hud_ = nullptr;
    engine::GameObject* winScreen_ = nullptr;
    engine::GameObject* objectiveButton_ = nullptr;
    engine::GameObject* itemBar_ = nullptr;
};

}  // namespace enemy_testing
