/*
 * Gathers lookups and null-tolerant calls, so that reaction classes can chain steps without
 * checking each handle themselves. It holds no state: each lookup searches the requester's scene
 * again, and its result may be null.
 */
#include "game/enemy/ReactionSupport.h"

#include "game/core/Constant.h"
#include "game/enemy/WayPointMovement.h"
#include "game/ui/hud/HUD.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

WayPointMovement* ReactionSupport::EnemyPatrol(const engine::Component& requester) {
    engine::GameObject* enemy = requester.scene().FindWithTag(Constant::TAG::ENEMY);
    WayPointMovement* patrol = enemy ? enemy->GetComponent<WayPointMovement>() : nullptr;
    // One warning covers two cases, no tagged object and a tagged object without the component.
    if (!patrol) engine::Log::Warning(requester.Describe() + ": no enemy patrol (object tagged Enemy)");
    return patrol;
}

HUD* ReactionSupport::Hud(const engine::Component& requester) {
    engine::GameObject* object = requester.scene().FindWithTag(Constant::TAG::HUD);
    HUD* hud = object ? object->GetComponent<HUD>() : nullptr;
    // As with the patrol, a tagged object that lacks the HUD component also counts as none.
    if (!hud) engine::Log::Warning(requester.Describe() + ": no HUD (object tagged HUD)");
    return hud;
}

void ReactionSupport::Play(const engine::Handle<engine::AudioSource>& source) {
    // An unset source is skipped silently, without a warning, so optional sounds can be left
    // empty.
    if (auto* s = source.Get()) s->Play();
}

void ReactionSupport::Stop(const engine::Handle<engine::AudioSource>& source) {
    if (auto* s = source.Get()) s->Stop();
}

void ReactionSupport::SetShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

}  // namespace game
