/*
 * Measures whole engine frames over a scene put together from physics components, with one fixed
 * physics step per frame. Scripted components move the agents and the player in Update, and the
 * physics module works on the result. Zone listeners add the enters and exits they receive to one
 * static counter, which is cleared just before the timed loop and divided by the frame count after
 * it. The types and the physics module are registered before any object is created.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/KinematicBodySource.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// Walks its object round a small circle each frame, as a navigation agent would.
class Wanderer : public engine::Component, public engine::KinematicBodySource {
public:
    // Nothing is exposed to scene data; the benchmark sets phase_ directly.
    static void Reflect(engine::TypeBuilder<Wanderer>&) {}
    void Update() override {
        phase_ += time().DeltaTime();
        // The angle grows by one radian per second and the step is a fixed 0.03 m per frame,
        // whatever the frame time. At 60 frames per second that is 1.8 m/s round a circle of 1.8 m
        // radius. The step is added to the current position, so the circle lies wherever the
        // object was placed.
        transform().SetPosition(transform().position() + glm::vec3(std::cos(phase_), 0.0f, std::sin(phase_)) * 0.03f);
        transform().SetRotation(glm::angleAxis(phase_, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
    float phase_ = 0.0f;
};

// Walks the player capsule on a circle with the fixed fall, as the player script does.
class Walker : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Walker>&) {}
    void Update() override {
        t_ += time().DeltaTime();
        if (auto* controller = gameObject()->GetComponent<engine::CharacterController>()) {
            // Turns at half a radian per second with 0.06 m per frame: at 60 frames per second,
            // 3.6 m/s round a circle of about 7.2 m radius. Only the fall is scaled by frame time.
            controller->Move({std::cos(t_ * 0.5f) * 0.06f, -9.8f * time().DeltaTime(), std::sin(t_ * 0.5f) * 0.06f});
        }
    }
    float t_ = 0.0f;
};

// Counts what the zones hear, so the notifications are really delivered.
class ZoneListener : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ZoneListener>&) {}
    void OnTriggerEnter(engine::Collider&) override { ++heard; }
    void OnTriggerExit(engine::Collider&) override { ++heard; }
    // Shared by all listeners and kept between calls of the benchmark function, so it has to be
    // cleared before each measurement.
    static inline long heard = 0;
};

// The position is set before the caller adds components, so a collider is attached to an object
// that already stands in its place.
engine::GameObject* Place(engine::Scene& scene, const char* name, const glm::vec3& position) {
    engine::GameObject* object = scene.CreateGameObject(name);
    object->transform().SetPosition(position);
    return object;
}

// The level-like scene of BM_StepLevelLikeScene built from components, one physics step per
// frame: 300 house boxes, 30 zones with listeners, 10 wandering agents with body capsules (one
// with a 7 m sight sphere on a child), 15 falling props and the walking player.
void BM_FrameLevelLikeSceneThroughComponents(benchmark::State& state) {
    auto& registry = engine::TypeRegistry::Instance();
    engine::RegisterPhysicsTypes(registry);
    registry.Add<Wanderer>("Wanderer");
    registry.Add<Walker>("Walker");
    registry.Add<ZoneListener>("ZoneListener");
    engine::Engine engine;
    engine.AddModule(std::make_unique<engine::PhysicsSystem>());
    engine::Scene& scene = engine.scene();

    // The fixed seed repeats the same layout whenever the library calls this function again, so
    // its runs measure the same scene.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f);
    std::uniform_real_distribution<float> extent(0.2f, 3.0f);
    std::uniform_real_distribution<float> turn(0.0f, 180.0f);
    for (int i = 0; i < 300; ++i) {
        const glm::vec3 size(extent(random), extent(random), extent(random));
        // Raised by half its height so that it stands on the ground: a box 3 m high has its centre
        // at 1.5 and its underside at 0.
        engine::GameObject* box = Place(scene, "House", {spread(random), size.y * 0.5f, spread(random)});
        box->transform().SetEulerAngles({0.0f, turn(random), 0.0f});
        // Indices 0, 25, 50 up to 275 put 12 boxes on layer 2; the other 288 go on layer 8.
        box->SetLayer(i % 25 == 0 ? 2 : 8);
        auto* collider = box->AddComponent<engine::BoxCollider>();
        collider->SetSize(size);
        // Every tenth box is a trigger, which leaves 270 solid ones. These 30 have no listener, so
        // what they overlap adds nothing to the count unless a listening zone is involved.
        collider->SetTrigger(i % 10 == 0);
    }
    std::uniform_real_distribution<float> inner(-18.0f, 18.0f);
    for (int i = 0; i < 30; ++i) {
        engine::GameObject* zone = Place(scene, "Zone", {inner(random), 1.0f, inner(random)});
        auto* collider = zone->AddComponent<engine::BoxCollider>();
        collider->SetSize(glm::vec3(2.0f));
        collider->SetTrigger(true);
        zone->AddComponent<ZoneListener>();
    }
    for (int i = 0; i < 10; ++i) {
        engine::GameObject* agent = Place(scene, "Agent", {inner(random), 0.0f, inner(random)});
        auto* wanderer = agent->AddComponent<Wanderer>();
        // Starts the agents one radian apart, so they head in different directions instead of
        // moving in step.
        wanderer->phase_ = static_cast<float>(i);
        auto* capsule = agent->AddComponent<engine::CapsuleCollider>();
        // Half the height of 1.8, which puts the foot of the capsule at the object's origin, on
        // the ground. The player's controller below does the same.
        capsule->SetCenter({0.0f, 0.9f, 0.0f});
        capsule->SetRadius(0.35f);
        capsule->SetHeight(1.8f);
        if (i == 0) {
            // A child of the agent, so the sight sphere travels with the wandering parent without
            // a script of its own.
            engine::GameObject* sight = scene.CreateGameObject("Sight", agent);
            auto* sphere = sight->AddComponent<engine::SphereCollider>();
            sphere->SetRadius(7.0f);
            sphere->SetTrigger(true);
        }
    }
    for (int i = 0; i < 15; ++i) {
        // At 4 m the props start above even the tallest box, which ends at 3 m, so none begins
        // inside the house geometry.
        engine::GameObject* prop = Place(scene, "Prop", {inner(random), 4.0f, inner(random)});
        prop->AddComponent<engine::BoxCollider>()->SetSize(glm::vec3(0.3f));
        prop->AddComponent<engine::Rigidbody>();
    }
    // The slab is 1 m thick and centred at -0.5, so its top is at height 0. It reaches 30 m each
    // way, beyond the 20 m over which boxes are spread.
    engine::GameObject* floor = Place(scene, "Floor", {0.0f, -0.5f, 0.0f});
    floor->AddComponent<engine::BoxCollider>()->SetSize({60.0f, 1.0f, 60.0f});
    engine::GameObject* player = Place(scene, "Player", {0.0f, 0.1f, 0.0f});
    auto* controller = player->AddComponent<engine::CharacterController>();
    controller->radius = 0.3f;
    controller->height = 1.8f;
    controller->SetCenter({0.0f, 0.9f, 0.0f});
    player->AddComponent<Walker>();

    ZoneListener::heard = 0;
    for (auto _ : state) engine.Frame(engine::kFixedStepSeconds);
    state.SetItemsProcessed(state.iterations());
    // Enters and exits together, averaged by hand: 50 notifications in 200 frames show as 0.25.
    state.counters["notifications_per_frame"] =
        benchmark::Counter(static_cast<double>(ZoneListener::heard) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FrameLevelLikeSceneThroughComponents);

}  // namespace
