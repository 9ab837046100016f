#include "engine/physics/PhysicsWorld.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

// A house-sized room of 300 boxes (walls, furniture, props) spread over a 40 x 40 m floor,
// a few of them triggers and a few on the ignore-raycast layer, as in a level.
void BuildRoom(engine::PhysicsWorld& world, std::mt19937& random) {
    std::uniform_real_distribution<float> spread(-20.0f, 20.0f);
    std::uniform_real_distribution<float> extent(0.2f, 3.0f);
    std::uniform_real_distribution<float> turn(0.0f, 3.14159f);
    for (int i = 0; i < 300; ++i) {
        engine::ColliderDesc desc;
        const glm::vec3 size(extent(random), extent(random), extent(random));
        desc.shape = engine::ColliderShape::Box(glm::vec3(0.0f), size);
        desc.pose.position = {spread(random), size.y * 0.5f, spread(random)};
        desc.pose.rotation = glm::angleAxis(turn(random), glm::vec3(0, 1, 0));
        desc.isTrigger = i % 10 == 0;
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
    state.counters["hit_share"] = benchmark::Counter(static_cast<double>(hits) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_RayCastAgainst300Boxes);

// The same rays without a length limit.
void BM_UnboundedRayCastAgainst300Boxes(benchmark::State& state) {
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

}  // namespace
