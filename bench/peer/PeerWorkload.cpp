// The peer workload: a shared floor plan built as an engine scene out of the engine's own
// components (static house boxes with renderers, trigger zones, a baked navigation mesh, one
// agent looping over the waypoints, a player capsule walking its segment, a sight ray every
// 0.4 s), stepped at a fixed 1/60 s as fast as the machine allows.
//
//   peer_workload PLAN_FILE [FRAMES]     (FRAMES defaults to 20000)
//
// Prints one "name value unit" line per figure on stdout; what the run did goes to stderr.
#include "bench/peer/PeerComponents.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/VisibilitySystem.h"
#include "engine/navigation/FloorPlan.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// As early as this program's code runs: static initialisation, before main.
const Clock::time_point kProcessStart = Clock::now();

constexpr float kFrameSeconds = 1.0f / 60.0f;
constexpr long kDefaultFrames = 20000;

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Peak resident set (VmHWM) in MB, or -1 when /proc is not readable.
double PeakRssMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return -1.0;
}

void Print(const char* name, double value, const char* unit) { std::printf("%s %.3f %s\n", name, value, unit); }

// Builds the plan into SCENE: every box a static house collider with a renderer, the trigger
// zones, the surface, the agent and the player. Built detached and attached as one load, as
// the scene loader does, so every component goes live with its fields already set.
bool BuildScene(const engine::FloorPlan& plan, engine::Scene& scene) {
    const int house = engine::Layers::NameToLayer("House");
    const int player = engine::Layers::NameToLayer("Player");
    const int enemy = engine::Layers::NameToLayer("Enemy");

    engine::GameObject* root = scene.CreateDetached("House");
    auto* surface = root->AddComponent<engine::NavMeshSurface>();
    surface->cellSize = 0.25f;
    surface->agentRadius = 0.35f;
    surface->agentHeight = 1.8f;
    for (const engine::FloorPlanBox& box : plan.boxes) {
        engine::GameObject* object = scene.CreateDetached("Box", root);
        object->SetLayer(house);
        // Unit shapes scaled by the transform, so the renderer and the collider agree.
        object->transform().SetPosition(box.centre);
        object->transform().SetLocalScale(box.size);
        object->AddComponent<engine::BoxCollider>();
        object->AddComponent<engine::MeshRenderer>();
    }

    engine::GameObject* zones = scene.CreateDetached("Triggers");
    for (const engine::FloorPlanTrigger& trigger : plan.triggers) {
        engine::GameObject* object = scene.CreateDetached("Trigger", zones);
        object->transform().SetPosition(trigger.centre);
        auto* collider = object->AddComponent<engine::BoxCollider>();
        collider->size = trigger.size;
        collider->isTrigger = true;
        object->AddComponent<peer::TriggerCounter>();
    }

    engine::GameObject* walker = scene.CreateDetached("Player");
    walker->SetLayer(player);
    const glm::vec3 start(plan.playerStart.x, 0.05f, plan.playerStart.y);
    walker->transform().SetPosition(start);
    auto* capsule = walker->AddComponent<engine::CharacterController>();
    capsule->radius = 0.35f;
    capsule->height = 1.8f;
    capsule->center = glm::vec3(0.0f, 0.9f, 0.0f);
    auto* segment = walker->AddComponent<peer::SegmentWalker>();
    segment->from = start;
    segment->to = glm::vec3(plan.playerEnd.x, 0.0f, plan.playerEnd.y);
    segment->speed = 1.2f;

    engine::GameObject* guard = scene.CreateDetached("Agent");
    guard->SetLayer(enemy);
    guard->transform().SetPosition(plan.waypoints.front());
    auto* body = guard->AddComponent<engine::CapsuleCollider>();
    body->radius = 0.35f;
    body->height = 1.8f;
    body->center = glm::vec3(0.0f, 0.9f, 0.0f);
    auto* agent = guard->AddComponent<engine::NavMeshAgent>();
    agent->SetSpeed(1.5f);
    agent->SetRadius(0.35f);
    agent->SetHeight(1.8f);
    auto* loop = guard->AddComponent<peer::WaypointLoop>();
    loop->waypoints = plan.waypoints;
    auto* sight = guard->AddComponent<peer::SightRay>();
    sight->target = walker;
    sight->mask = engine::Layers::GetMask({"House", "Player"});
    sight->interval = 0.4f;
    sight->eyeHeight = 1.6f;
    scene.AttachLoaded({root, zones, walker, guard});
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s PLAN_FILE [FRAMES]\n", argv[0]);
        return 2;
    }
    const std::string planPath = argv[1];
    long frames = kDefaultFrames;
    if (argc == 3) {
        char* end = nullptr;
        frames = std::strtol(argv[2], &end, 10);
        if (!end || *end != '\0' || frames <= 0) {
            std::fprintf(stderr, "peer_workload: FRAMES must be a positive whole number, got '%s'\n", argv[2]);
            return 2;
        }
    }

    engine::FloorPlan plan;
    std::string error;
    if (!engine::FloorPlan::Load(planPath, plan, error)) {
        std::fprintf(stderr, "peer_workload: %s\n", error.c_str());
        return 1;
    }
    if (plan.waypoints.empty() || !plan.hasPlayerSegment) {
        std::fprintf(stderr, "peer_workload: %s: the plan needs waypoints and a player segment\n", planPath.c_str());
        return 1;
    }

    // The info lines (bake reports) would mix with the figures; warnings and errors still show.
    int errors = 0;
    engine::Log::SetConsoleEnabled(false);
    const int sink = engine::Log::AddSink([&errors](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Info) {
            return;
        }
        errors += line.level == engine::LogLevel::Error ? 1 : 0;
        std::fprintf(stderr, "%s\n", engine::Log::Format(line).c_str());
    });

    // A fresh cache folder, so the first load bakes and the second reads the cache.
    const std::filesystem::path cacheDir =
        std::filesystem::temp_directory_path() / ("hh-peer-workload-" + std::to_string(::getpid()));
    std::filesystem::remove_all(cacheDir);

    engine::TypeRegistry& registry = engine::TypeRegistry::Instance();
    engine::RegisterGraphicsTypes(registry);
    engine::RegisterPhysicsTypes(registry);
    engine::RegisterNavigationTypes(registry);
    peer::RegisterPeerTypes(registry);

    auto engine = std::make_unique<engine::Engine>();
    engine->AddModule(std::make_unique<engine::PhysicsSystem>());
    auto& navigation = engine->AddModule(std::make_unique<engine::NavigationSystem>());
    engine->AddModule(std::make_unique<engine::VisibilitySystem>());
    navigation.SetCacheDirectory(cacheDir.string());
    engine->SetSceneBuilder([&plan](const std::string&, engine::Scene& scene) { return BuildScene(plan, scene); });

    bool ok = engine->LoadSceneNow("PeerWorkload");
    const engine::NavBakeReport firstLoad = navigation.lastBake();
    ok = ok && firstLoad.hasMesh && firstLoad.baked;

    std::vector<double> frameMicros;
    frameMicros.reserve(static_cast<std::size_t>(frames));
    double firstFrameMs = 0.0;
    for (long i = 0; i < frames && ok; ++i) {
        const Clock::time_point begin = Clock::now();
        engine->Frame(kFrameSeconds);
        const Clock::time_point end = Clock::now();
        frameMicros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
        if (i == 0) {
            firstFrameMs = Milliseconds(kProcessStart, end);
        }
    }

    glm::vec3 playerEnd(0.0f);
    if (const engine::GameObject* walker = engine->scene().Find("Player")) {
        playerEnd = walker->transform().position();
    }

    // The same scene again: the mesh now comes from the cache.
    ok = ok && engine->LoadSceneNow("PeerWorkload");
    const engine::NavBakeReport secondLoad = navigation.lastBake();
    ok = ok && secondLoad.hasMesh && !secondLoad.baked;

    engine.reset();
    engine::Log::RemoveSink(sink);
    std::filesystem::remove_all(cacheDir);
    if (!ok || errors > 0) {
        std::fprintf(stderr, "peer_workload: %s: the run failed (see the lines above)\n", planPath.c_str());
        return 1;
    }

    std::vector<double> sorted = frameMicros;
    std::sort(sorted.begin(), sorted.end());
    double sum = 0.0;
    for (double us : sorted) {
        sum += us;
    }
    const std::size_t n = sorted.size();
    const double median = n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
    // Nearest-rank percentile.
    const std::size_t p99Rank = std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(0.99 * n)));
    Print("frame_mean", sum / n, "us");
    Print("frame_median", median, "us");
    Print("frame_p99", sorted[p99Rank - 1], "us");
    Print("frame_max", sorted.back(), "us");
    Print("bake", firstLoad.milliseconds, "ms");
    Print("cached_load", secondLoad.milliseconds, "ms");
    Print("first_frame", firstFrameMs, "ms");
    Print("peak_rss", PeakRssMegabytes(), "MB");

    const peer::WorkloadTally& tally = peer::WorkloadTally::Instance();
    std::fprintf(stderr,
                 "peer_workload: %s: %ld frames; %zu boxes, %zu triggers, mesh %d polygons; trigger enters %llu, "
                 "leaves %llu; waypoints reached %llu; player turns %llu, last at (%.2f, %.2f, %.2f); sight rays %llu, on the player %llu\n",
                 planPath.c_str(), frames, plan.boxes.size(), plan.triggers.size(), firstLoad.polygons,
                 static_cast<unsigned long long>(tally.triggerEnters),
                 static_cast<unsigned long long>(tally.triggerLeaves),
                 static_cast<unsigned long long>(tally.waypointsReached),
                 static_cast<unsigned long long>(tally.playerTurns), playerEnd.x, playerEnd.y, playerEnd.z,
                 static_cast<unsigned long long>(tally.sightRays),
                 static_cast<unsigned long long>(tally.sightHits));
    return 0;
}
