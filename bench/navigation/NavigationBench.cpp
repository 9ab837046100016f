// Navigation cost on the shared bench plan level10.txt (40 x 30 m, 10 rooms, 256 boxes):
// the bake a level load pays without a cache, a cache hit, path queries, and one agent
// looping over the plan's waypoints.
#include "engine/navigation/FloorPlan.h"
#include "engine/navigation/NavAgentSystem.h"
#include "engine/navigation/NavMesh.h"
#include "engine/navigation/NavMeshCache.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

namespace {

// Joined from adjacent string literals, so HH_SOURCE_DIR must be defined as a quoted string.
const std::string kPlanPath = HH_SOURCE_DIR "/../shared/bench/level10.txt";

// Loads the plan once; null (with the reason in ERROR) when it is missing or bad.
const engine::FloorPlan* Plan(std::string& error) {
    // The statics are set up on the first call and in this order, so loadError exists before Load
    // writes to it. A failure is remembered too: later calls do not try again but get the same
    // reason copied into error.
    static engine::FloorPlan plan;
    static std::string loadError;
    static const bool loaded = engine::FloorPlan::Load(kPlanPath, plan, loadError);
    error = loadError;
    return loaded ? &plan : nullptr;
}

// Bakes once per process and hands out the same const mesh afterwards, so benchmarks that only
// query it do not pay for the bake. A plan that fails to load is stored as the bake error, and
// later calls return null with that text.
const engine::NavMesh* BakedMesh(std::string& error) {
    static engine::NavMesh mesh;
    static std::string bakeError;
    static const bool baked = [] {
        std::string planError;
        const engine::FloorPlan* plan = Plan(planError);
        if (!plan) {
            bakeError = planError;
            return false;
        }
        return mesh.Bake(plan->StaticGeometry(), engine::NavMeshBuildSettings{}, bakeError);
    }();
    error = bakeError;
    return baked ? &mesh : nullptr;
}

void BakeLevel10(benchmark::State& state) {
    std::string error;
    const engine::FloorPlan* plan = Plan(error);
    if (!plan) {
        state.SkipWithError(error.c_str());
        return;
    }
    // The geometry is gathered before the loop, so only the bake is timed. Each pass bakes into a
    // new mesh and can reuse nothing from the one before.
    const engine::NavMeshInput input = plan->StaticGeometry();
    int polygons = 0;
    for (auto _ : state) {
        engine::NavMesh mesh;
        if (!mesh.Bake(input, engine::NavMeshBuildSettings{}, error)) {
            state.SkipWithError(error.c_str());
            return;
        }
        polygons = mesh.PolygonCount();
        benchmark::DoNotOptimize(polygons);
    }
    state.counters["polygons"] = polygons;
    state.counters["triangles"] = static_cast<double>(input.TriangleCount());
}
BENCHMARK(BakeLevel10)->Unit(benchmark::kMillisecond);

// A level load that finds its mesh in the cache: hash the input, read and check the file.
void CachedLoadLevel10(benchmark::State& state) {
    std::string error;
    const engine::FloorPlan* plan = Plan(error);
    if (!plan) {
        state.SkipWithError(error.c_str());
        return;
    }
    // mkdtemp replaces the six X characters in place, which is why it gets the string's writable
    // buffer. From then on dir holds the real folder name.
    std::string dir = (std::filesystem::temp_directory_path() / "hh-navbench-XXXXXX").string();
    if (!mkdtemp(dir.data())) {
        state.SkipWithError("cannot make a temporary cache directory");
        return;
    }
    const engine::NavMeshInput input = plan->StaticGeometry();
    engine::NavMesh warm;
    // Fills the cache: the folder is new and empty, so this call has to bake. Input and settings
    // must match those in the loop, or the timed calls would look for a different entry.
    if (!engine::NavMeshCache::LoadOrBuild(input, engine::NavMeshBuildSettings{}, dir, warm).ok) {
        state.SkipWithError("the first bake failed");
        return;
    }
    for (auto _ : state) {
        engine::NavMesh mesh;
        const engine::NavMeshCacheResult result =
            engine::NavMeshCache::LoadOrBuild(input, engine::NavMeshBuildSettings{}, dir, mesh);
        // A bake here means the cache missed, and its time would be reported as that of a hit.
        // Leaving with break instead of return still reaches the folder removal below.
        if (!result.ok || result.baked) {
            state.SkipWithError("the cache was not used");
            break;
        }
    }
    // The error_code overload reports a failed removal without throwing, so cleaning up cannot end
    // the benchmark run.
    std::error_code ec;
    std::filesystem::remove_all(dir, ec);
}
BENCHMARK(CachedLoadLevel10)->Unit(benchmark::kMillisecond);

// Queries between random points in the rooms and hallway; items per second = queries per second.
void PathQueriesLevel10(benchmark::State& state) {
    std::string error;
    const engine::NavMesh* mesh = BakedMesh(error);
    if (!mesh) {
        state.SkipWithError(error.c_str());
        return;
    }
    // A fixed seed gives the same pairs on each run, which keeps the timings comparable.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> x(1.0f, 39.0f);
    std::uniform_real_distribution<float> z(1.0f, 29.0f);
    std::vector<std::pair<glm::vec3, glm::vec3>> pairs;
    // Keeps only pairs joined by a complete path, so the timed loop never measures a failed or
    // partial query. The points lie at least 1 m inside the edges of the 40 x 30 m plan. The loop
    // runs until it has 256 pairs, so it relies on a mesh where complete paths are common.
    while (pairs.size() < 256) {
        const glm::vec3 a(x(random), 0.0f, z(random));
        const glm::vec3 b(x(random), 0.0f, z(random));
        engine::NavPath probe;
        if (mesh->FindPath(a, b, probe) == engine::NavPathStatus::Complete) {
            pairs.emplace_back(a, b);
        }
    }
    // Declared outside the loop and passed to every query, so the same path object is refilled
    // each time.
    engine::NavPath path;
    std::size_t next = 0;
    std::size_t corners = 0;
    for (auto _ : state) {
        // Cycles through the pairs: query 255 takes the last one and query 256 starts again at
        // pair 0.
        const auto& [from, to] = pairs[next++ % pairs.size()];
        mesh->FindPath(from, to, path);
        corners += path.corners.size();
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()));
    // Already an average, so it is stored as a plain value: 3,500 corners over 1,000 queries show
    // as 3.5.
    state.counters["corners/query"] =
        benchmark::Counter(static_cast<double>(corners) / static_cast<double>(state.iterations()));
}
BENCHMARK(PathQueriesLevel10);

// One frame (1/60 s) of one agent walking the waypoint loop at 1.5 m/s; the next waypoint
// is set on arrival, as the game's patrol does.
void AgentLoopFrameLevel10(benchmark::State& state) {
    std::string error;
    const engine::NavMesh* mesh = BakedMesh(error);
    const engine::FloorPlan* plan = Plan(error);
    if (!mesh || !plan || plan->waypoints.empty()) {
        state.SkipWithError(error.empty() ? "the plan has no waypoints" : error.c_str());
        return;
    }
    engine::NavAgentSystem agents(*mesh);
    engine::NavAgentParams params;
    params.radius = 0.35f;
    params.height = 1.8f;
    params.speed = 1.5f;
    // Also the arrival limit in the loop below. At 1.5 m/s the agent covers at most 0.025 m in a
    // frame, so it cannot step across a 0.1 m limit unnoticed.
    params.stoppingDistance = 0.1f;
    const engine::NavAgentId agent = agents.Add(params, plan->waypoints[0]);
    std::size_t target = 1;
    agents.SetDestination(agent, plan->waypoints[target]);
    std::int64_t arrivals = 0;
    for (auto _ : state) {
        agents.Update(1.0f / 60.0f);
        if (agents.RemainingDistance(agent) <= params.stoppingDistance) {
            target = (target + 1) % plan->waypoints.size();
            agents.SetDestination(agent, plan->waypoints[target]);
            ++arrivals;
        }
    }
    // Shows that the agent really went round; a count of zero would mean that no waypoint was
    // reached in the timed frames.
    state.counters["arrivals"] = static_cast<double>(arrivals);
}
BENCHMARK(AgentLoopFrameLevel10);

}  // namespace

BENCHMARK_MAIN();
