/*
 * Times ray casts and whole physics steps against random but repeatable scenes. Each benchmark
 * seeds its own generator with a fixed number, builds a fresh world through BuildRoom and only
 * then enters the timed loop, so set-up cost stays out of the result. The two ray benchmarks share
 * a seed and an order of random draws, which gives them the same room and rays and leaves the
 * length limit as the difference between the casts. The step benchmark keeps one world for its
 * whole loop, so its scene goes on changing from iteration to iteration.
 */
#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

namespace {

// A house-sized room of 300 boxes (walls, furniture, props) spread over a 40 x 40 m floor,
// a few of them triggers and a few on the ignore-raycast layer, as in a level.
void BuildRoom(engine::PhysicsWorld& world, std::mt19937& random) {
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f);
    std::uniform_real_distribution<float> extent(0.2f, 3.0f);
    // Half a turn covers the distinct headings of a box, since turning it by pi gives the same box
    // again.
    std::uniform_real_distribution<float> turn(0.0f, 3.14159f);
    for (int i = 0; i < 300; ++i) {
        engine::ColliderDesc desc;
        const glm::vec3 size(extent(random), extent(random), extent(random));
        desc.shape = engine::ColliderShape::Box(glm::vec3(0.0f), size);
        // Taking size as full edge lengths, this rests the box on y = 0: one 3 m tall is centred
        // at 1.5.
        desc.pose.position = {spread(random), size.y * 0.5f, spread(random)};
        desc.pose.rotation = glm::angleAxis(turn(random), glm::vec3(0, 1, 0));
        desc.isTrigger = i % 10 == 0;
        // Of the 300 boxes, 30 are triggers (0, 10, 20...) and 12 are on the ignore layer (0, 25,
        // 50...); the 6 whose index divides by 50 are both.
        desc.layer = i % 25 == 0 ? engine::kIgnoreRaycastLayer : 8;
        static_cast<void>(world.CreateCollider(desc));
    }
}

struct Ray {
    glm::vec3 origin;
    glm::vec3 direction;
};

std::vector<Ray> MakeRays(std::mt19937& random, int count) {
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f);
    std::uniform_real_distribution<float> height(0.2f, 2.5f);
    std::uniform_real_distribution<float> axis(-1.0f, 1.0f);
    std::vector<Ray> rays;
    rays.reserve(count);
    for (int i = 0; i < count; ++i) {
        // Directions are not normalised: their length varies up to about 1.45, with at most 0.3 of
        // it up or down.
        glm::vec3 direction(axis(random), 0.3f * axis(random), axis(random));
        if (glm::length(direction) < 1e-3f) {
            direction = {1.0f, 0.0f, 0.0f};
        }
        rays.push_back({{spread(random), height(random), spread(random)}, direction});
    }
    return rays;
}

// Sight-style rays: 50 m long with the default mask, nearest hit only.
void BM_RayCastAgainst300Boxes(benchmark::State& state) {
    std::mt19937 random(7);
    engine::PhysicsWorld world;
    BuildRoom(world, random);
    world.Step();
    // The count must match the mask in the loop and be a power of two: index 1024 & 1023 is 0, so
    // the rays start over.
    const std::vector<Ray> rays = MakeRays(random, 1024);
    size_t next = 0;
    int hits = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next++ & 1023];
        const auto hit = world.RayCast(ray.origin, ray.direction, 50.0f);
        hits += hit.has_value() ? 1 : 0;
        benchmark::DoNotOptimize(hit);
    }
    state.SetItemsProcessed(state.iterations());
    // A fraction from 0 to 1. A change in the scene or the mask that alters what the rays meet
    // shows up here, beside the time.
    const double share = static_cast<double>(hits) / static_cast<double>(state.iterations());
    state.counters["hit_share"] = benchmark::Counter(share);
}
BENCHMARK(BM_RayCastAgainst300Boxes);

// The same rays without a length limit.
void BM_UnboundedRayCastAgainst300Boxes(benchmark::State& state) {
    // The seed and the order of calls must match the bounded benchmark; one extra draw before
    // MakeRays would give other rays and spoil the comparison.
    std::mt19937 random(7);
    engine::PhysicsWorld world;
    BuildRoom(world, random);
    world.Step();
    const std::vector<Ray> rays = MakeRays(random, 1024);
    size_t next = 0;
    for (auto _ : state) {
        const Ray& ray = rays[next++ & 1023];
        benchmark::DoNotOptimize(world.RayCast(ray.origin, ray.direction));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_UnboundedRayCastAgainst300Boxes);

// One physics step of a level-like scene: the 300-box house, 30 trigger zones, 10 kinematic
// agents and doors moving (one carrying a 7 m sight sphere), 15 dynamic props and the player
// capsule walking a circle, with its move each step.
void BM_StepLevelLikeScene(benchmark::State& state) {
    std::mt19937 random(11);
    engine::PhysicsWorld world;
    BuildRoom(world, random);
    std::uniform_real_distribution<float> spread(-18.0f, 18.0f);
    for (int i = 0; i < 30; ++i) {
        engine::ColliderDesc zone;
        zone.shape = engine::ColliderShape::Box(glm::vec3(0.0f), {2.0f, 2.0f, 2.0f});
        zone.pose.position = {spread(random), 1.0f, spread(random)};
        zone.isTrigger = true;
        static_cast<void>(world.CreateCollider(zone));
    }
    std::vector<engine::BodyId> movers;
    for (int i = 0; i < 10; ++i) {
        engine::BodyDesc desc;
        desc.isKinematic = true;
        desc.position = {spread(random), 0.0f, spread(random)};
        movers.push_back(world.CreateBody(desc));
        engine::ColliderDesc body;
        body.shape = engine::ColliderShape::Capsule({0.0f, 0.9f, 0.0f}, 0.35f, 1.8f);
        body.pose.position = desc.position;
        body.body = movers.back();
        static_cast<void>(world.CreateCollider(body));
        if (i == 0) {
            // The descriptor is reused, so the sphere sits on the same body and pose as the
            // capsule, and only the shape and trigger flag differ.
            body.shape = engine::ColliderShape::Sphere(glm::vec3(0.0f), 7.0f);
            body.isTrigger = true;
            static_cast<void>(world.CreateCollider(body));
        }
    }
    for (int i = 0; i < 15; ++i) {
        engine::BodyDesc desc;
        desc.position = {spread(random), 4.0f, spread(random)};
        const engine::BodyId prop = world.CreateBody(desc);
        engine::ColliderDesc box;
        box.shape = engine::ColliderShape::Box(glm::vec3(0.0f), glm::vec3(0.3f));
        box.pose.position = desc.position;
        box.body = prop;
        static_cast<void>(world.CreateCollider(box));
    }
    engine::ColliderDesc floor;
    floor.shape = engine::ColliderShape::Box(glm::vec3(0.0f), {60.0f, 1.0f, 60.0f});
    floor.pose.position = {0.0f, -0.5f, 0.0f};
    static_cast<void>(world.CreateCollider(floor));
    engine::CharacterDesc player;
    player.radius = 0.3f;
    player.height = 1.8f;
    player.centre = {0.0f, 0.9f, 0.0f};
    player.position = {0.0f, 0.1f, 0.0f};
    const engine::BodyId character = world.CreateCharacter(player);

    int step = 0;
    size_t events = 0;
    for (auto _ : state) {
        // Time is counted in steps, not read from a clock, so the motion asked for at a given step
        // does not depend on the machine's speed.
        const float t = static_cast<float>(step++) * engine::kFixedStepSeconds;
        for (size_t i = 0; i < movers.size(); ++i) {
            const float phase = t + static_cast<float>(i);
            const glm::vec3 at = world.GetBodyPosition(movers[i]);
            // A displacement per step, added to the position the world reports. It is 0.03 long
            // whatever the phase, and its heading turns with time; adding i to the phase sets
            // neighbouring movers one radian apart.
            const glm::vec3 drift(std::cos(phase) * 0.03f, 0.0f, std::sin(phase) * 0.03f);
            world.SetBodyPose(movers[i], at + drift, glm::angleAxis(phase, glm::vec3(0, 1, 0)));
        }
        const glm::vec3 walk(std::cos(t * 0.5f) * 0.06f, -0.196f, std::sin(t * 0.5f) * 0.06f);
        world.MoveCharacter(character, walk);
        world.Step();
        events += world.Events().size();
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["events_per_step"] =
        benchmark::Counter(static_cast<double>(events) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_StepLevelLikeScene);

}  // namespace
