/*
 * Stages the eating of a chocolate bar on timers all queued in Awake: one for the camera and one
 * for each bite. Bites are told apart by the counter bites_, and each queues its own crumb
 * clean-up. crumbsShownAt_ lets HideParticles tell a current clean-up from an outdated one.
 */
#include "game/levels/cinematics/ChoclateAnim.h"

#include "game/enemy/ReactionSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void ChoclateAnim::Reflect(engine::TypeBuilder<ChoclateAnim>& type) {
    type.Field("cam", &ChoclateAnim::cam)
        .Field("camOnTime", &ChoclateAnim::camOnTime)
        .Field("ChoclateBar1", &ChoclateAnim::ChoclateBar1)
        .Field("ChoclateBar2", &ChoclateAnim::ChoclateBar2)
        .Field("ChoclateBar3", &ChoclateAnim::ChoclateBar3)
        .Field("ChoclateBase1", &ChoclateAnim::ChoclateBase1)
        .Field("ChoclateBase2", &ChoclateAnim::ChoclateBase2)
        .Field("particles", &ChoclateAnim::particles)
        .Method("CamOn", &ChoclateAnim::CamOn)
        .Method("Bite", &ChoclateAnim::Bite)
        .Method("HideParticles", &ChoclateAnim::HideParticles);
}

void ChoclateAnim::Awake() {
    biteSound_ = gameObject()->GetComponent<engine::AudioSource>();
    Invoke("CamOn", camOnTime);
    // Bites are numbered as they fire, so the times, not their places in the list, decide which
    // piece goes first.
    for (float at : kBiteSeconds) Invoke("Bite", at);
}

void ChoclateAnim::CamOn() { ReactionSupport::SetShown(cam, true); }

void ChoclateAnim::Bite() {
    ++bites_;
    ReactionSupport::Play(biteSound_);
    switch (bites_) {
        case 1:
            ReactionSupport::SetShown(ChoclateBar1, false);
            ReactionSupport::SetShown(ChoclateBase1, false);
            ShowCrumbs();
            break;
        case 2:
            ReactionSupport::SetShown(ChoclateBar2, false);
            ReactionSupport::SetShown(ChoclateBase2, false);
            ShowCrumbs();
            break;
        // The third bite, and any later one, removes the last bar and shows no new crumbs.
        default:
            ReactionSupport::SetShown(ChoclateBar3, false);
            break;
    }
    Invoke("HideParticles", kCrumbsSeconds);
}

void ChoclateAnim::ShowCrumbs() {
    ReactionSupport::SetShown(particles, true);
    crumbsShownAt_ = time().Now();
}

// Say crumbs last 1 s and bites fall at 2.0 and 2.6: the hide at 3.0 sees an age of 0.4 and
// returns, and the one at 3.6 sees 1.0 and hides them. The small 1e-3 margin keeps rounding from
// rejecting a hide that is due.
void ChoclateAnim::HideParticles() {
    // The hide due with the next bite must not take that bite's fresh crumbs away.
    if (time().Now() - crumbsShownAt_ < kCrumbsSeconds - 1e-3) return;
    ReactionSupport::SetShown(particles, false);
}

}  // namespace game
