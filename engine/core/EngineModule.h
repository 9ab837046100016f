#pragma once

namespace engine {

class Engine;

// A service that takes part in the frame (physics, navigation, tweens, audio, UI, input,
// rendering). Modules run in the order they were added, in each phase.
class EngineModule {
public:
    virtual ~EngineModule() = default;

    virtual void OnAdded(Engine& engine) {}
    // (b) once per physics step, after the components' FixedUpdate.
    virtual void OnFixedStep(float stepSeconds) {}
    // (c) input sampling, UI pointer events, taps.
    virtual void OnInput() {}
    // (d) after the frame updates: tweens.
    virtual void OnAfterUpdate() {}
    // (f) agents and animators write transforms.
    virtual void OnAnimate() {}
    // (i) UI layout pass.
    virtual void OnLayout() {}
    // (j) rendering and became-visible notifications.
    virtual void OnRender() {}
    // (k) after the components' GUI pass.
    virtual void OnGui() {}
    // Scene replacement: before the old scene's objects go, and after the new one is built.
    virtual void OnSceneUnloading() {}
    virtual void OnSceneLoaded() {}
    // Pause / focus loss (saved data commits) and quit.
    virtual void OnPause() {}
    virtual void OnQuit() {}
};

}  // namespace engine
