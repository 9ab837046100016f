#include "engine/physics/CharacterMover.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr int kMaxSlideIterations = 4;
constexpr int kMaxDepenetrationIterations = 4;
constexpr float kMinMove = 1e-6f;
// A slide leaves the contact plane by this much. A sweep that starts touching reports a hit at
// distance zero for any motion with a component toward the surface, and a motion projected onto
// the plane carries such a component from rounding alone (about a micrometre at house
// coordinates), so a slide exactly along the plane can stop at a corner for good.
constexpr float kSlideClearance = 1e-4f;
// Where the walkable-surface probe looks: this far past the contact point, from this high.
constexpr float kProbeInset = 0.02f;
constexpr float kProbeHeight = 0.05f;

void AddTouched(std::vector<ColliderId>& touched, ColliderId collider) {
    if (std::find(touched.begin(), touched.end(), collider) == touched.end()) {
        touched.push_back(collider);
    }
}

// The rest of a motion after a contact with unit normal `normal`: its share along the contact
// plane, lifted off the plane by the slide clearance.
glm::vec3 AlongPlane(const glm::vec3& rest, const glm::vec3& normal) {
    return rest - normal * glm::dot(rest, normal) + normal * kSlideClearance;
}

}  // namespace

struct CharacterMover::Attempt {
    glm::vec3 centre{0.0f};
    float lifted = 0.0f;
    bool grounded = false;
    glm::vec3 groundPoint{0.0f};
    bool landedSteep = false;
    bool hitSides = false;
    bool hitAbove = false;
    bool hitBelow = false;
    std::vector<ColliderId> touched;
};

CharacterMover::CharacterMover(const Settings& settings) {
    SetSettings(settings);
}

void CharacterMover::SetSettings(const Settings& settings) {
    settings_ = settings;
    settings_.stepOffset = std::max(0.0f, settings.stepOffset);
    settings_.skinWidth = std::max(0.0f, settings.skinWidth);
    settings_.slopeLimitDegrees = std::clamp(settings.slopeLimitDegrees, 0.0f, 90.0f);
    // A tiny allowance so that a slope exactly at the limit still counts as walkable.
    minWalkableNormalY_ = std::cos(glm::radians(settings_.slopeLimitDegrees)) - 1e-4f;
}

CharacterMover::Result CharacterMover::Move(const glm::vec3& centre, float footDepth, const glm::vec3& displacement,
                                            bool wasGrounded, const Queries& queries) const {
    Result result;
    glm::vec3 start = centre;
    Depenetrate(start, queries, result);

    const glm::vec3 horizontal(displacement.x, 0.0f, displacement.z);
    const bool tryStep = wasGrounded && settings_.stepOffset > 0.0f && glm::length(horizontal) > kMinMove;
    Attempt attempt;
    RunPhases(start, displacement, tryStep ? settings_.stepOffset : 0.0f, queries, attempt);
    const float stepTop = start.y - footDepth + settings_.stepOffset + 1e-3f;
    const bool tooHigh = attempt.grounded && attempt.groundPoint.y > stepTop;
    if (attempt.lifted > 0.0f && (attempt.landedSteep || tooHigh)) {
        // The lift carried the capsule onto something too steep to stand on (a slope, not a
        // step) or onto an edge higher than a step: walk the move again without lifting.
        Attempt flat;
        RunPhases(start, displacement, 0.0f, queries, flat);
        attempt = std::move(flat);
    } else if (attempt.lifted > 0.0f) {
        // Lifted, the capsule may meet what it passes under unlifted (a doorway's lintel): when
        // the lifted walk fell short, take the unlifted one if it gets further.
        const auto progress = [&start](const glm::vec3& end) { return glm::length(glm::vec2(end.x - start.x, end.z - start.z)); };
        const float wanted = glm::length(horizontal);
        const float liftedProgress = progress(attempt.centre);
        if (liftedProgress < 0.9f * wanted) {
            Attempt flat;
            RunPhases(start, displacement, 0.0f, queries, flat);
            if (progress(flat.centre) > liftedProgress + 1e-4f) attempt = std::move(flat);
        }
    }

    result.centre = attempt.centre;
    result.grounded = attempt.grounded;
    result.hitSides = attempt.hitSides;
    result.hitAbove = attempt.hitAbove;
    result.hitBelow = attempt.hitBelow;
    for (ColliderId collider : attempt.touched) {
        AddTouched(result.touched, collider);
    }
    return result;
}

void CharacterMover::Depenetrate(glm::vec3& centre, const Queries& queries, Result& result) const {
    // Sweeps keep the skin clear, so only something that moved into the capsule (a door, a
    // teleport into a wall) gets this deep; shallower contacts are the resting skin itself.
    const float tolerance = std::max(0.25f * settings_.skinWidth, 1e-4f);
    std::vector<Penetration> found;
    for (int i = 0; i < kMaxDepenetrationIterations; ++i) {
        found.clear();
        queries.penetrations(centre, found);
        const auto deepest = std::max_element(found.begin(), found.end(),
            [](const Penetration& a, const Penetration& b) { return a.depth < b.depth; });
        if (deepest == found.end() || deepest->depth <= tolerance) {
            return;
        }
        centre += deepest->normal * deepest->depth;
        AddTouched(result.touched, deepest->collider);
    }
}

void CharacterMover::RunPhases(glm::vec3 centre, const glm::vec3& displacement, float lift,
                               const Queries& queries, Attempt& attempt) const {
    const float up = std::max(displacement.y, 0.0f);
    const float down = std::max(-displacement.y, 0.0f);
    const float startY = centre.y;

    const float rise = up + lift;
    if (rise > kMinMove) {
        const glm::vec3 delta(0.0f, rise, 0.0f);
        if (auto hit = queries.sweep(centre, delta)) {
            centre.y += hit->distance;
            attempt.hitAbove = true;
            AddTouched(attempt.touched, hit->collider);
        } else {
            centre.y += rise;
        }
    }
    attempt.lifted = std::clamp(centre.y - startY - up, 0.0f, lift);

    SlideSideways(centre, glm::vec3(displacement.x, 0.0f, displacement.z), queries, attempt);
    ComeDown(centre, down + attempt.lifted, queries, attempt);
    attempt.centre = centre;
}

void CharacterMover::SlideSideways(glm::vec3& centre, const glm::vec3& motion, const Queries& queries,
                                   Attempt& attempt) const {
    glm::vec3 remaining = motion;
    for (int i = 0; i < kMaxSlideIterations; ++i) {
        const float length = glm::length(remaining);
        if (length <= kMinMove) {
            return;
        }
        const auto hit = queries.sweep(centre, remaining);
        if (!hit) {
            centre += remaining;
            return;
        }
        attempt.hitSides = true;
        AddTouched(attempt.touched, hit->collider);
        const glm::vec3 direction = remaining / length;
        centre += direction * hit->distance;

        glm::vec3 normal = hit->normal;
        if (normal.y < minWalkableNormalY_) {
            // Too steep to walk up (or a ceiling): it blocks like a vertical wall, so the slide
            // neither climbs it nor pushes the capsule down.
            normal.y = 0.0f;
            if (glm::length(normal) < 1e-4f) {
                return;
            }
            normal = glm::normalize(normal);
        }
        const glm::vec3 rest = direction * (length - hit->distance);
        remaining = AlongPlane(rest, normal);
        if (glm::dot(remaining, motion) <= 0.0f) {
            return;  // wedged in a corner: sliding on would turn back
        }
    }
}

void CharacterMover::ComeDown(glm::vec3& centre, float distance, const Queries& queries, Attempt& attempt) const {
    glm::vec3 remaining(0.0f, -distance, 0.0f);
    for (int i = 0; i < kMaxSlideIterations; ++i) {
        const float length = glm::length(remaining);
        if (length <= kMinMove) {
            return;
        }
        const auto hit = queries.sweep(centre, remaining);
        if (!hit) {
            centre += remaining;
            return;
        }
        AddTouched(attempt.touched, hit->collider);
        const glm::vec3 direction = remaining / length;
        centre += direction * hit->distance;
        if (hit->normal.y > 0.0f) {
            attempt.hitBelow = true;
        }
        if (IsWalkable(*hit, centre, queries)) {
            attempt.grounded = true;
            attempt.groundPoint = hit->point;
            attempt.landedSteep = false;
            return;
        }
        // Too steep to stand on: slide down along it.
        attempt.landedSteep = true;
        const glm::vec3 rest = direction * (length - hit->distance);
        remaining = AlongPlane(rest, hit->normal);
        if (remaining.y >= -kMinMove) {
            return;
        }
    }
}

bool CharacterMover::IsWalkable(const SweepHit& hit, const glm::vec3& centre, const Queries& queries) const {
    if (hit.normal.y >= minWalkableNormalY_) {
        return true;
    }
    if (hit.normal.y <= 0.0f) {
        return false;
    }
    // On an edge or a corner the contact normal leans although the surface may be flat (a stair
    // nosing): judge by the surface just past the contact point, away from the capsule axis.
    glm::vec3 outward(hit.point.x - centre.x, 0.0f, hit.point.z - centre.z);
    if (glm::length(outward) < 1e-4f) {
        return false;
    }
    outward = glm::normalize(outward) * kProbeInset;
    const glm::vec3 from = hit.point + outward + glm::vec3(0.0f, kProbeHeight, 0.0f);
    const auto surface = queries.surfaceBelow(from, 2.0f * kProbeHeight);
    return surface && surface->y >= minWalkableNormalY_;
}

}  // namespace engine
