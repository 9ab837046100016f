/*
 * Prepares an engine in which the settings module can be tested against a real store file in its
 * own temporary directory. SetUp adds the modules and opens the store but leaves the settings
 * module out. A test calls AddSettings when its stored values are ready, and TearDown takes
 * everything apart in reverse.
 */
#pragma once

#include "game/GameTypes.h"
#include "game/core/PreferenceManager.h"
#include "game/settings/GameSettings.h"
#include "game/settings/SettingsModule.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/InputSystem.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiSystem.h"
#include "tests/support/EngineFixture.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace settings_testing {

// An engine with input, UI, sound (null backend) and the two language tables, a fresh saved-data
// store bound to the game's facades, and the settings module added by AddSettings (so a test can
// write stored values first, as an earlier run would have).
class SettingsFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        input_ = &Eng().AddModule(std::make_unique<engine::InputSystem>());
        ui_ = &Eng().AddModule(std::make_unique<engine::UiSystem>());
        audio_ = &Eng().AddModule(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>()));
        localization_ = &Eng().AddModule(std::make_unique<engine::Localization>());
        localization_->AddLanguage(engine::LanguageInfo{"en", "English", {"en"}, "latin"}, {{"暂停", "Pause"}});
        localization_->AddLanguage(engine::LanguageInfo{"zh", "中文", {"zh"}, "han"}, {{"Retry", "重试"}});

        // mkdtemp replaces the six X characters in place, so the string holds the real directory
        // name only after the call.
        std::string pattern = (std::filesystem::temp_directory_path() / "hh-settings-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        storeDir_ = pattern;
        OpenStore();
    }
    void TearDown() override {
        // The order matters: the engine goes first, while the store still exists for its modules,
        // then the facades let go of their raw pointers, and only then are the store and its
        // directory removed.
        EngineFixture::TearDown();
        game::GameSettings::Bind(nullptr);
        game::PreferenceManager::Bind(nullptr);
        store_.reset();
        std::filesystem::remove_all(storeDir_);
    }

    void OpenStore() {
        // Assigning the new store destroys the previous one, so both facades must be bound again
        // below. A failed ASSERT returns from this helper only, before the binding.
        store_ = std::make_unique<engine::KeyValueStore>();
        ASSERT_EQ(store_->Open(storeDir_ / "save.db"), engine::StoreOpenResult::Opened);
        game::GameSettings::Bind(store_.get());
        game::PreferenceManager::Bind(store_.get());
    }
    // The default locale list stands for a Chinese system; a test passes its own list to start
    // from another language.
    game::SettingsModule& AddSettings(std::vector<std::string> locales = {"zh_CN.UTF-8"}) {
        return Eng().AddModule(std::make_unique<game::SettingsModule>(std::move(locales)));
    }

    // The engine owns these modules, so the pointers are valid only until the base TearDown.
    engine::InputSystem* input_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
    engine::AudioSystem* audio_ = nullptr;
    engine::Localization* localization_ = nullptr;
    std::filesystem::path storeDir_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

}  // namespace settings_testing
