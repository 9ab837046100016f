/*
 * Picks which hidden food boxes appear in a level, by drawing room numbers until two are placed or
 * no hidden box is left. Start delays the draw by a second; PlaceBoxes then does all the work in
 * one call, with count as the running total and num as the last draw.
 */
#include "game/levels/RandomizeBoxes.h"

#include "game/core/Constant.h"
#include "game/interaction/ToolCollection.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

#include <string>

namespace game {
namespace {

// The leading colon joins onto "Level" and the number; room 3 falls to the default.
const char* PlacedEvent(int room) {
    switch (room) {
        case 0:
            return ":Kitchen:FoodBoxPlaced";
        case 1:
            return ":TVRoom:FoodBoxPlaced";
        case 2:
            return ":DiningRoom:FoodBoxPlaced";
        default:
            return ":Closet:FoodBoxPlaced";
    }
}

}  // namespace

void RandomizeBoxes::Reflect(engine::TypeBuilder<RandomizeBoxes>& type) {
    type.Field("Boxes", &RandomizeBoxes::Boxes)
        .Field("count", &RandomizeBoxes::count)
        .Field("num", &RandomizeBoxes::num)
        .Method("PlaceBoxes", &RandomizeBoxes::PlaceBoxes);
}

void RandomizeBoxes::Start() { Invoke("PlaceBoxes", 1.0f); }

void RandomizeBoxes::PlaceBoxes() {
    if (count > 1) return;
    // Rooms are capped at four, and a shorter list just narrows the choice: with three boxes, a
    // draw of 3 is thrown away below.
    const int rooms = static_cast<int>(Boxes.size() < 4 ? Boxes.size() : 4);
    int hidden = 0;
    for (int i = 0; i < rooms; ++i) {
        const engine::GameObject* box = Boxes[static_cast<std::size_t>(i)].Get();
        // This test must match the one that accepts a draw below. The loop ends by hidden reaching
        // zero, so counting a box that can't be drawn, or one box listed twice, could keep it
        // spinning.
        if (box && !box->activeSelf()) ++hidden;
    }
    if (hidden < 2 - count) engine::Log::Warning(Describe() + ": fewer than two food boxes are hidden to place");
    while (count < 2 && hidden > 0) {
        num = engine::Random::Range(0, 4);
        if (num >= rooms) continue;
        engine::GameObject* box = Boxes[static_cast<std::size_t>(num)].Get();
        if (!box || box->activeSelf()) continue;
        box->SetActive(true);
        --hidden;
        if (auto* pickup = box->GetComponent<ToolCollection>()) {
            if (engine::GameObject* shown = pickup->mObject.Get()) shown->SetActive(true);
        }
        // In level 5 a draw of 2 sends "Level5:DiningRoom:FoodBoxPlaced".
        Constant::LogDesignEvent("Level" + std::to_string(Constant::CurrLevel) + PlacedEvent(num));
        engine::GameObject* hint = scene().FindWithTag(Constant::TAG::HINT);
        // The second placement overwrites the first, so the hint ends on the room placed last.
        if (auto* hints = hint ? hint->GetComponent<HintManager>() : nullptr) hints->hintIndex = num;
        ++count;
    }
}

}  // namespace game
