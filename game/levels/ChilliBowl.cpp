/*
 * Runs the enemy's reaction to the bowl as one coroutine, then wins the level. The enemy's arrival
 * starts it directly, while Reaction starts it after a delay. Both go through StartReaction, which
 * begins a new run at each call.
 */
#include "game/levels/ChilliBowl.h"

#include "game/enemy/EnemyAnimationController.h"
#include "game/enemy/ReactionSupport.h"
#include "game/enemy/WayPoint.h"
#include "game/levels/LevelScriptSupport.h"
#include "game/player/SecondaryCam.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"

namespace game {

void ChilliBowl::Reflect(engine::TypeBuilder<ChilliBowl>& type) {
    type.Base<EnemyInteraction>()
        .Field("Cup", &ChilliBowl::Cup)
        .Field("dialogue", &ChilliBowl::dialogue)
        .Field("once", &ChilliBowl::once)
        .Method("Reaction", &ChilliBowl::Reaction)
        .Method("StartReaction", &ChilliBowl::StartReaction)
        .Method("Finish", &ChilliBowl::Finish);
}

void ChilliBowl::OnInteraction() {
    // The flag guards arrivals alone; Reaction and StartReaction don't consult it. It is a
    // registered field, so scene data can also set it.
    if (!once) return;
    once = false;
    if (engine::GameObject* view = scene().FindWithTag("SecondaryCamera")) {
        if (auto* secondary = view->GetComponent<SecondaryCam>()) secondary->resize();
    }
    if (auto* collider = gameObject()->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    StartReaction();
}

void ChilliBowl::Reaction() { Invoke("StartReaction", kLateReactionSeconds); }

void ChilliBowl::StartReaction() { StartCoroutine(React()); }

// The waits add up: the cup goes at 3 s, returns at 5 s, the run begins at 9 s and the win follows
// at 24 s, as the delays are written.
engine::Task ChilliBowl::React() {
    co_await engine::WaitSeconds(kCupGoneSeconds);
    ReactionSupport::SetShown(Cup, false);
    co_await engine::WaitSeconds(kCupBackSeconds);
    ReactionSupport::SetShown(Cup, true);
    ReactionSupport::Play(dialogue);
    co_await engine::WaitSeconds(kRunSeconds);
    if (auto* point = gameObject()->GetComponent<WayPoint>()) {
        point->animationToPlay = Enemy_States::Run;
        point->waitTime = 0.0f;
    }
    engine::Time& clock = engine().time();
    // Added to the current scale, not set: 1 becomes 3, and a second run would make it 5.
    clock.SetTimeScale(clock.TimeScale() + kTimeScaleRise);
    if (auto* animation = LevelScriptSupport::EnemyAnimation(*this)) animation->ChnageAnimationState(Enemy_States::Run);
    Invoke("Finish", kWinSeconds);
}

void ChilliBowl::Finish() {
    if (HUD* hud = ReactionSupport::Hud(*this)) hud->ShowLevelWin();
}

}  // namespace game
