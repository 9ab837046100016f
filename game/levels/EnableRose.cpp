/*
 * Acts as a remote switch: its own activation enables GiveRose on another object, whose OnEnable
 * then runs the rose scene. A missing object and a missing component give the same warning.
 */
#include "game/levels/EnableRose.h"

#include "game/levels/GiveRose.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void EnableRose::Reflect(engine::TypeBuilder<EnableRose>&) {}

void EnableRose::OnEnable() {
    engine::GameObject* assistant = scene().FindWithTag("Assistant");
    auto* rose = assistant ? assistant->GetComponent<GiveRose>() : nullptr;
    if (!rose) {
        engine::Log::Warning(Describe() + ": no GiveRose on an object tagged Assistant");
        return;
    }
    rose->SetEnabled(true);
}

}  // namespace game
