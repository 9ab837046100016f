/*
 * Compares the contacts reported now with those remembered and emits an event for each change.
 * Character moves may queue new contacts in pending_ between steps; FinishStep starts from that
 * queue, adds the trigger changes, then lets FinishSolids add the solid ones and sort the whole
 * list. Trigger pairs give both enter and leave events, while solid pairs give only a begin and
 * end silently. A solid pair stays in solids_ as long as its step flag or its move flag is set.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>

namespace engine {

ContactTracker::Pair ContactTracker::MakePair(ColliderId a, ColliderId b) {
    // Gives both orders the same key: (7, 3) and (3, 7) become {3, 7}.
    return a < b ? Pair{a, b} : Pair{b, a};
}

void ContactTracker::RecordCharacterMove(ColliderId capsule, const std::vector<ColliderId>& touched) {
    std::set<Pair> now;
    for (ColliderId other : touched) {
        if (other.IsValid() && other != capsule) {
            now.insert(MakePair(capsule, other));
        }
    }
    for (auto it = solids_.begin(); it != solids_.end();) {
        const bool involvesCapsule = it->first.first == capsule || it->first.second == capsule;
        // Each move replaces the capsule's previous one, so a pair it no longer bumps loses its
        // move flag. The pair itself goes only if the step does not hold it either.
        if (involvesCapsule && it->second.byMove && now.count(it->first) == 0) {
            it->second.byMove = false;
        }
        if (!it->second.byMove && !it->second.byStep) {
            it = solids_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& pair : now) {
        // An existing entry is left as it is, so a contact the step already found gains the move
        // flag without a second begin event.
        auto [it, inserted] = solids_.try_emplace(pair);
        if (inserted) {
            pending_.push_back({ContactEventType::CollisionBegin, pair.first, pair.second});
        }
        it->second.byMove = true;
    }
}

void ContactTracker::FinishStep(std::vector<Pair> triggerOverlaps,
                                const std::vector<std::pair<Pair, float>>& solidGaps,
                                std::vector<ContactEvent>& events) {
    events = std::move(pending_);
    // A moved-from vector has no guaranteed content, so it is cleared before new moves are queued.
    pending_.clear();

    // The world lists its pairs in much the same order every step: the same list as last step
    // (with nothing forgotten since) begins and ends nothing.
    if (lastInputHolds_ && triggerOverlaps == lastTriggerInput_) {
        FinishSolids(solidGaps, events);
        return;
    }
    // Saved before sorting, because the shortcut above compares lists in the order they were
    // given. A mere reordering fails that comparison, but the walk below then finds no change.
    lastTriggerInput_ = triggerOverlaps;
    lastInputHolds_ = true;
    std::sort(triggerOverlaps.begin(), triggerOverlaps.end());
    triggerOverlaps.erase(std::unique(triggerOverlaps.begin(), triggerOverlaps.end()), triggerOverlaps.end());
    // Both lists sorted: one walk finds what began and what ended.
    auto now = triggerOverlaps.begin();
    auto before = triggers_.begin();
    // With {1,2} and {3,4} before and {3,4} and {5,6} now, the walk emits a leave for {1,2},
    // passes over {3,4} and emits an enter for {5,6}.
    while (now != triggerOverlaps.end() || before != triggers_.end()) {
        if (before == triggers_.end() || (now != triggerOverlaps.end() && *now < *before)) {
            events.push_back({ContactEventType::TriggerEnter, now->first, now->second});
            ++now;
        } else if (now == triggerOverlaps.end() || *before < *now) {
            events.push_back({ContactEventType::TriggerLeave, before->first, before->second});
            ++before;
        } else {
            ++now;
            ++before;
        }
    }
    // The list must stay sorted and free of duplicates, for the next walk and for the binary
    // search in IsOverlapping.
    triggers_ = std::move(triggerOverlaps);
    FinishSolids(solidGaps, events);
}

void ContactTracker::FinishSolids(const std::vector<std::pair<Pair, float>>& solidGaps,
                                  std::vector<ContactEvent>& events) {
    if (solidGaps.empty() && solids_.empty()) {
        std::sort(events.begin(), events.end());
        return;
    }
    std::set<Pair> touching;
    for (const auto& [pair, gap] : solidGaps) {
        const bool known = solids_.count(pair) != 0;
        // A gap of 0.01 keeps a known contact but does not begin a new one. A contact known only
        // from a character move also gets the wider limit.
        if (gap <= (known ? kTouchKeepDistance : kTouchBeginDistance)) {
            touching.insert(pair);
        }
    }
    for (auto it = solids_.begin(); it != solids_.end();) {
        it->second.byStep = touching.count(it->first) != 0;
        if (!it->second.byStep && !it->second.byMove) {
            it = solids_.erase(it);
        } else {
            ++it;
        }
    }
    for (const Pair& pair : touching) {
        auto [it, inserted] = solids_.try_emplace(pair);
        if (inserted) {
            events.push_back({ContactEventType::CollisionBegin, pair.first, pair.second});
        }
        it->second.byStep = true;
    }

    std::sort(events.begin(), events.end());
}

void ContactTracker::Forget(ColliderId collider) {
    // With this collider's pairs gone, an unchanged overlap list must go through the full walk
    // again, or a collider that came back would get no enter event.
    lastInputHolds_ = false;
    auto involves = [collider](const Pair& pair) { return pair.first == collider || pair.second == collider; };
    std::erase_if(triggers_, involves);
    std::erase_if(solids_, [&](const auto& entry) { return involves(entry.first); });
    std::erase_if(pending_, [collider](const ContactEvent& e) { return e.first == collider || e.second == collider; });
}

}  // namespace engine
