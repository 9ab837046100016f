/*
 * Looks up an object by name once, at start, and switches it off. An object that gets the name
 * later is not affected, and a failed search ends without a log entry.
 */
#include "game/levels/HideSpecificObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void HideSpecificObject::Reflect(engine::TypeBuilder<HideSpecificObject>& type) {
    type.Field("ObjectToHide", &HideSpecificObject::ObjectToHide);
}

void HideSpecificObject::Start() {
    engine::GameObject* target = scene().Find(ObjectToHide);
    if (!target) return;
    engine::Log::Info(Describe() + ": " + target->Path() + " switched off");
    target->SetActive(false);
}

}  // namespace game
