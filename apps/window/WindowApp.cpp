/*
 * Runs the game in a window and turns the outcome into an exit code. RunWindowApp brings up the
 * log, the input script, the window and the renderer in that order, then builds the runtime in an
 * inner block so that it is destroyed while the renderer and window still exist. Each pass of its
 * loop takes the window's events, lets the input script act, steps the engine, draws the frame the
 * render adapter holds and then paces itself. The run mode, chosen once from the options, decides
 * the time step, whether lost focus matters and when the loop ends by itself.
 */
#include "apps/window/WindowApp.h"

#include "apps/window/AdvertOverlay.h"
#include "apps/window/InputFeed.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/openal/AudioBackendFactory.h"
#include "engine/core/Log.h"
#include "engine/core/LogFile.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/graphics/SharedMaterials.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Window.h"
#include "engine/render/Renderer.h"
#include "engine/render/ResolutionScale.h"
#include "engine/render/SceneRenderAdapter.h"
#include "engine/runtime/InputScriptRunner.h"
#include "engine/runtime/Runtime.h"
#include "engine/services/PublisherServices.h"
#include "engine/ui/Localization.h"
#include "engine/ui/UiSystem.h"
#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/settings/FocusPause.h"
#include "game/settings/GameSettings.h"
#include "game/settings/MouseLook.h"
#include "game/settings/SettingsModule.h"

#include <chrono>
#include <filesystem>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace hushhouse {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// Sixty such steps make one second of game time, however long the machine takes to draw them.
constexpr float kScreenshotFrameSeconds = 1.0f / 60.0f;
constexpr const char* kLogFileName = "hushhouse.log";
// Warm-up frames are stepped and drawn but left out of the totals: a bench of 100 frames runs 130.
constexpr int kBenchWarmupFrames = 30;
// How often an unfocused window looks at its events.
constexpr auto kUnfocusedPoll = std::chrono::milliseconds(50);

// Interactive alone gets vsync, mouse capture, the reaction to lost focus and the frame-rate cap.
// The other two modes run without waiting and stop after a set number of frames.
enum class RunMode { Interactive, Screenshot, Bench };

// A screenshot path wins over a bench count when both are set. A bench count of 0 or less means an
// interactive run.
RunMode ModeOf(const WindowAppOptions& options) {
    if (!options.screenshot.empty()) {
        return RunMode::Screenshot;
    }
    return options.benchFrames > 0 ? RunMode::Bench : RunMode::Interactive;
}

// Adds what the window needs on top of the runtime's modules: the shared-material registry
// when the runtime has none, and the frame builder last, so its GUI phase runs after every other
// drawer's.
void AddWindowModules(engine::Engine& engine, engine::Renderer& renderer, const std::string& contentRoot) {
    if (engine.GetModule<engine::SharedMaterials>() == nullptr) {
        engine.AddModule(std::make_unique<engine::SharedMaterials>());
    }
    auto& adapter = engine.AddModule(std::make_unique<engine::SceneRenderAdapter>(renderer, contentRoot));
    // RunWindowApp calls this before it loads the scene, so the adapter has its models by then.
    adapter.LoadModels(engine::ModelLibrary::FindCache(contentRoot));
}

// The game's saved-data facade must not outlive the store it is bound to.
struct PreferenceBinding {
    explicit PreferenceBinding(engine::KeyValueStore& store) {
        game::PreferenceManager::Bind(&store);
        game::GameSettings::Bind(&store);
    }
    ~PreferenceBinding() {
        game::PreferenceManager::Bind(nullptr);
        game::GameSettings::Bind(nullptr);
    }
    // A copy would unbind the store in its destructor while the first binding was still in use, so
    // copying is ruled out.
    PreferenceBinding(const PreferenceBinding&) = delete;
    PreferenceBinding& operator=(const PreferenceBinding&) = delete;
};

// A scene named in the options is returned unchecked, and LoadScene then decides whether it
// exists. An empty result means there is neither a name nor a listed scene, which the caller must
// treat as a failure.
std::string StartScene(const WindowAppOptions& options, const engine::Runtime& runtime) {
    if (!options.scene.empty()) {
        return options.scene;
    }
    const std::vector<std::string> list = runtime.SceneList();
    return list.empty() ? std::string() : list.front();
}

// The drawable size in pixels is the screen size for cameras, the UI and game code.
void SyncScreen(engine::Engine& engine, glm::ivec2 drawable) {
    // A size without area is ignored, so the last usable one stays: 1280x720 followed by 0x0
    // leaves 1280x720 in place.
    if (drawable.x <= 0 || drawable.y <= 0) {
        return;
    }
    engine.screen().width = drawable.x;
    engine.screen().height = drawable.y;
    // The UI is told the size separately from the engine's screen, so the two have to change
    // together. An engine without a UI module is accepted.
    if (auto* ui = engine.GetModule<engine::UiSystem>()) {
        ui->SetScreenSize(drawable.x, drawable.y);
    }
}

// The log lines since the last frame, for the input script's "on" triggers.
class RecentLogLines {
public:
    // The sink holds this object's address. That is why the destructor removes it and why the
    // class cannot be copied.
    RecentLogLines() : sink_(engine::Log::AddSink([this](const engine::LogLine& line) { lines_.push_back(line.text); })) {}
    ~RecentLogLines() { engine::Log::RemoveSink(sink_); }
    RecentLogLines(const RecentLogLines&) = delete;
    RecentLogLines& operator=(const RecentLogLines&) = delete;

    // Swapping with an empty vector hands the lines over without copying their text and leaves the
    // buffer empty, so a line is delivered once. With nothing logged since the last call the
    // result is empty.
    std::vector<std::string> Take() {
        std::vector<std::string> taken;
        taken.swap(lines_);
        return taken;
    }

private:
    // Declared before sink_, so the vector is already constructed when the sink is registered and
    // the first line can arrive.
    std::vector<std::string> lines_;
    int sink_;
};

// What the game runs on, first in the log: enough to tell one player's machine from another's.
void LogStartup(const engine::Window& window, engine::AudioSystem& audio, const engine::Localization& localization,
                engine::Runtime& runtime, const std::string& logPath) {
    std::string locales;
    // The separator depends on whether something was added before, so "en" and "de" become "en,
    // de" with no comma at either end.
    for (const std::string& locale : engine::Localization::SystemLocales()) locales += (locales.empty() ? "" : ", ") + locale;
    engine::Log::Info("video: SDL " + window.VideoDriver() + ", " + window.GlDescription());
    engine::Log::Info("audio: " + audio.backend().Description());
    engine::Log::Info("locale: " + (locales.empty() ? std::string("(none)") : locales) + "; language " + localization.Language());
    engine::Log::Info("content: " + runtime.contentRoot());
    engine::Log::Info("saved data: " + runtime.store().Path().string());
    engine::Log::Info("log file: " + logPath);
}

}  // namespace

// Failures during start-up return at once. After the loop has begun, a failure sets exitCode and
// leaves the loop instead, so that the engine's quit steps, the renderer's shutdown and the
// closing of the window still run.
int RunWindowApp(const WindowAppOptions& options) {
    const RunMode mode = ModeOf(options);
    // The log goes to standard error and to a size-capped file in the state folder.
    const engine::DataDirectoryInputs folders = engine::DataDirectoryInputs::FromEnvironment(options.dataDir);
    engine::LogFile logFile;
    const std::filesystem::path logPath = engine::ResolveStateDirectory(folders) / kLogFileName;
    // A log file that cannot be opened does not stop the run. The result is kept to choose the
    // warning below and the path shown by LogStartup.
    const bool logging = logFile.Open(logPath);
    engine::Log::Info(std::string("hushhouse ") + HH_VERSION);
    if (!logging) engine::Log::Warning("hushhouse: cannot write the log file " + logPath.string());

    engine::InputScriptParseResult script;
    if (!options.inputFile.empty()) {
        // Parsed before the window opens, so a bad script ends the run without a window appearing.
        // Without a script file the action list stays empty and the runner gets nothing to play.
        script = engine::InputScript::ParseFile(options.inputFile);
        if (!script.ok) {
            engine::Log::Error(script.error);
            return kWindowNoStart;
        }
    }

    engine::Window window;
    engine::WindowOptions windowOptions;
    windowOptions.width = options.width;
    windowOptions.height = options.height;
    windowOptions.fullscreen = options.fullscreen;
    // Measured and recorded runs must not wait for the display's refresh.
    windowOptions.vsync = mode == RunMode::Interactive;
    if (window.Open(windowOptions) != engine::WindowResult::Ok) {
        return kWindowNoStart;  // the window logged the one line saying what is missing
    }

    engine::Renderer renderer;
    engine::RendererOptions rendererOptions;
    // The window must be open first, because only then is it known whether its context is OpenGL
    // ES.
    rendererOptions.gles = window.IsGles();
    if (!renderer.Initialize(rendererOptions)) {
        return kWindowNoStart;
    }
    engine::ResolutionScale sceneScale(1.0f / 30.0f, 0.5f);
    // A share given in the options wins over the mode's default. Otherwise a screenshot is pinned
    // to full size, so a slow machine cannot change the picture, while interactive and bench runs
    // let the scale follow the frame time.
    if (options.renderScale > 0.0f) {
        sceneScale.Fix(options.renderScale);
    } else if (mode == RunMode::Screenshot) {
        sceneScale.Fix(1.0f);
    }
    renderer.SetSceneScale(sceneScale.scale());

    int exitCode = kWindowOk;
    {
        // The runtime (and the adapter's textures with it) goes before the renderer and the window.
        engine::RuntimeOptions runtimeOptions;
        runtimeOptions.contentRoot = options.contentRoot;
        runtimeOptions.dataDirOption = options.dataDir;
        runtimeOptions.seed = options.seed;
        runtimeOptions.audioBackend = engine::CreateAudioBackend();
        runtimeOptions.registerGameTypes = game::RegisterGameTypes;
        engine::Runtime runtime(std::move(runtimeOptions));
        // Declared after the runtime and therefore destroyed before it, which unbinds the facades
        // while the store still exists.
        const PreferenceBinding preferences(runtime.store());
        // The episode counts only together with a level; without one neither value is touched.
        // This has to come after the binding, since the level is stored through PreferenceManager,
        // and before the scene loads.
        if (options.level) {
            game::Constant::CurrEP = options.episode;
            game::Constant::CurrLevel = *options.level;
            game::PreferenceManager::setCurrentLevel(*options.level);
        }
        engine::Engine& engine = runtime.engine();
        if (!options.language.empty()) {
            const auto* localization = engine.GetModule<engine::Localization>();
            // The code is checked before SetLanguage stores it, so a mistyped language ends the
            // run without replacing the player's saved choice.
            if (!localization || !localization->FindLanguage(options.language)) {
                engine::Log::Error("hushhouse: --language: no language table '" + options.language + "' in content/lang");
                return kWindowNoStart;
            }
            game::GameSettings::SetLanguage(options.language);
        }
        engine.AddModule(std::make_unique<game::SettingsModule>());
        engine.AddModule(std::make_unique<game::FocusPause>());
        const auto answer = engine::PublisherServices::ParseRewardedAnswer(options.ads);
        if (!answer) {
            engine::Log::Error("hushhouse: --ads takes success, fail or nofill, got '" + options.ads + "'");
            return kWindowNoStart;
        }
        engine::PublisherServices& publisher = runtime.publisher();
        publisher.SetRewardedAnswer(*answer);
        // No fill answers at once; otherwise the advert plays for its length first.
        publisher.SetRewardedDelaySeconds(*answer == engine::RewardedAnswer::NoFill ? 0.0f : options.advertSeconds);
        LogStartup(window, *engine.GetModule<engine::AudioSystem>(), *engine.GetModule<engine::Localization>(),
                   runtime, logging ? logPath.string() : std::string("(none)"));
        // Set before the scene loads, so code that runs during loading already finds the real
        // drawable size.
        SyncScreen(engine, window.DrawableSize());
        AddWindowModules(engine, renderer, runtime.contentRoot());
        // The engine owns its modules, so these pointers are fetched once and used until the inner
        // block ends.
        auto* adapter = engine.GetModule<engine::SceneRenderAdapter>();
        auto* input = engine.GetModule<engine::InputSystem>();
        auto* audio = engine.GetModule<engine::AudioSystem>();
        if (input == nullptr || audio == nullptr) {
            engine::Log::Error("hushhouse: the runtime started without its input or sound module");
            return kWindowNoStart;
        }

        const std::string scene = StartScene(options, runtime);
        if (scene.empty()) {
            engine::Log::Error("hushhouse: no --scene given and content/scenes/build.json lists no scene");
            return kWindowFailed;
        }
        if (!runtime.LoadScene(scene)) {
            return kWindowFailed;
        }

        // Created after the scene has loaded, so lines logged during loading do not reach the
        // script's triggers.
        RecentLogLines recentLines;
        // The actions are moved out of the parse result, which is not read again after this.
        engine::InputScriptRunner inputRunner(engine, std::move(script.actions));
        InputFeed feed;
        const bool mayCapture = options.captureMouse && mode == RunMode::Interactive;
        // The window and the feed must agree: with only one of them switched, motion of a free
        // cursor would turn the view, or captured motion would move a pointer. The early return
        // lets the loop call this every frame while the window is told only about changes.
        const auto setCaptured = [&](bool captured) {
            if (captured == feed.MouseCaptured()) {
                return;
            }
            window.SetMouseCaptured(captured);
            feed.SetMouseCaptured(captured);
        };

        std::vector<engine::PlatformEvent> events;
        // Starts as true, so a focus event that arrives at start-up without an earlier loss is
        // ignored and does not reset the clocks.
        bool focused = true;
        // Kept apart from focused, because with the pause setting off the window can be unfocused
        // while frames go on.
        bool heldAway = false;  // paused while the window is away
        bool running = true;
        long long framesDone = 0;
        // Taken after loading, so the first measured step does not include the load time.
        Clock::time_point last = Clock::now();
        Clock::time_point nextFrame = last;
        Clock::time_point benchStart = last;
        // Bench totals after the warm-up: time in the engine's frame (game, physics, the frame
        // built for the renderer) and what the renderer drew.
        double benchEngineSeconds = 0.0;
        long long benchDrawCalls = 0, benchItems = 0, benchCameras = 0;
        double benchScale = 0.0;
        while (running) {
            events.clear();
            window.PollEvents(events);
            for (const engine::PlatformEvent& event : events) {
                switch (event.type) {
                    case engine::PlatformEvent::Type::QuitRequested:
                        // The rest of this batch of events is still handled; the check after the
                        // loop over events then ends the run before another frame.
                        running = false;
                        break;
                    case engine::PlatformEvent::Type::Resized:
                        SyncScreen(engine, event.size);
                        break;
                    case engine::PlatformEvent::Type::FocusLost:
                        // Recorded runs keep going: a virtual display may move focus at will.
                        if (mode != RunMode::Interactive || !focused) {
                            break;
                        }
                        focused = false;
                        // Releases that happen while another window has the focus may not arrive
                        // here, so a key held at this moment would otherwise stay down.
                        input->ReleaseAll();
                        // The mouse is freed here because the capture check after each frame is
                        // not reached while the game is held.
                        setCaptured(false);
                        if (game::GameSettings::IsOn(game::GameSettings::kPauseWhenUnfocused)) {
                            engine.Pause();  // saved data commits, sound holds, the pause screen opens
                            heldAway = true;
                        } else {
                            (void)runtime.store().Save();  // the game plays on behind other windows
                        }
                        break;
                    case engine::PlatformEvent::Type::FocusGained:
                        if (focused) {
                            break;
                        }
                        focused = true;
                        // Only the sound is resumed here; this loop does not close the pause
                        // screen that opened when the focus was lost.
                        if (heldAway) {
                            audio->Resume();
                            heldAway = false;
                        }
                        // The time away is no frame time.
                        last = Clock::now();
                        nextFrame = last;
                        break;
                    default:
                        feed.Feed(event, *input);
                        break;
                }
            }
            if (!running) {
                break;
            }
            // While held, the loop only looks for events, about 20 times a second with a wait of
            // 50 ms. No frame, script step or drawing happens until the focus returns or the
            // window closes.
            if (heldAway) {
                std::this_thread::sleep_for(kUnfocusedPoll);
                continue;
            }

            const Clock::time_point now = Clock::now();
            float realSeconds = static_cast<float>(Seconds(now - last).count());
            // A fixed step replaces the measured one, so the game time reached at a given frame
            // does not depend on the machine's speed. A bench without a step keeps the measured
            // time.
            if (mode == RunMode::Screenshot) {
                realSeconds = kScreenshotFrameSeconds;
            } else if (mode == RunMode::Bench && options.benchStep > 0.0f) {
                realSeconds = options.benchStep;
            }
            last = now;
            // Runs before the engine's frame, so input made by the script is there for that same
            // frame. The log lines passed in are those written since the previous call.
            inputRunner.BeforeFrame(engine.time().UnscaledNow(), realSeconds, recentLines.Take());
            if (inputRunner.Failed()) {
                exitCode = kWindowNoStart;  // the runner logged the script line and what went wrong
                break;
            }
            // The engine clamps long frames to a third of a second.
            const Clock::time_point frameStart = Clock::now();
            engine.Frame(realSeconds);
            // framesDone still counts the finished frames here, so index 30 is the first one
            // measured. With 100 bench frames the indices 30 to 129 are added, which is exactly
            // 100 samples.
            if (mode == RunMode::Bench && framesDone >= kBenchWarmupFrames) {
                benchEngineSeconds += Seconds(Clock::now() - frameStart).count();
            }
            SyncScreen(engine, window.DrawableSize());
            // Decided after the engine's frame, so a pause or popup that opened during it frees
            // the mouse at once.
            setCaptured(mayCapture && focused && game::MouseLook::Wanted(engine));
            if (const auto left = publisher.SecondsUntilNextRewardedAnswer();
                left && publisher.rewardedAnswer() != engine::RewardedAnswer::NoFill) {
                // The overlay is added to a copy, so the adapter's own frame stays without it. An
                // answer of no fill has no delay to show and takes the other branch.
                engine::RenderFrame withAdvert = adapter->frame();
                AddAdvertOverlay(withAdvert, window.DrawableSize(), *left, engine.GetModule<engine::Localization>());
                renderer.Render(withAdvert, window.DrawableSize());
            } else {
                renderer.Render(adapter->frame(), window.DrawableSize());
            }
            ++framesDone;

            // framesDone has just been raised, so a count of 1 writes the first frame. The picture
            // is taken before the swap, because OpenGL does not promise the back buffer's contents
            // afterwards.
            if (mode == RunMode::Screenshot && framesDone >= options.frames) {
                if (!renderer.WriteScreenshot(options.screenshot, window.DrawableSize())) {
                    exitCode = kWindowFailed;
                }
                break;
            }
            window.SwapBuffers();
            // The frame's work (without the wait for the frame-rate cap) sets the next one's scale.
            renderer.SetSceneScale(sceneScale.Update(static_cast<float>(Seconds(Clock::now() - frameStart).count())));
            if (engine.QuitRequested()) {
                break;
            }

            if (mode == RunMode::Bench) {
                // The clock starts once the last warm-up frame has been swapped, so the measured
                // time spans exactly benchFrames frames.
                if (framesDone == kBenchWarmupFrames) {
                    benchStart = Clock::now();
                } else if (framesDone > kBenchWarmupFrames) {
                    benchDrawCalls += renderer.LastStats().drawCalls;
                    benchItems += renderer.LastStats().itemsDrawn;
                    benchCameras += static_cast<long long>(adapter->frame().cameras.size());
                    benchScale += renderer.SceneScale();
                }
                if (framesDone == kBenchWarmupFrames + options.benchFrames) {
                    const double seconds = Seconds(Clock::now() - benchStart).count();
                    const glm::ivec2 size = window.DrawableSize();
                    const double n = static_cast<double>(options.benchFrames);
                    // Frames per second and milliseconds per frame come from the same two numbers:
                    // 300 frames in 2.5 s give 120 fps and 8.33 ms.
                    std::printf("hushhouse bench: scene %s at %dx%d, %s: %lld frames in %.3f s = %.1f fps (%.2f ms per frame)\n",
                                scene.c_str(), size.x, size.y, window.GlDescription().c_str(), options.benchFrames,
                                seconds, n / seconds, 1000.0 * seconds / n);
                    std::printf("hushhouse bench: per frame %.2f ms in the engine's frame, %.1f cameras, %.0f draw calls, %.0f meshes drawn, "
                                "scene drawn at %.0f%% of the window's size (%s)\n",
                                1000.0 * benchEngineSeconds / n, benchCameras / n, benchDrawCalls / n, benchItems / n,
                                100.0 * benchScale / n, sceneScale.fixed() ? "fixed" : "following the frame time");
                    std::fflush(stdout);
                    break;
                }
                // Skips the frame-rate cap below, so a bench is not slowed by it.
                continue;
            }
            if (mode == RunMode::Interactive) {
                // Never faster than the player's frame-rate cap (0: the display's rate, through the
                // swap interval); a late frame does not make the next ones hurry.
                const int target = game::GameSettings::Get(game::GameSettings::kFrameRateCap);
                if (target > 0) {
                    // The deadline advances from the previous deadline and not from the present,
                    // so small oversleeps do not add up. At a cap of 60 the deadlines lie 16.67 ms
                    // apart, and a frame that took 10 ms sleeps for about 6.67 ms.
                    nextFrame += std::chrono::duration_cast<Clock::duration>(Seconds(1.0 / target));
                    const Clock::time_point after = Clock::now();
                    if (nextFrame > after) {
                        std::this_thread::sleep_until(nextFrame);
                    } else {
                        nextFrame = after;
                    }
                }
            }
        }
        // Quit steps run and saved data commits.
        engine.Quit();
    }
    // Comes after the inner block, when the runtime and its textures are gone, and before the
    // window closes, because the renderer still needs the window's context to release its objects.
    renderer.Shutdown();
    window.Close();
    return exitCode;
}

}  // namespace hushhouse
