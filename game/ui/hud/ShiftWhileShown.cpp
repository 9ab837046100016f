#include "game/ui/hud/ShiftWhileShown.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

#include <glm/geometric.hpp>

namespace game {

void ShiftWhileShown::Reflect(engine::TypeBuilder<ShiftWhileShown>& type) {
    type.Field("targets", &ShiftWhileShown::targets).Field("offset", &ShiftWhileShown::offset);
}

void ShiftWhileShown::OnEnable() {
    if (!moved_.empty()) return;
    for (const std::string& path : targets) {
        engine::GameObject* target = scene().FindByPath(path);
        auto* rect = target ? target->GetComponent<engine::RectTransform>() : nullptr;
        if (!rect) {
            engine::Log::Warning(Describe() + ": no UI element at '" + path + "' to move");
            continue;
        }
        moved_.push_back(Moved{rect});
    }
    LateUpdate();
}

void ShiftWhileShown::LateUpdate() {
    for (Moved& entry : moved_) {
        engine::RectTransform* rect = entry.rect.Get();
        // A target in the middle of a tween of its own (the bar's shake) is taken once it is still.
        if (!rect || engine::Tweens::Count(*rect->gameObject()) > 0) continue;
        if (!entry.shifted) {
            entry.home = rect->anchoredPosition();
            entry.shifted = true;
            rect->SetAnchoredPosition(entry.home + offset);
        } else if (glm::distance(rect->anchoredPosition(), entry.home) < 0.5f) {
            // Put back home by a finished tween (within the rounding of the transform it wrote).
            rect->SetAnchoredPosition(entry.home + offset);
        }
    }
}

void ShiftWhileShown::OnDisable() {
    for (const Moved& entry : moved_) {
        engine::RectTransform* rect = entry.rect.Get();
        if (rect && entry.shifted) rect->SetAnchoredPosition(rect->anchoredPosition() - offset);
    }
    moved_.clear();
}

}  // namespace game
