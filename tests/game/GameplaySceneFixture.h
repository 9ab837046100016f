/*
 * Loads the actual gameplay scene in a runtime of its own, with a temporary data folder and a
 * fixed seed, and gives tests lookups into the spawned level. A test calls Start first; it sets
 * the level choice, loads the scene and keeps the level object that Piece, On and ExpectHidden
 * search under. TearDown shuts the runtime down and then fails the test if the log captured an
 * error line.
 */
#pragma once

#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "tests/support/ProcessRun.h"

#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace gameplay_testing {

using engine::GameObject;

// The real gameplay scene started on a level as the menu's button does, run for its first frames.
class GameplayScene : public testing::Test {
protected:
    static constexpr uint64_t kSeed = 1;
    void Start(int episode, int level) {
        // Statics last as long as the process, so values left by an earlier test are cleared
        // before the new runtime is built.
        engine::GameStatics::ResetAll();
        engine::RuntimeOptions options;
        options.dataDirOption = data_.path();
        options.seed = kSeed;  // the kid's patrol and the level's random set-up the same every run
        options.registerGameTypes = game::RegisterGameTypes;
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        game::PreferenceManager::Bind(&runtime_->store());
        game::Constant::CurrEP = episode;
        game::Constant::CurrLevel = level;
        if (episode == 1) game::PreferenceManager::setCurrentLevel(level);
        ASSERT_TRUE(runtime_->LoadScene("GamePlay"));
        // Three frames of 1/60 s, 0.05 s in all, let the scene spawn its level before it is looked
        // up.
        Run(3);
        auto* spawner = World().FindObjectOfType<game::LevelSpawner>();
        ASSERT_NE(spawner, nullptr);
        level_ = spawner->currentLevelObject.Get();
        ASSERT_NE(level_, nullptr);
    }
    void TearDown() override {
        // The store belongs to the runtime, so it is unbound before the runtime goes. The log is
        // read last and so covers errors logged during shutdown too.
        game::PreferenceManager::Bind(nullptr);
        runtime_.reset();
        for (const auto& line : log_.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    }
    void Run(int frames) {
        for (int i = 0; i < frames; ++i) runtime_->engine().Frame(1.0f / 60.0f);
    }
    engine::Scene& World() { return runtime_->engine().scene(); }
    // The spawned level's object of that name, shown or not.
    GameObject* Piece(const std::string& name) {
        // The name may occur elsewhere in the scene, so a match counts only if walking up from it
        // meets the level object.
        for (GameObject* object : World().FindAllByName(name, true))
            for (const GameObject* up = object; up; up = up->parent())
                if (up == level_) return object;
        ADD_FAILURE() << level_->name() << " has no " << name;
        return nullptr;
    }
    template <class T>
    T* On(const std::string& name) {
        GameObject* object = Piece(name);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (object && !component) ADD_FAILURE() << name << " lacks its component";
        return component;
    }
    // A set piece waiting to be shown.
    void ExpectHidden(const std::string& name) {
        if (GameObject* object = Piece(name)) {
            EXPECT_FALSE(object->activeSelf()) << name;
        }
    }
    static bool Near(const glm::vec3& a, const glm::vec3& b) { return glm::distance(a, b) < 0.05f; }

    engine::LogCapture log_;
    testing_support::TempDir data_{"gameplay-scene"};
    std::unique_ptr<engine::Runtime> runtime_;
    GameObject* level_ = nullptr;
};

}  // namespace gameplay_testing
