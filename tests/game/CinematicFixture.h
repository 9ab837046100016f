#pragma once

#include "tests/game/HudFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/Layers.h"
#include "engine/core/Transform.h"
#include "engine/graphics/VisibilitySystem.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <cstdint>
#include <string>
#include <vector>

namespace cinematic_testing {

// The HUD prefab and its player (HudFixture) with physics, navigation on a 40 x 40 m floor and
// the became-visible pass; the player's joystick object is the HUD's stick, and the player's body
// carries a small kinematic trigger so that it meets the set pieces' volumes.
class CinematicFixture : public hud_testing::HudFixture {
public:
    void SetUp() override {
        HudFixture::SetUp();
        Eng().AddModule(std::make_unique<engine::PhysicsSystem>());
        navigation_ = &Eng().AddModule(std::make_unique<engine::NavigationSystem>());
        Eng().AddModule(std::make_unique<engine::VisibilitySystem>());
    }

    // Loads level LEVEL's HUD scene with the floor, and puts the player at PLAYERAT.
    void LoadWorld(int level, const glm::vec3& playerAt = {0.0f, 0.0f, -15.0f}) {
        LoadLevel(level);
        engine::GameObject* floor = World().CreateGameObject("Floor");
        floor->SetLayer(engine::Layers::NameToLayer("House"));
        floor->transform().SetPosition({0.0f, -0.1f, 0.0f});
        floor->AddComponent<engine::BoxCollider>()->size = {40.0f, 0.2f, 40.0f};
        floor->AddComponent<engine::NavMeshSurface>();
        navigation_->Rebake();
        ASSERT_TRUE(navigation_->HasMesh());
        Player().transform().SetPosition(playerAt);
        auto* body = Player().AddComponent<engine::SphereCollider>();
        body->isTrigger = true;
        body->radius = 0.3f;
        body->center = {0.0f, 0.9f, 0.0f};
        Player().AddComponent<engine::Rigidbody>()->SetKinematic(true);
        World().FindObjectOfType<game::PlayerController>()->myCNControl = Hud().joyStick;
        Step();
    }

    // A box trigger at AT, hidden until the test shows it.
    engine::GameObject* Zone(const std::string& name, const glm::vec3& at, const glm::vec3& size = {2.0f, 3.0f, 2.0f}) {
        engine::GameObject* zone = World().CreateGameObject(name);
        zone->SetActive(false);
        zone->transform().SetPosition(at);
        auto* box = zone->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = size;
        return zone;
    }
    engine::GameObject* Hidden(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = World().CreateGameObject(name, parent);
        object->SetActive(false);
        return object;
    }
    // A source with a one-second clip that does not play by itself.
    engine::AudioSource* Source(const std::string& name, engine::GameObject* on = nullptr) {
        engine::GameObject* object = on ? on : World().CreateGameObject(name);
        auto* source = object->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        source->SetClip(engine::AudioClip::FromSamples(name, 1, 8000, std::vector<std::int16_t>(8000, 0)).clip);
        return source;
    }
    [[nodiscard]] int PlayCount(const engine::AudioSource& source) {
        auto* audio = Eng().GetModule<engine::AudioSystem>();
        return static_cast<engine::NullAudioBackend&>(audio->backend()).PlayCount(source.voice());
    }
    [[nodiscard]] bool Won() { return Hud().isLevelCompleted; }
    // The HUD's objective button, item bar and hint module.
    [[nodiscard]] bool TopHudShown() {
        return Shown(Hud().ShowObjectivebtn) && Shown(Hud().HUDITems) && Shown(Hud().HintMod);
    }

    engine::NavigationSystem* navigation_ = nullptr;
};

}  // namespace cinematic_testing
