// Saved-data write latency: what a player waits for when the game writes.
// The store lives in $HH_BENCH_DIR if set, else in the system temporary folder; the file
// system matters (every commit ends with an fsync), so run it where players' data would live.
#include "engine/core/Log.h"
#include "engine/storage/KeyValueStore.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;

class BenchFolder {
public:
    BenchFolder() {
        const char* base = std::getenv("HH_BENCH_DIR");
        std::string pattern = ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "hh-store-bench-XXXXXX";
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~BenchFolder() {
        std::error_code ec;
        if (!path_.empty()) fs::remove_all(path_, ec);
    }
    [[nodiscard]] const fs::path& Path() const { return path_; }

private:
    fs::path path_;
};

// 1,000 writes that each commit before returning; the time per iteration is one write.
void AtOnceWrites(benchmark::State& state) {
    BenchFolder folder;
    engine::KeyValueStore store;
    if (store.Open(folder.Path() / "save.db") != engine::StoreOpenResult::Opened) {
        state.SkipWithError("store did not open");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        store.SetInt("LevelFailed" + std::to_string(i % 16), i, engine::WriteMode::AtOnce);
        ++i;
    }
    if (store.HasHeldWrites()) state.SkipWithError("a write did not reach the disk");
    state.SetLabel(folder.Path().parent_path().string());
}
BENCHMARK(AtOnceWrites)->Iterations(1000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

// 1,000 held writes, then one save; the time per iteration is the whole batch.
void HeldWritesThenSave(benchmark::State& state) {
    BenchFolder folder;
    engine::KeyValueStore store;
    if (store.Open(folder.Path() / "save.db") != engine::StoreOpenResult::Opened) {
        state.SkipWithError("store did not open");
        return;
    }
    int round = 0;
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i) store.SetInt("key" + std::to_string(i), round + i);
        if (!store.Save()) state.SkipWithError("save failed");
        ++round;
    }
    state.SetItemsProcessed(state.iterations() * 1000);
    state.SetLabel(folder.Path().parent_path().string());
}
BENCHMARK(HeldWritesThenSave)->Repetitions(3)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    engine::Log::SetConsoleEnabled(true);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
