#pragma once

#include "engine/core/EngineModule.h"
#include "engine/tween/TweenHandle.h"
#include "engine/tween/TweenState.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Engine;
class GameObject;

// Runs every tween, after the frame updates (OnAfterUpdate), in creation order.
//
// A new tween starts at the first pass after its creation, or once its delay has passed; then it
// reads its start value (and the destination object's position for MoveToObject) and checks for
// conflicts: a running tween of the same kind on the same object is stopped where it stands,
// unless the two are identical in every argument, in which case the newcomer is dropped. Tweens
// waiting for their delay conflict with nothing. Value tweens never conflict.
//
// Each pass advances a tween by the scaled frame time, or the real one when it ignores the time
// scale; time left over from the delay counts in the pass where it starts. A tween whose target
// is inactive in hierarchy does not advance (its delay neither) and continues when shown; a
// destroyed target ends its tweens silently. Tweens belong to their target: they outlive the
// component that started them and end with their target (scene unload included). The last write
// is exactly the end value: the target (the start value for ping-pong loops and shakes).
class TweenSystem final : public EngineModule {
public:
    TweenSystem();
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    void OnAdded(Engine& engine) override;
    void OnAfterUpdate() override;
    void OnSceneLoaded() override;

    // Queues a tween on `target`; `onValue` receives the value of a TweenOp::Value tween.
    TweenHandle Add(GameObject& target, const TweenSettings& settings, std::function<void(float)> onValue = {});
    // Ends every tween of `target` where it stands, without completion calls.
    void Kill(const GameObject& target);
    // Tweens of `target` waiting for their delay or running.
    [[nodiscard]] int CountFor(const GameObject& target) const;
    [[nodiscard]] std::size_t Count() const;

    // One pass with these frame times (OnAfterUpdate passes the engine clock's).
    void Advance(float scaledSeconds, float unscaledSeconds);

private:
    void Start(TweenState& tween, GameObject& target);
    void Step(TweenState& tween, GameObject& target);
    void WriteProgress(TweenState& tween, GameObject& target, float progress);
    void WriteEnd(TweenState& tween, GameObject& target, bool atStart);
    void DeliverCompletion(const TweenState& tween, GameObject& target);

    Engine* engine_ = nullptr;
    std::vector<std::shared_ptr<TweenState>> tweens_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
