/*
 * Turns an enemy's step onto the floor into a delayed win. Start stores the HUD that LevelComplete
 * uses later; the trigger stops the agent, raises the static event and queues the win by name.
 */
#include "game/enemy/VandalizeFloorReaction.h"

#include "game/core/Constant.h"
#include "game/enemy/ReactionSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/GameStatics.h"
#include "engine/core/TypeBuilder.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Collider.h"

namespace game {

engine::BasicCallBack VandalizeFloorReaction::fearAnimationCake;

namespace {
[[maybe_unused]] const bool kResetRegistered = [] {
    // The event is static, so its listeners could outlast the objects that added them; the
    // registered reset clears them. Initialising the constant is what runs this registration.
    engine::GameStatics::RegisterReset([] { VandalizeFloorReaction::fearAnimationCake.Clear(); });
    return true;
}();
}  // namespace

void VandalizeFloorReaction::Reflect(engine::TypeBuilder<VandalizeFloorReaction>& type) {
    type.Field("mHud", &VandalizeFloorReaction::mHud)
        .Field("vandalizeReact", &VandalizeFloorReaction::vandalizeReact)
        .Method("LevelComplete", &VandalizeFloorReaction::LevelComplete);
}

void VandalizeFloorReaction::Start() { mHud = ReactionSupport::Hud(*this); }

void VandalizeFloorReaction::OnTriggerEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::ENEMY)) return;
    // Speed 0 holds the enemy in place but leaves its destination set.
    if (auto* agent = other.gameObject()->GetComponent<engine::NavMeshAgent>()) agent->SetSpeed(0.0f);
    if (!fearAnimationCake.Empty()) fearAnimationCake.Invoke();
    ReactionSupport::Play(vandalizeReact);
    Invoke("LevelComplete", kWinSeconds);
}

void VandalizeFloorReaction::LevelComplete() {
    if (HUD* hud = mHud.Get()) hud->ShowLevelWin();
}

}  // namespace game
