#pragma once

#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/NeighbourController.h"
#include "game/enemy/WayPoint.h"
#include "game/enemy/WayPointMovement.h"

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/tween/TweenSystem.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <cstdlib>
#include <string>
#include <vector>

namespace enemy_testing {

// An animator asset with the one integer parameter the enemy's scripts write.
inline const char* kStateAsset = R"({
  "parameters": [{ "name": "State", "type": "int", "default": 0 }],
  "defaultState": "Idle",
  "states": [{ "name": "Idle" }]
})";

inline std::string ContentRoot() {
    const char* env = std::getenv("HH_CONTENT_DIR");
    return env && *env ? env : "content";
}

// A 30 x 30 m floor with a navigation mesh, waypoint boxes on it, and an enemy at the origin with
// a NavMeshAgent, a solid box collider, a NeighbourController and a WayPointMovement; optionally
// an EnemyAnimationController (driving an Animator on the model child `Obj`) and an
// AlertComponent. A player object stands where the tests put it.
class EnemyFixture : public testing_support::EngineFixture {
public:
    struct EnemyOptions {
        bool animationController = true;
        bool alert = false;
    };

    void SetUp() override {
        EngineFixture::SetUp();
        engine::RegisterEngineTypes(engine::TypeRegistry::Instance());
        game::RegisterGameTypes(engine::TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<engine::PhysicsSystem>());
        Eng().AddModule(std::make_unique<engine::TweenSystem>());
        navigation_ = &Eng().AddModule(std::make_unique<engine::NavigationSystem>());
        animators_ = &Eng().AddModule(std::make_unique<engine::AnimatorSystem>(ContentRoot()));
        audio_ = &Eng().AddModule(std::make_unique<engine::AudioSystem>(std::make_unique<engine::NullAudioBackend>()));
        ASSERT_TRUE(animators_->library().Add("EnemyStateTest", nlohmann::json::parse(kStateAsset)));

        engine::GameObject* floor = World().CreateGameObject("Floor");
        floor->SetLayer(engine::Layers::NameToLayer("House"));
        floor->transform().SetPosition({0.0f, -0.1f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->size = {30.0f, 0.2f, 30.0f};
        floor->AddComponent<engine::NavMeshSurface>();
        navigation_->Rebake();
        ASSERT_TRUE(navigation_->HasMesh());

        player_ = World().CreateGameObject("Player");
        player_->SetTag(game::Constant::TAG::PLAYER);
        player_->transform().SetPosition({0.0f, 0.0f, -10.0f});
    }

    // For tables of cases that each need a fresh world: drops the engine and builds the fixture anew.
    void Restart() {
        engine_.reset();
        route_.clear();
        enemy_ = model_ = simple_ = ghost_ = nullptr;
        agent_ = nullptr;
        animator_ = nullptr;
        controller_ = nullptr;
        patrol_ = nullptr;
        animation_ = nullptr;
        alert_ = nullptr;
        SetUp();
    }

    // A marker tagged "WayPoint" with its box trigger switched off, as in the scene.
    game::WayPoint* AddWayPoint(const glm::vec3& position, float waitTime = 0.0f, float yaw = 0.0f) {
        engine::GameObject* object = World().CreateGameObject("WP" + std::to_string(route_.size()));
        object->SetTag(game::Constant::TAG::WAY_POINT);
        object->transform().SetPosition(position);
        object->transform().SetEulerAngles({0.0f, yaw, 0.0f});
        auto* point = object->AddComponent<game::WayPoint>();
        point->waitTime = waitTime;
        point->navAgentSpeed = 4.0f;
        point->animationSpeedToReachWaypoint = 0.8f;
        point->animationToReachWaypoint = game::Enemy_States::Walk;
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.2f, 2.0f, 1.2f};
        box->center = {0.0f, 1.0f, 0.0f};
        box->SetEnabled(false);
        route_.emplace_back(point);
        return point;
    }
    // Markers along +x, SPACING apart, starting SPACING from the enemy.
    void AddRoute(int count, float waitTime = 0.0f, float spacing = 3.0f) {
        for (int i = 0; i < count; ++i) AddWayPoint({spacing * static_cast<float>(i + 1), 0.0f, 0.0f}, waitTime);
    }

    // Built inactive and then shown, so the references are set before the creation and enable
    // steps, as a scene load does.
    game::WayPointMovement& MakeEnemy(EnemyOptions options) {
        enemy_ = World().CreateGameObject("Neighbor");
        enemy_->SetActive(false);
        enemy_->SetTag(game::Constant::TAG::ENEMY);
        model_ = World().CreateGameObject("Model", enemy_);
        simple_ = World().CreateGameObject("Simple", model_);
        ghost_ = World().CreateGameObject("Ghost", model_);
        agent_ = enemy_->AddComponent<engine::NavMeshAgent>();
        agent_->SetAcceleration(100.0f);
        auto* body = enemy_->AddComponent<engine::BoxCollider>();
        body->size = {0.6f, 1.8f, 0.6f};
        body->center = {0.0f, 0.9f, 0.0f};
        controller_ = enemy_->AddComponent<game::NeighbourController>();
        patrol_ = enemy_->AddComponent<game::WayPointMovement>();
        patrol_->Obj = model_;
        patrol_->SimpleMode = simple_;
        patrol_->GhostMode = ghost_;
        if (options.alert) {
            engine::GameObject* alertObject = World().CreateGameObject("Alert", enemy_);
            alert_ = alertObject->AddComponent<game::AlertComponent>();
        }
        if (options.animationController) {
            animator_ = model_->AddComponent<engine::Animator>();
            EXPECT_TRUE(animator_->SetController("EnemyStateTest"));
            animation_ = enemy_->AddComponent<game::EnemyAnimationController>();
            animation_->animatorController = animator_;
            animation_->Neighbor = patrol_;
            animation_->Obj = model_;
            animation_->alerComp = alert_;
        }
        enemy_->SetActive(true);
        return *patrol_;
    }

    // Starts the patrol of the fixture's route.
    void StartPatrol(bool loop = false, bool random = false, int encounterSeconds = 1000, float startDelay = 0.0f) {
        patrol_->Init(route_, startDelay, loop, random, false, encounterSeconds);
    }

    [[nodiscard]] int State() const { return animator_ ? animator_->GetInteger("State") : -1; }
    [[nodiscard]] double Now() { return Eng().time().Now(); }
    // Steps frames until PREDICATE holds or SECONDS pass; true when it held.
    template <class Predicate>
    bool StepUntil(Predicate predicate, float seconds) {
        const int frames = static_cast<int>(seconds / kFrame + 0.5f);
        for (int i = 0; i < frames; ++i) {
            if (predicate()) return true;
            Step();
        }
        return predicate();
    }

    engine::NavigationSystem* navigation_ = nullptr;
    engine::AnimatorSystem* animators_ = nullptr;
    engine::AudioSystem* audio_ = nullptr;
    std::vector<engine::Handle<game::WayPoint>> route_;
    engine::GameObject* player_ = nullptr;
    engine::GameObject* enemy_ = nullptr;
    engine::GameObject* model_ = nullptr;
    engine::GameObject* simple_ = nullptr;
    engine::GameObject* ghost_ = nullptr;
    engine::NavMeshAgent* agent_ = nullptr;
    engine::Animator* animator_ = nullptr;
    game::NeighbourController* controller_ = nullptr;
    game::WayPointMovement* patrol_ = nullptr;
    game::EnemyAnimationController* animation_ = nullptr;
    game::AlertComponent* alert_ = nullptr;
};

}  // namespace enemy_testing
