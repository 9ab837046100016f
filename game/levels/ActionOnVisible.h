#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A piece that acts when the player first looks at it: each time the object's renderer becomes
// visible to a camera, `target` is shown at the end of the frame (with shouldEnableTarget), then
// PerformAction runs. Members give PerformAction its action; the base does nothing more.
class ActionOnVisible : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ActionOnVisible>& type);

    bool shouldEnableTarget = false;
    engine::Handle<engine::GameObject> target;

    void OnBecameVisible() override;

    virtual void PerformAction() {}

private:
    engine::Task ShowTargetAtEndOfFrame();
};

}  // namespace game
