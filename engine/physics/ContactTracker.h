#pragma once

#include "engine/physics/PhysicsTypes.h"

#include <algorithm>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {

// Remembers which collider pairs overlap (trigger pairs) or touch (solid pairs) and turns the
// changes into contact events. It knows nothing of shapes: the world reports what it measured.
//
// Solid contacts come from two sources: the step's own measurement (pairs with a dynamic body)
// and character moves (what the capsule bumped). A pair is in contact while either source
// reports it, so a character pushing on a dynamic box begins one contact, not two.
class ContactTracker {
public:
    // A new solid contact needs the gap closed to this distance; an existing one lasts while
    // the gap stays within kTouchKeepDistance, so resting bodies do not flicker in and out.
    static constexpr float kTouchBeginDistance = 0.005f;
    static constexpr float kTouchKeepDistance = 0.02f;

    struct Pair {
        ColliderId first;   // lower id
        ColliderId second;  // higher id
        friend constexpr auto operator<=>(const Pair&, const Pair&) = default;
    };
    [[nodiscard]] static Pair MakePair(ColliderId a, ColliderId b);

    // The colliders one character move bumped (any order, duplicates allowed). Contacts that
    // begin here are reported with the next step's events.
    void RecordCharacterMove(ColliderId capsule, const std::vector<ColliderId>& touched);

    // Ends a step: `triggerOverlaps` are the trigger pairs overlapping now; `solidGaps` the
    // measured gap of every solid pair within kTouchKeepDistance. Replaces `events` with this
    // step's events, sorted by type (enter, leave, collision begin) then by pair.
    void FinishStep(std::vector<Pair> triggerOverlaps, const std::vector<std::pair<Pair, float>>& solidGaps,
                    std::vector<ContactEvent>& events);

    // Drops every contact of the collider without any event (disabled, removed, or its kind of
    // contact changed).
    void Forget(ColliderId collider);

    [[nodiscard]] bool IsOverlapping(Pair pair) const {
        return std::binary_search(triggers_.begin(), triggers_.end(), pair);
    }
    [[nodiscard]] bool IsTouching(Pair pair) const { return solids_.count(pair) != 0; }

private:
    struct SolidState {
        bool byStep = false;
        bool byMove = false;
    };

    // The solid half of FinishStep: this step's solid contacts, then every event sorted.
    void FinishSolids(const std::vector<std::pair<Pair, float>>& solidGaps, std::vector<ContactEvent>& events);

    std::vector<Pair> triggers_;  // sorted
    std::vector<Pair> lastTriggerInput_;  // the overlaps FinishStep was last given, as given
    bool lastInputHolds_ = false;         // false once Forget changed what they gave
    std::map<Pair, SolidState> solids_;
    std::vector<ContactEvent> pending_;
};

}  // namespace engine
