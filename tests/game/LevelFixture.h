/*
 * Prepares an engine for level tests with silent sound and a saved-data store in a temporary
 * directory of its own. SetUp registers types and modules before it opens the store and binds it
 * to the PreferenceManager, which holds it as a plain pointer, so TearDown must unbind it before
 * the store is destroyed.
 */
#pragma once

#include "game/GameTypes.h"
#include "game/core/PreferenceManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/services/PublisherServices.h"
#include "engine/storage/KeyValueStore.h"
#include "tests/support/EngineFixture.h"

#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

namespace level_testing {

// An engine with every type registered, the sound (null backend) and publisher modules, and a
// fresh saved-data store bound to the PreferenceManager for each test.
class LevelFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        AddModules();

        std::string pattern = (std::filesystem::temp_directory_path() / "hh-level-XXXXXX").string();
        // mkdtemp replaces the X characters in place with a unique suffix, so it needs a writable
        // buffer, and pattern holds the real directory name afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        storeDir_ = pattern;
        store_ = std::make_unique<engine::KeyValueStore>();
        ASSERT_EQ(store_->Open(storeDir_ / "save.db"), engine::StoreOpenResult::Opened);
        game::PreferenceManager::Bind(store_.get());
    }
    void TearDown() override {
        // The engine goes first, while preferences are still bound to an open store. The store is
        // then closed before its directory is removed.
        EngineFixture::TearDown();
        game::PreferenceManager::Bind(nullptr);
        store_.reset();
        std::error_code ignored;
        // With an error code argument a failed removal does not throw, so leftover files cannot
        // fail a test.
        std::filesystem::remove_all(storeDir_, ignored);
    }

    // Relies on AddModules having run, because the module pointer is dereferenced directly.
    engine::AudioSystem& Audio() { return *Eng().GetModule<engine::AudioSystem>(); }

protected:
    void AddModules() {
        Eng().AddModule(std::make_unique<engine::PublisherServices>(
            engine::PublisherSettings{}, [](const std::vector<std::string>&) { return true; }));
        Eng().AddModule(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>()));
    }

    std::filesystem::path storeDir_;
    std::unique_ptr<engine::KeyValueStore> store_;
};

}  // namespace level_testing
