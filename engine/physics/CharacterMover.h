#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

// Collide-and-slide for an upright capsule, written against three world queries so that it
// holds no physics-library state. Positions are capsule centres. The queries see only what
// the capsule may collide with (solid colliders that are not its own).
//
// One move: push out of anything that moved into the capsule, lift by the step offset when
// walking from the ground, slide sideways (steep surfaces act as walls), then come down by the
// lift plus the requested fall. Landing on a steep surface after a lift undoes the lift, so
// steps are climbed but steep slopes are not.
class CharacterMover {
public:
    struct Settings {
        float stepOffset = 0.3f;
        float slopeLimitDegrees = 45.0f;
        float skinWidth = 0.08f;
    };

    struct SweepHit {
        float distance = 0.0f;    // how far the centre may travel before touching
        glm::vec3 normal{0.0f};   // contact normal, pointing toward the capsule
        glm::vec3 point{0.0f};    // contact point
        ColliderId collider;
    };

    struct Penetration {
        float depth = 0.0f;       // how far the skin-inflated capsule is inside
        glm::vec3 normal{0.0f};   // direction that pushes the capsule out
        ColliderId collider;
    };

    struct Queries {
        // Sweeps the skin-inflated capsule from `from` by `delta`; the nearest blocking hit.
        std::function<std::optional<SweepHit>(const glm::vec3& from, const glm::vec3& delta)> sweep;
        // Everything the skin-inflated capsule centred at `at` is inside of.
        std::function<void(const glm::vec3& at, std::vector<Penetration>& out)> penetrations;
        // Normal of the first surface a ray straight down from `from` meets within `length`.
        std::function<std::optional<glm::vec3>(const glm::vec3& from, float length)> surfaceBelow;
    };

    struct Result {
        glm::vec3 centre{0.0f};
        bool grounded = false;
        bool hitSides = false;
        bool hitAbove = false;
        bool hitBelow = false;
        std::vector<ColliderId> touched;  // every collider bumped, in the order met
    };

    explicit CharacterMover(const Settings& settings);

    [[nodiscard]] const Settings& GetSettings() const { return settings_; }
    void SetSettings(const Settings& settings);

    // Moves a capsule centred at `centre` by `displacement`. `footDepth` is how far below the
    // centre the skin-inflated capsule ends. `wasGrounded` (the previous move's result) allows
    // the step lift.
    [[nodiscard]] Result Move(const glm::vec3& centre, float footDepth, const glm::vec3& displacement,
                              bool wasGrounded, const Queries& queries) const;

private:
    struct Attempt;

    void Depenetrate(glm::vec3& centre, const Queries& queries, Result& result) const;
    void RunPhases(glm::vec3 centre, const glm::vec3& displacement, float lift, const Queries& queries,
                   Attempt& attempt) const;
    void SlideSideways(glm::vec3& centre, const glm::vec3& motion, const Queries& queries, Attempt& attempt) const;
    void ComeDown(glm::vec3& centre, float distance, const Queries& queries, Attempt& attempt) const;
    [[nodiscard]] bool IsWalkable(const SweepHit& hit, const glm::vec3& centre, const Queries& queries) const;

    Settings settings_;
    float minWalkableNormalY_ = 0.0f;
};

}  // namespace engine
