#pragma once

#include "game/core/Constant.h"
#include "game/enemy/AlertComponent.h"
#include "game/enemy/LineOfSight.h"
#include "game/enemy/NeighbourController.h"
#include "tests/game/EnemyFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"

#include <vector>

namespace enemy_testing {

// The enemy of EnemyFixture with its alert object, a sight sphere child (radius 6, eyes 1.6 up)
// wired to the controller, and a player with a character capsule on layer "Player".
class SightFixture : public EnemyFixture {
public:
    static constexpr float kSightRadius = 6.0f;

    // Also run by EnemyFixture::Restart.
    void SetUp() override {
        EnemyFixture::SetUp();
        BuildSightEnemy();
    }

    // A solid box on layer "House" standing on the floor.
    engine::GameObject* AddWall(const glm::vec3& centre, const glm::vec3& size) {
        engine::GameObject* wall = World().CreateGameObject("Wall");
        wall->SetLayer(engine::Layers::NameToLayer("House"));
        wall->transform().SetPosition(centre);
        wall->AddComponent<engine::BoxCollider>()->size = size;
        return wall;
    }

    void PutPlayer(const glm::vec3& position) { player_->transform().SetPosition(position); }

    // A one-second clip so the null backend counts plays.
    static std::shared_ptr<const engine::AudioClip> Clip() {
        return engine::AudioClip::FromSamples("cue", 1, 8000, std::vector<std::int16_t>(8000, 0)).clip;
    }
    [[nodiscard]] int PlayCount(const engine::AudioSource& source) {
        return static_cast<engine::NullAudioBackend&>(audio_->backend()).PlayCount(source.voice());
    }

    engine::GameObject* sightObject_ = nullptr;
    engine::SphereCollider* sphere_ = nullptr;
    game::LineOfSight* sight_ = nullptr;

private:
    void BuildSightEnemy() {
        MakeEnemy({.animationController = true, .alert = true});
        Step();
        alert_->NController = controller_;

        sightObject_ = World().CreateGameObject("Sight", enemy_);
        sphere_ = sightObject_->AddComponent<engine::SphereCollider>();
        sphere_->isTrigger = true;
        sphere_->radius = kSightRadius;
        engine::GameObject* eyes = World().CreateGameObject("Eyes", enemy_);
        eyes->transform().SetLocalPosition({0.0f, 1.6f, 0.0f});
        sight_ = sightObject_->AddComponent<game::LineOfSight>();
        sight_->pointForRaycast = eyes;
        sight_->alertComp = alert_;
        controller_->myLineOfSight = sight_;
        controller_->alert = alert_;

        player_->SetLayer(engine::Layers::NameToLayer("Player"));
        auto* capsule = player_->AddComponent<engine::CharacterController>();
        capsule->radius = 0.3f;
        capsule->height = 1.8f;
        capsule->center = {0.0f, 0.9f, 0.0f};
        Step();
    }
};

}  // namespace enemy_testing
