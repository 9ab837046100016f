#pragma once

#include "game/levels/ActionOnVisible.h"

#include "engine/core/Task.h"

namespace game {

// The looking step of the first level, on a sign the player must turn to see: once it comes
// into view, the base shows `target` (the toolbox) at the end of the frame, the instruction bar
// moves on, the rotate-end / collection-start events go out and the player stops moving and
// looking; at the end of the frame the step's grandparent (the look step) switches off.
class RotationTutorial final : public ActionOnVisible {
public:
    static void Reflect(engine::TypeBuilder<RotationTutorial>& type);

    void PerformAction() override;

private:
    engine::Task SwitchStepOffAtEndOfFrame();
};

}  // namespace game
