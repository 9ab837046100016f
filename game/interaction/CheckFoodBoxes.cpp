/*
 * Handles one collected food box and works out from the other boxes whether any remain. OnEnable
 * schedules CheckBox, which logs the event, walks the list, and then either redirects the hint or
 * reveals Pos.
 */
#include "game/interaction/CheckFoodBoxes.h"

#include "game/core/Constant.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

#include <string>

namespace game {
namespace {

// Returns null for an index outside 0 to 3, which makes CheckBox skip the event.
const char* RoomEvent(int index) {
    switch (index) {
        case 0:
            return ":Kitchen:FoodBoxCollected";
        case 1:
            return ":TVRoom:FoodBoxCollected";
        case 2:
            return ":DiningRoom:FoodBoxCollected";
        case 3:
            return ":Closet:FoodBoxCollected";
        default:
            return nullptr;
    }
}

}  // namespace

void CheckFoodBoxes::Reflect(engine::TypeBuilder<CheckFoodBoxes>& type) {
    type.Field("index", &CheckFoodBoxes::index)
        .Field("OtherBoxes", &CheckFoodBoxes::OtherBoxes)
        .Field("Pos", &CheckFoodBoxes::Pos)
        .Field("islast", &CheckFoodBoxes::islast)
        .Method("CheckBox", &CheckFoodBoxes::CheckBox);
}

void CheckFoodBoxes::OnEnable() { Invoke("CheckBox", 1.5f); }

void CheckFoodBoxes::CheckBox() {
    if (const char* room = RoomEvent(index)) Constant::LogDesignEvent("Level" + std::to_string(Constant::CurrLevel) + room);
    for (std::size_t i = 0; i < OtherBoxes.size(); ++i) {
        const engine::GameObject* box = OtherBoxes[i].Get();
        // A hidden or missing box marks this one as last only provisionally: the walk goes on, and
        // a later box still shown resets the flag. With index 1, box 0 hidden and boxes 1 and 2
        // shown, islast turns true at 0, box 1 is skipped, and box 2 sets it false with hintIndex
        // 2.
        if (!box || !box->activeSelf()) {
            islast = true;
            continue;
        }
        if (static_cast<int>(i) == index) continue;
        islast = false;
        engine::GameObject* hint = scene().FindWithTag(Constant::TAG::HINT);
        if (auto* hints = hint ? hint->GetComponent<HintManager>() : nullptr) hints->hintIndex = static_cast<int>(i);
        break;
    }
    if (islast) {
        if (engine::GameObject* next = Pos.Get()) next->SetActive(true);
    }
    gameObject()->SetActive(false);
}

}  // namespace game
