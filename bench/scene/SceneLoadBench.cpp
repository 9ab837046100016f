// Scene loading of large and hostile files: a scene of N objects with one bad component (the
// whole load is refused and every object built so far freed), and a deep chain of objects refused
// at the nesting limit. The failed load's clean-up must stay linear in N.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneLoader.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

nlohmann::json ManyObjects(int count) {
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    for (int i = 0; i < count; ++i) scene["objects"].push_back({{"name", "O" + std::to_string(i)}, {"children", {{{"name", "C"}}}}});
    scene["objects"].push_back({{"name", "Bad"}, {"components", {{{"type", "Nope"}}}}});
    return scene;
}

void FailedLoadOfManyObjects(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::SceneLoader loader("content");
    const nlohmann::json scene = ManyObjects(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const auto result = loader.LoadJson("many.json", scene, engine.scene());
        if (result.ok) state.SkipWithError("the bad component was accepted");
    }
    state.SetComplexityN(state.range(0));
}
BENCHMARK(FailedLoadOfManyObjects)->RangeMultiplier(4)->Range(1 << 10, 100000)->Unit(benchmark::kMillisecond)->Complexity();

void DeepChainRefused(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    engine::Engine engine;
    engine::SceneLoader loader("content");
    std::string text;
    for (int i = 0; i < 5000; ++i) text += R"({"name": "n", "children": [)";
    text += "{}";
    for (int i = 0; i < 5000; ++i) text += "]}";
    const nlohmann::json scene = {{"objects", nlohmann::json::array({nlohmann::json::parse(text)})}};
    for (auto _ : state) {
        if (loader.LoadJson("deep.json", scene, engine.scene()).ok) state.SkipWithError("the chain was accepted");
    }
}
BENCHMARK(DeepChainRefused)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
