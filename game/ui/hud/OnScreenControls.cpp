/*
 * Applies the player's control settings to on-screen UI elements. Awake records each element's
 * starting layout, and Apply computes every new layout from those records, so repeated calls never
 * build on an earlier result. LateUpdate compares the current settings and input device with the
 * values last applied and calls Apply only on a difference. Awake has to run before Apply, because
 * with no records Apply changes no element.
 */
#include "game/ui/hud/OnScreenControls.h"

#include "game/settings/GameSettings.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace game {

void OnScreenControls::Reflect(engine::TypeBuilder<OnScreenControls>& type) {
    type.Field("controls", &OnScreenControls::controls)
        .Field("mirrored", &OnScreenControls::mirrored)
        .Method("Apply", &OnScreenControls::Apply);
}

void OnScreenControls::Awake() {
    // A handle that is empty at this point is left out for good, since Apply walks the recorded
    // entries and not the public lists. An object without a RectTransform still gets an entry,
    // with only its scale recorded.
    const auto remember = [](const std::vector<engine::Handle<engine::GameObject>>& list, std::vector<Original>& out) {
        for (const auto& handle : list) {
            engine::GameObject* object = handle.Get();
            if (!object) continue;
            Original o;
            o.object = object;
            o.scale = object->transform().localScale();
            if (const auto* rt = object->GetComponent<engine::RectTransform>()) {
                o.anchorMin = rt->anchorMin();
                o.anchorMax = rt->anchorMax();
                o.pivot = rt->pivot();
                o.position = rt->anchoredPosition();
            }
            out.push_back(o);
        }
    };
    remember(mirrored, mirroredOriginals_);
    remember(controls, controlOriginals_);
    // Apply fades through a CanvasGroup, so a control that has none gets one here; an existing
    // group is kept.
    for (const Original& o : controlOriginals_)
        if (engine::GameObject* object = o.object.Get(); object && !object->GetComponent<engine::CanvasGroup>())
            object->AddComponent<engine::CanvasGroup>();
}

void OnScreenControls::LateUpdate() {
    const auto* input = engine().GetModule<engine::InputSystem>();
    const bool padHidden = input && input->LastDevice() == engine::InputDevice::Gamepad;
    // The applied values start at -1, which differs from any real setting of 0 or more, so the
    // first LateUpdate applies the layout.
    if (GameSettings::Get(GameSettings::kControlSize) != appliedSize_ ||
        GameSettings::Get(GameSettings::kControlOpacity) != appliedOpacity_ ||
        GameSettings::Get(GameSettings::kLeftHanded) != appliedLeftHand_ || padHidden != appliedPadHidden_)
        Apply();
}

void OnScreenControls::Apply() {
    const auto* input = engine().GetModule<engine::InputSystem>();
    appliedPadHidden_ = input && input->LastDevice() == engine::InputDevice::Gamepad;
    appliedSize_ = GameSettings::Get(GameSettings::kControlSize);
    appliedOpacity_ = GameSettings::Get(GameSettings::kControlOpacity);
    appliedLeftHand_ = GameSettings::Get(GameSettings::kLeftHanded);
    const bool left = appliedLeftHand_ != 0;
    for (const Original& o : mirroredOriginals_) {
        engine::GameObject* object = o.object.Get();
        auto* rt = object ? object->GetComponent<engine::RectTransform>() : nullptr;
        if (!rt) continue;
        if (left) {
            // Mirroring swaps min and max as well as subtracting from 1, which keeps min below
            // max: x anchors 0 to 0.25 become 0.75 to 1, pivot 0 becomes 1 and position 40 becomes
            // -40.
            rt->SetAnchors({1.0f - o.anchorMax.x, o.anchorMin.y}, {1.0f - o.anchorMin.x, o.anchorMax.y});
            rt->SetPivot({1.0f - o.pivot.x, o.pivot.y});
            rt->SetAnchoredPosition({-o.position.x, o.position.y});
        } else {
            rt->SetAnchors(o.anchorMin, o.anchorMax);
            rt->SetPivot(o.pivot);
            rt->SetAnchoredPosition(o.position);
        }
    }
    const float size = static_cast<float>(appliedSize_) / 100.0f;
    // Both settings are percentages: 80 gives 0.8. A gamepad overrides the opacity with 0 but
    // leaves the size applied.
    const float alpha = appliedPadHidden_ ? 0.0f : static_cast<float>(appliedOpacity_) / 100.0f;
    for (const Original& o : controlOriginals_) {
        engine::GameObject* object = o.object.Get();
        if (!object) continue;
        object->transform().SetLocalScale(o.scale * size);
        if (auto* group = object->GetComponent<engine::CanvasGroup>()) group->alpha = alpha;
    }
}

}  // namespace game
