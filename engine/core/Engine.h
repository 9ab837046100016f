#pragma once

#include "engine/core/EngineModule.h"
#include "engine/core/FrameTimer.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Screen.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeKey.h"

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace engine {

// Builds a scene by name into the (emptied) scene; returns false after logging why.
using SceneBuilder = std::function<bool(const std::string& sceneName, Scene& scene)>;

// Owns the clock, the scheduler, the live scene and the modules, and runs the frame:
//  (a) queued starts  (b) physics steps  (c) input  (d) updates, then tweens
//  (e) due delayed calls and waits  (f) agents and animators  (g) late updates
//  (h) destructions  (i) UI layout  (j) render  (k) GUI  (l) end-of-frame waits  (m) scene load
class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    [[nodiscard]] Time& time() { return time_; }
    [[nodiscard]] const Time& time() const { return time_; }
    [[nodiscard]] Scheduler& scheduler() { return scheduler_; }
    [[nodiscard]] Scene& scene() { return *scene_; }
    [[nodiscard]] Screen& screen() { return screen_; }
    [[nodiscard]] const Screen& screen() const { return screen_; }

    template <class M>
    M& AddModule(std::unique_ptr<M> module) {
        M& ref = *module;
        modules_.push_back({std::type_index(typeid(M)), std::move(module)});
        ref.OnAdded(*this);
        return ref;
    }
    template <class M>
    [[nodiscard]] M* GetModule() const {
        // Modules are never removed and new ones go last, so a found module stays the answer.
        const std::size_t key = TypeKeyOf<M>();
        if (key < moduleCache_.size() && moduleCache_[key]) return static_cast<M*>(moduleCache_[key]);
        for (const auto& entry : modules_)
            if (auto* typed = dynamic_cast<M*>(entry.module.get())) {
                if (key >= moduleCache_.size()) moduleCache_.resize(key + 1, nullptr);
                moduleCache_[key] = typed;
                return typed;
            }
        return nullptr;
    }

    void SetSceneBuilder(SceneBuilder builder) { sceneBuilder_ = std::move(builder); }
    // Requests a scene by name; carried out at the end of the current frame (or at once when no
    // frame is running).
    void LoadScene(const std::string& sceneName);
    [[nodiscard]] bool SceneLoadPending() const { return !pendingScene_.empty(); }
    // The build's scene list (names in build order), for loads by position.
    void SetSceneList(std::vector<std::string> names) { sceneList_ = std::move(names); }
    [[nodiscard]] const std::vector<std::string>& sceneList() const { return sceneList_; }
    // Requests the scene at INDEX of the scene list, as LoadScene does; false (logged) when the
    // list has no such position.
    bool LoadSceneAt(int index);
    // Builds a scene now, outside the frame (start-up). False when the builder failed.
    bool LoadSceneNow(const std::string& sceneName);

    // One frame of `realSeconds` of wall time.
    void Frame(float realSeconds);
    [[nodiscard]] bool InFrame() const { return inFrame_; }

    void Pause();  // focus loss / sent to background: modules commit saved data
    void Quit();   // quit steps, then disable and destroy of everything, then modules' quit
    void RequestQuit() { quitRequested_ = true; }
    [[nodiscard]] bool QuitRequested() const { return quitRequested_; }

    // Times every module hook and scene pass of the following frames (null stops timing).
    void SetFrameTimer(FrameTimer* timer) { timer_ = timer; }

private:
    struct ModuleEntry {
        std::type_index type;
        std::unique_ptr<EngineModule> module;
    };
    template <class F>
    void ForModules(F&& f) {
        if (timer_) {
            for (auto& entry : modules_) Timed(entry.module.get(), [&] { f(*entry.module); });
            return;
        }
        for (auto& entry : modules_) f(*entry.module);
    }
    // A scene pass (module null) or one module hook, timed when a frame timer is set.
    template <class F>
    void Timed(const EngineModule* module, F&& f);
    void DoSceneLoad(const std::string& sceneName);

    Time time_;
    Screen screen_;
    Scheduler scheduler_;
    std::vector<ModuleEntry> modules_;
    mutable std::vector<void*> moduleCache_;  // by TypeKeyOf<M>: the module GetModule<M> found
    std::unique_ptr<Scene> scene_;
    SceneBuilder sceneBuilder_;
    std::string pendingScene_;
    std::vector<std::string> sceneList_;
    FrameTimer* timer_ = nullptr;
    bool inFrame_ = false;
    bool quitRequested_ = false;
    bool quit_ = false;
};

template <class F>
void Engine::Timed(const EngineModule* module, F&& f) {
    if (!timer_) {
        f();
        return;
    }
    const auto begin = std::chrono::steady_clock::now();
    f();
    const auto end = std::chrono::steady_clock::now();
    timer_->Add(module, std::chrono::duration_cast<std::chrono::nanoseconds>(end - begin).count());
}

}  // namespace engine
