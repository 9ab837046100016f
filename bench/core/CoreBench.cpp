// Engine core costs: loading a large scene file, and frames of many updating components.

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/runtime/EngineTypes.h"
#include "engine/scene/SceneLoader.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

namespace {

using namespace engine;

// Only speed and partner are reflected, so a scene file can set those two; angle is running state
// that starts at 0 and grows with frame time.
class Spinner final : public Component {
public:
    float speed = 30.0f;
    float angle = 0.0f;
    Handle<GameObject> partner;
    static void Reflect(TypeBuilder<Spinner>& type) {
        type.Field("speed", &Spinner::speed).Field("partner", &Spinner::partner);
    }
    void Update() override { angle += speed * time().DeltaTime(); }
};

class Marker final : public Component {
public:
    std::string label;
    int weight = 1;
    static void Reflect(TypeBuilder<Marker>& type) { type.Field("label", &Marker::label).Field("weight", &Marker::weight); }
};

// Both benchmarks call this themselves, so either can be run alone with a filter. The library may
// also call a benchmark function several times while it settles the iteration count, so the same
// names are added repeatedly.
void RegisterBenchTypes() {
    RegisterEngineTypes(TypeRegistry::Instance());
    TypeRegistry::Instance().Add<Spinner>("Spinner");
    TypeRegistry::Instance().Add<Marker>("Marker");
}

// Lays the objects out in rows of 40 and links them in a ring through partner. For i = 41 of 1000
// the position is (1, 0, 1), the speed 10 + 41 % 7 = 16 and the partner "@o42"; object 999 wraps
// to "@o0". Nearly every reference thus points to an object further down the list.
nlohmann::json MakeScene(int objects) {
    nlohmann::json list = nlohmann::json::array();
    for (int i = 0; i < objects; ++i) {
        list.push_back({{"id", "o" + std::to_string(i)},
                        {"name", "Object" + std::to_string(i)},
                        {"transform", {{"position", {i % 40, 0, i / 40}}}},
                        {"components",
                         {{{"type", "Spinner"}, {"speed", 10 + i % 7}, {"partner", "@o" + std::to_string((i + 1) % objects)}},
                          {{"type", "Marker"}, {"label", "m"}, {"weight", i}},
                          {{"type", "ScriptedLogger"}}}}});
    }
    return {{"objects", list}};
}

void BM_LoadScene1000x3(benchmark::State& state) {
    RegisterBenchTypes();
    Log::SetConsoleEnabled(false);
    // Built once before the loop, so generating the JSON is not part of the load time.
    const nlohmann::json doc = MakeScene(1000);
    SceneLoader loader(".");
    for (auto _ : state) {
        Engine engine;
        auto result = loader.LoadJson("bench.json", doc, engine.scene());
        if (!result.ok) state.SkipWithError(result.FirstError().c_str());
        benchmark::DoNotOptimize(engine.scene().ObjectCount());
        // Unloading the objects is kept off the clock. Timing resumes before the engine goes out
        // of scope, so building and destroying the engine itself still count.
        state.PauseTiming();
        engine.scene().UnloadAllButSurvivors();
        state.ResumeTiming();
    }
    state.SetLabel("1,000 objects x 3 components per load");
}
BENCHMARK(BM_LoadScene1000x3)->Unit(benchmark::kMillisecond);

void BM_Frames300Updaters(benchmark::State& state) {
    RegisterBenchTypes();
    Log::SetConsoleEnabled(false);
    Engine engine;
    for (int i = 0; i < 300; ++i) engine.scene().CreateGameObject("S" + std::to_string(i))->AddComponent<Spinner>();
    // One frame ahead of the timed loop takes the work done only once for newly added components.
    engine.Frame(1.0f / 60.0f);
    for (auto _ : state) {
        for (int f = 0; f < 10000; ++f) engine.Frame(1.0f / 60.0f);
    }
    // One iteration is 10,000 frames, so 3 iterations report 30,000 items and items per second
    // reads as frames per second.
    state.SetItemsProcessed(state.iterations() * 10000);
    state.SetLabel("10,000 frames of 300 updating components; items = frames");
}
BENCHMARK(BM_Frames300Updaters)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
