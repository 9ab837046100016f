// A whole gameplay level run headless, as the runner plays it: the GamePlay scene started as the
// menu's level button does, an optional input script, a fixed 1/60 s per frame as fast as the
// machine allows. Two passes of the same frames: a plain one for the cost per frame, then a
// timed one that splits the frame by system (the timing itself costs a little, so the split's
// total is a bit above the plain mean).
//
//   level_bench --level N [--frames F] [--seed S] [--input FILE] [--trace FILE]
//
// Prints one "name value unit" line per figure on stdout; what the run did goes to stderr.
// --trace writes the game log and, every 10 frames, a digest of the scene state (every object's
// name, flags and world pose, every component's flags), so two builds can be compared line by
// line for identical behaviour.
#include "engine/animation/AnimatorSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameTimer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/VisibilitySystem.h"
#include "engine/input/InputScript.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/runtime/InputScriptRunner.h"
#include "engine/runtime/Runtime.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"

#include <CLI/CLI.hpp>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// As early as this program's code runs: static initialisation, before main.
const Clock::time_point kProcessStart = Clock::now();

constexpr float kFrameSeconds = 1.0f / 60.0f;

struct Options {
    int level = 10;
    int episode = 1;
    long frames = 36000;
    // A fixed default, so two runs without --seed start the random generator alike and can be
    // compared.
    std::uint64_t seed = 1;
    std::string inputFile;
    std::string traceFile;
};

double Milliseconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

// Peak resident set (VmHWM) in MB, or -1 when /proc is not readable.
double PeakRssMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // The figure follows the six characters of the label and is in kB; strtod skips the blanks
        // and stops at the unit. A value of 204800 kB is returned as 200.
        if (line.rfind("VmHWM:", 0) == 0) return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return -1.0;
}

void Print(const char* name, double value, const char* unit) { std::printf("%s %.3f %s\n", name, value, unit); }

// The systems a frame is split into; module hooks of any other module count as "other".
const char* const kSystems[] = {"physics", "navigation", "visibility", "ui", "tweens", "animation", "scripts", "other"};
// Must equal the number of names above, and the order of the names must match the indices used in
// SystemTimer.
constexpr int kSystemCount = 8;

// Receives time spans from the engine during a frame and adds each to one of eight totals, chosen
// by the address of the module it belongs to. The totals cover the whole pass; RunPass divides
// them by the number of frames.
class SystemTimer final : public engine::FrameTimer {
public:
    // The modules are looked up once, so the timer has to be created after the runtime has its
    // modules. One added later would count as "other".
    explicit SystemTimer(engine::Engine& engine) {
        Map<engine::PhysicsSystem>(engine, 0);
        Map<engine::NavigationSystem>(engine, 1);
        Map<engine::VisibilitySystem>(engine, 2);
        Map<engine::UiSystem>(engine, 3);
        Map<engine::TweenSystem>(engine, 4);
        Map<engine::AnimatorSystem>(engine, 5);
    }
    void Add(const engine::EngineModule* module, std::int64_t nanoseconds) override {
        // Starts at "other" and is changed only for a known module. A null module means time spent
        // in scripts, index 6.
        int system = 7;
        if (!module) {
            system = 6;
        } else if (const auto it = systems_.find(module); it != systems_.end()) {
            system = it->second;
        }
        totals_[system] += nanoseconds;
    }
    [[nodiscard]] double Total(int system) const { return static_cast<double>(totals_[system]); }

private:
    template <class M>
    void Map(engine::Engine& engine, int system) {
        // The pointer is stored as its EngineModule base, the same type Add is called with, so the
        // lookup matches. A system the engine lacks is not entered and its total stays 0.
        if (const M* module = engine.GetModule<M>()) systems_[module] = system;
    }
    std::map<const engine::EngineModule*, int> systems_;
    std::int64_t totals_[kSystemCount] = {};
};

// FNV-1a over raw bytes.
struct Digest {
    std::uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        // Each byte is mixed in before the multiplication, so order matters: the same bytes in
        // another order give another value. The product wraps modulo 2^64, which is well defined
        // for unsigned numbers.
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    // Hashes the raw bytes of the value, so it suits types without padding, whose contents would
    // be arbitrary. This is why positions, colours and rectangles are passed one member at a time.
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    // The terminating zero is included, so "ab" followed by "c" differs from "a" followed by "bc".
    void Text(const std::string& s) { Bytes(s.data(), s.size() + 1); }
};

// Walks the objects in the scene's own order and hashes floats bit by bit. A changed order or the
// smallest drift in a pose therefore gives another digest, which is what a comparison of two
// builds needs.
std::uint64_t SceneDigest(engine::Engine& engine) {
    engine::Scene& scene = engine.scene();
    Digest d;
    for (engine::GameObject* object : scene.Objects()) {
        d.Text(object->name());
        d.Value(object->activeSelf());
        d.Value(object->layer());
        const engine::Transform& t = object->transform();
        const glm::vec3 p = t.position();
        const glm::quat q = t.rotation();
        d.Value(p.x), d.Value(p.y), d.Value(p.z);
        d.Value(q.x), d.Value(q.y), d.Value(q.z), d.Value(q.w);
        for (const auto& component : object->components()) {
            d.Value(component->enabled());
            d.Value(component->IsLive());
        }
    }
    // What the UI draws.
    if (const auto* ui = engine.GetModule<engine::UiSystem>()) {
        for (const engine::UiDrawCommand& command : ui->DrawList()) {
            d.Value(command.kind);
            d.Value(command.rect.x), d.Value(command.rect.y), d.Value(command.rect.width), d.Value(command.rect.height);
            d.Value(command.color.r), d.Value(command.color.g), d.Value(command.color.b), d.Value(command.color.a);
            d.Text(command.sprite);
            d.Text(command.text);
            d.Value(command.fillAmount);
            d.Value(command.clipped);
            // The clip rectangle counts only when clipping is on, so leftover values in it cannot
            // make two equal pictures differ. The commas keep all four values under the one
            // condition.
            if (command.clipped) d.Value(command.clip.x), d.Value(command.clip.y), d.Value(command.clip.width), d.Value(command.clip.height);
        }
    }
    return d.value;
}

struct PassResult {
    bool ok = false;
    // One entry per frame that was run, so it is shorter than the requested count when the game
    // quits or the script fails.
    std::vector<double> frameMicros;
    double loadMs = 0.0;
    double firstFrameMs = 0.0;  // from process start
    engine::NavBakeReport bake;
    // Mean microseconds per frame for each system, in the order of kSystems; all zero for a pass
    // without the timer.
    double split[kSystemCount] = {};
    std::size_t objects = 0;
    std::size_t components = 0;
};

// One run of the level in a fresh runtime and data folder.
PassResult RunPass(const Options& options, const engine::InputScriptParseResult& script, bool timed,
                   std::ofstream* trace) {
    PassResult result;
    // The process id keeps two benches running at the same time out of each other's data. The
    // folder is removed before and after the pass, so each pass starts without saved data from the
    // one before.
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() /
                                          ("hh-level-bench-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);

    std::vector<std::string> recentLines;
    // The sink refers to local variables of this function, so it has to be removed before the
    // function returns. It is registered before the runtime exists, so lines logged while loading
    // reach the trace and the script's first step.
    const int sink = engine::Log::AddSink([&](const engine::LogLine& line) {
        recentLines.push_back(line.text);
        if (trace) *trace << "log " << engine::Log::Format(line) << '\n';
    });
    {
        engine::RuntimeOptions runtimeOptions;
        runtimeOptions.dataDirOption = dataDir.string();
        runtimeOptions.seed = options.seed;
        runtimeOptions.registerGameTypes = game::RegisterGameTypes;
        engine::Runtime runtime(std::move(runtimeOptions));
        game::PreferenceManager::Bind(&runtime.store());
        game::Constant::CurrEP = options.episode;
        game::Constant::CurrLevel = options.level;
        game::PreferenceManager::setCurrentLevel(options.level);
        // Done before the load clock starts, so writing the store is not part of the load figure.
        runtime.store().Save();

        const Clock::time_point loadBegin = Clock::now();
        // When this fails, the frame loop below does not run a single step and the caller sees ok
        // as false.
        result.ok = runtime.LoadScene("GamePlay");
        result.loadMs = Milliseconds(loadBegin, Clock::now());
        engine::Engine& engine = runtime.engine();
        if (const auto* navigation = engine.GetModule<engine::NavigationSystem>()) result.bake = navigation->lastBake();

        SystemTimer timer(engine);
        // Attached only in the timed pass, so the plain pass does not pay for the measurement. The
        // timer is a local object and is detached after the loop, before it is destroyed.
        if (timed) engine.SetFrameTimer(&timer);
        engine::InputScriptRunner inputRunner(engine, script.actions);
        result.frameMicros.reserve(static_cast<std::size_t>(options.frames));
        for (long frame = 0; frame < options.frames && result.ok && !engine.QuitRequested(); ++frame) {
            std::vector<std::string> lines;
            // Takes the lines of the previous frame and leaves an empty buffer for this one. It
            // happens before the clock is read, so it is not part of the frame's cost.
            lines.swap(recentLines);
            const Clock::time_point begin = Clock::now();
            // Inside the measured span, so the cost of playing the script belongs to the frame
            // time.
            inputRunner.BeforeFrame(engine.time().UnscaledNow(), kFrameSeconds, lines);
            engine.Frame(kFrameSeconds);
            const Clock::time_point end = Clock::now();
            if (inputRunner.Failed()) result.ok = false;
            result.frameMicros.push_back(std::chrono::duration<double, std::micro>(end - begin).count());
            // Covers everything from static initialisation to the end of this frame. For the
            // second pass that would include the first one, so main prints only the plain pass's
            // value.
            if (frame == 0) result.firstFrameMs = Milliseconds(kProcessStart, end);
            // Written after the end time was taken, so the digest does not count towards the
            // frame. The frames traced are 0, 10, 20 and so on.
            if (trace && frame % 10 == 0) {
                *trace << "frame " << frame << ' ' << std::hex << SceneDigest(engine) << std::dec << '\n';
            }
        }
        engine.SetFrameTimer(nullptr);
        // At least 1, so a pass without frames divides by one and not by zero.
        const double frames = std::max<std::size_t>(1, result.frameMicros.size());
        // From nanoseconds in all to microseconds per frame: 3,000,000 ns over 1000 frames give 3
        // us.
        for (int i = 0; i < kSystemCount; ++i) result.split[i] = timer.Total(i) / 1000.0 / frames;
        // Counted after the last frame, so the figures describe the scene as the run left it and
        // not as it was loaded.
        result.objects = engine.scene().ObjectCount();
        for (const engine::GameObject* object : engine.scene().Objects()) result.components += object->components().size();
        // Unbound by hand while the runtime, and with it the store, still exists.
        game::PreferenceManager::Bind(nullptr);
    }
    engine::Log::RemoveSink(sink);
    std::filesystem::remove_all(dataDir);
    return result;
}

struct Stats {
    double mean = 0.0, median = 0.0, p99 = 0.0, max = 0.0, total = 0.0;
};

// Takes its values by copy because it sorts them; the caller's list stays in frame order. An empty
// list gives zeros throughout.
Stats Summarise(std::vector<double> values) {
    Stats s;
    if (values.empty()) return s;
    std::sort(values.begin(), values.end());
    for (double v : values) s.total += v;
    // Both ranks follow from this count. For 150 values the 99th percentile is the 149th smallest,
    // since 148.5 is rounded up, and that is index 148.
    const std::size_t n = values.size();
    s.mean = s.total / n;
    // With an even count the two middle values are averaged: 1, 2, 3, 4 give 2.5.
    s.median = n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
    // Nearest-rank percentile.
    s.p99 = values[std::max<std::size_t>(1, static_cast<std::size_t>(std::ceil(0.99 * n))) - 1];
    s.max = values.back();
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app{"level_bench: a whole gameplay level run headless, its cost per frame split by system"};
    app.add_option("--level", options.level, "level to play (as the menu's level button)")->check(CLI::Range(1, 16));
    app.add_option("--episode", options.episode, "episode of the level")->check(CLI::Range(1, 3));
    app.add_option("--frames", options.frames, "frames of 1/60 s per pass (default 36000 = 600 s)")
        ->check(CLI::PositiveNumber);
    app.add_option("--seed", options.seed, "seed of the random generator");
    app.add_option("--input", options.inputFile, "input script, as for the runner")->check(CLI::ExistingFile);
    app.add_option("--trace", options.traceFile, "write the log and scene digests of the plain pass to FILE");
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Asking for help counts as success; any parse error becomes 2, the same code as an
        // unreadable script or a trace file that cannot be written.
        return app.exit(e) == 0 ? 0 : 2;
    }

    engine::InputScriptParseResult script;
    if (!options.inputFile.empty()) {
        script = engine::InputScript::ParseFile(options.inputFile);
        if (!script.ok) {
            std::fprintf(stderr, "level_bench: %s\n", script.error.c_str());
            return 2;
        }
    }
    // The game's log would mix with the figures; warnings and errors go to stderr.
    engine::Log::SetConsoleEnabled(false);
    // Counts over both passes, since the sink stays registered until the second one is done.
    int errors = 0;
    const int sink = engine::Log::AddSink([&errors](const engine::LogLine& line) {
        if (line.level == engine::LogLevel::Error) ++errors;
    });

    std::ofstream trace;
    if (!options.traceFile.empty()) {
        trace.open(options.traceFile);
        if (!trace) {
            std::fprintf(stderr, "level_bench: cannot write %s\n", options.traceFile.c_str());
            return 2;
        }
    }
    const PassResult plain = RunPass(options, script, false, trace.is_open() ? &trace : nullptr);
    // Read between the two passes, so the wall time covers start-up and the plain pass but not the
    // timed one.
    const double plainWallMs = Milliseconds(kProcessStart, Clock::now());
    // After a failed plain pass the timed one is skipped. The empty result has ok as false, so the
    // single check below covers both cases.
    const PassResult timed = plain.ok ? RunPass(options, script, true, nullptr) : PassResult{};
    engine::Log::RemoveSink(sink);
    if (!plain.ok || !timed.ok) {
        std::fprintf(stderr, "level_bench: level %d: the run failed (see the log)\n", options.level);
        return 1;
    }

    const Stats frame = Summarise(plain.frameMicros);
    // Uses the frames that were really run, so a run that ended early still gives a true speed
    // figure.
    const double gameSeconds = plain.frameMicros.size() * static_cast<double>(kFrameSeconds);
    Print("frame_mean", frame.mean, "us");
    Print("frame_median", frame.median, "us");
    Print("frame_p99", frame.p99, "us");
    Print("frame_max", frame.max, "us");
    double splitTotal = 0.0;
    for (int i = 0; i < kSystemCount; ++i) {
        const std::string name = std::string("split_") + kSystems[i];
        Print(name.c_str(), timed.split[i], "us");
        splitTotal += timed.split[i];
    }
    Print("split_total", splitTotal, "us");
    Print("load", plain.loadMs, "ms");
    Print("bake", plain.bake.milliseconds, "ms");
    Print("first_frame", plain.firstFrameMs, "ms");
    Print("wall", plainWallMs, "ms");
    // Game time over wall time: 600 s of play in 60 s of running prints 10. Loading is part of the
    // wall time and lowers the figure.
    Print("realtime", gameSeconds / (plainWallMs / 1000.0), "x");
    // The peak belongs to the whole process, so unlike the figures above it covers both passes.
    Print("peak_rss", PeakRssMegabytes(), "MB");
    // Goes to stderr, so stdout holds only lines of name, value and unit that a script can read.
    std::fprintf(stderr, "level_bench: level %d, %zu frames, %zu objects, %zu components, mesh %s (%d polygons), %d errors\n",
                 options.level, plain.frameMicros.size(), plain.objects, plain.components,
                 plain.bake.baked ? "baked" : "loaded", plain.bake.polygons, errors);
    return 0;
}
