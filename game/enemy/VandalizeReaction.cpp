/*
 * Plays an enemy's outburst once and wins the level after it. Start stores the HUD; OnInteraction
 * runs the one-time part behind the once flag, then queues the win by name on each call. Setting
 * once beforehand therefore skips the outburst and leaves only the win.
 */
#include "game/enemy/VandalizeReaction.h"

#include "game/core/Constant.h"
#include "game/enemy/AngryAnimation.h"
#include "game/enemy/ReactionSupport.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeInfo.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"

namespace game {

namespace {
constexpr const char* kSecondaryCameraTag = "SecondaryCamera";
constexpr const char* kResizeMethod = "resize";
}  // namespace

void VandalizeReaction::Reflect(engine::TypeBuilder<VandalizeReaction>& type) {
    type.Base<EnemyInteraction>()
        .Field("mHud", &VandalizeReaction::mHud)
        .Field("vandalizeReact", &VandalizeReaction::vandalizeReact)
        .Field("dialogue", &VandalizeReaction::dialogue)
        .Field("once", &VandalizeReaction::once)
        .Field("Anim_time", &VandalizeReaction::Anim_time)
        .Method("DialogueCall", &VandalizeReaction::DialogueCall)
        .Method("LevelComplete", &VandalizeReaction::LevelComplete);
}

void VandalizeReaction::Start() { mHud = ReactionSupport::Hud(*this); }

void VandalizeReaction::OnInteraction() {
    if (!once) {
        ReactionSupport::Play(vandalizeReact);
        Invoke("DialogueCall", kDialogueSeconds);
        once = true;
        if (Constant::CurrLevel == kControlsOffLevel) {
            if (HUD* hud = mHud.Get()) hud->DisablePlayerControls();
        }
        // The secondary camera's fit is called by name: its component belongs to the cameras.
        if (engine::GameObject* secondary = scene().FindWithTag(kSecondaryCameraTag)) {
            bool resized = false;
            for (const auto& component : secondary->components()) {
                const engine::TypeInfo* info = component->Type();
                // Components without type information or without a resize method are passed over,
                // so unrelated ones on the camera object do no harm.
                if (!info || !info->FindMethod(kResizeMethod)) continue;
                // The call stands to the left of ||, so it runs for each matching component; with
                // the operands swapped, the first success would keep the later ones from being
                // called.
                resized = component->CallMethod(kResizeMethod) || resized;
            }
            if (!resized) engine::Log::Warning(Describe() + ": the object tagged SecondaryCamera has no resize");
        }
        if (auto* angry = gameObject()->GetComponent<AngryAnimation>()) angry->SetEnabled(true);
    }
    // Counted from the arrival, not from the dialogue: with the default 8 s, the dialogue that
    // starts at 1 s has 7 s before the win shows.
    Invoke("LevelComplete", Anim_time);
}

void VandalizeReaction::DialogueCall() { ReactionSupport::Play(dialogue); }

void VandalizeReaction::LevelComplete() {
    if (HUD* hud = mHud.Get()) hud->ShowLevelWin();
}

}  // namespace game
