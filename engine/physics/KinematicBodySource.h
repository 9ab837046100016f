#pragma once

namespace engine {

// Marks a component type whose object moves by its own means (a navigation agent, for instance)
// and must count as a kinematic body for contacts. A component deriving from both Component and
// this interface makes its object a kinematic body: the colliders on that object and on its
// descendants without a nearer body belong to it, so they pair with static trigger zones, and
// the body follows the object's transform at every physics step.
class KinematicBodySource {
public:
    virtual ~KinematicBodySource();
};

}  // namespace engine
