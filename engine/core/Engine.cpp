/*
 * Runs each frame as scene passes interleaved with module hooks, and replaces or shuts down the
 * scene around them. A load requested while Frame runs waits in pendingScene_ until the last pass
 * is over, so objects are not torn down under a running pass; otherwise it happens at once. Once
 * quit_ is set, Frame does nothing.
 */
#include "engine/core/Engine.h"

#include "engine/core/Log.h"

namespace engine {

Engine::Engine() : scheduler_(time_), scene_(std::make_unique<Scene>(*this)) {}

Engine::~Engine() {
    // Destroy steps still run for whatever is alive; modules outlive the scene's components.
    if (!quit_) scene_->Shutdown();
    // Reset by hand, since members declared after scene_ would otherwise be destroyed before it.
    scene_.reset();
}

void Engine::LoadScene(const std::string& sceneName) {
    if (!inFrame_) {
        DoSceneLoad(sceneName);
        return;
    }
    // A later request in the same frame replaces this one.
    pendingScene_ = sceneName;
}

bool Engine::LoadSceneAt(int index) {
    // With 3 scenes, 0 to 2 pass and 3 is refused.
    if (index < 0 || index >= static_cast<int>(sceneList_.size())) {
        Log::Error("engine: no scene at position " + std::to_string(index) + " of the scene list (" +
                   std::to_string(sceneList_.size()) + " scenes)");
        return false;
    }
    LoadScene(sceneList_[static_cast<std::size_t>(index)]);
    return true;
}

// The old scene is gone before the builder runs, so a failed build does not bring it back, and
// modules still get OnSceneLoaded.
bool Engine::LoadSceneNow(const std::string& sceneName) {
    ForModules([](EngineModule& m) { m.OnSceneUnloading(); });
    scene_->UnloadAllButSurvivors();
    scene_->SetName(sceneName);
    bool ok = true;
    if (!sceneBuilder_) {
        Log::Error("engine: no scene builder to load scene '" + sceneName + "'");
        ok = false;
    } else {
        ok = sceneBuilder_(sceneName, *scene_);
    }
    ForModules([](EngineModule& m) { m.OnSceneLoaded(); });
    return ok;
}

void Engine::DoSceneLoad(const std::string& sceneName) { LoadSceneNow(sceneName); }

void Engine::Frame(float realSeconds) {
    if (quit_) return;
    inFrame_ = true;
    time_.BeginFrame(realSeconds);

    Timed(nullptr, [this] { scene_->RunStartQueue(); });

    const int steps = time_.TakeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        time_.SetInFixedStep(true);
        Timed(nullptr, [this] { scene_->RunFixedUpdate(); });
        ForModules([](EngineModule& m) { m.OnFixedStep(Time::kFixedStep); });
        time_.SetInFixedStep(false);
    }

    ForModules([](EngineModule& m) { m.OnInput(); });
    Timed(nullptr, [this] { scene_->RunUpdate(); });
    ForModules([](EngineModule& m) { m.OnAfterUpdate(); });
    Timed(nullptr, [this] { scheduler_.RunTimerPass(); });
    ForModules([](EngineModule& m) { m.OnAnimate(); });
    Timed(nullptr, [this] {
        scene_->RunLateUpdate();
        scene_->ProcessDestroys();
    });
    ForModules([](EngineModule& m) { m.OnLayout(); });
    ForModules([](EngineModule& m) { m.OnRender(); });
    Timed(nullptr, [this] { scene_->RunGUI(); });
    ForModules([](EngineModule& m) { m.OnGui(); });
    Timed(nullptr, [this] { scheduler_.RunEndOfFrame(); });
    inFrame_ = false;

    if (!pendingScene_.empty()) {
        std::string next;
        // Emptied before loading, so the request is not repeated next frame.
        next.swap(pendingScene_);
        DoSceneLoad(next);
    }
}

void Engine::Pause() {
    ForModules([](EngineModule& m) { m.OnPause(); });
}

void Engine::Quit() {
    if (quit_) return;
    // Set first, so a Quit called from a shutdown hook returns at once and the destructor skips a
    // second Shutdown.
    quit_ = true;
    scene_->Shutdown();
    ForModules([](EngineModule& m) { m.OnQuit(); });
}

}  // namespace engine
