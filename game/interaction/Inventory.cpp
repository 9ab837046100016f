/*
 * Keeps a map from tool id to tray slot in step with the slot objects on screen and a saved string
 * of ids. FetchAllTools rebuilds the tray from the string, while AddTool fills a slot and extends
 * the string; both go through FindTool and FillNextSlot. A ToolPlacer chosen by HightLightTool
 * stays current until DeHighlightTool, and ToolTrayItemTapped acts on it in between.
 */
#include "game/interaction/Inventory.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/Tool.h"
#include "game/interaction/ToolPlacer.h"
#include "game/ui/hud/HUD.h"

#include <algorithm>
#include <charconv>
#include <string>
#include <string_view>

namespace game {

namespace {

constexpr int kHighlightChild = 0;
constexpr int kIconChild = 1;

void SetChildShown(engine::GameObject* slot, int child, bool shown) {
    if (!slot) return;
    if (engine::GameObject* c = slot->GetChild(child)) c->SetActive(shown);
}

}  // namespace

void Inventory::Reflect(engine::TypeBuilder<Inventory>& type) {
    type.Field("hud", &Inventory::hud)
        .Field("allInventoryUIbtns", &Inventory::allInventoryUIbtns)
        .Field("allMyTools", &Inventory::allMyTools)
        .Field("currentToolPlacer", &Inventory::currentToolPlacer)
        .Field("tempTool", &Inventory::tempTool);
    type.Method("ToolTrayItemTapped", &Inventory::ToolTrayItemTapped).Method("DeHighlightTool", &Inventory::DeHighlightTool);
}

// Linear search that skips empty handles. A hit is also stored in tempTool, while a miss leaves
// the previous value there.
Tool* Inventory::FindTool(ToolsIds id) {
    for (const auto& handle : allMyTools) {
        Tool* tool = handle.Get();
        if (tool && tool->id == id) {
            tempTool = tool;
            return tool;
        }
    }
    return nullptr;
}

bool Inventory::FillNextSlot(Tool& tool) {
    // The number of tools held is the index of the next slot: with two held, slot 2 is filled.
    // Erasing a map entry could make this index point at a slot already in use.
    const std::size_t next = myInventory.size();
    engine::GameObject* slot = next < allInventoryUIbtns.size() ? allInventoryUIbtns[next].Get() : nullptr;
    if (!slot) {
        engine::Log::Warning(Describe() + ": no free tray slot for tool " + std::to_string(static_cast<int>(tool.id)));
        return false;
    }
    myInventory[tool.id] = slot;
    slot->SetActive(true);
    if (engine::GameObject* icon = slot->GetChild(kIconChild)) {
        icon->SetActive(true);
        if (auto* image = icon->GetComponent<engine::Image>()) image->sprite = tool.toolSprite;
    }
    return true;
}

void Inventory::FetchAllTools(const std::vector<ToolsIds>& toolsUsedForLevel) {
    levelTools_ = toolsUsedForLevel;
    const std::string saved = PreferenceManager::GetInventoryKeys();
    if (toolsUsedForLevel.empty() || saved.empty()) return;
    std::string_view rest = saved;
    while (!rest.empty()) {
        // Saved text "3,x,5" gives the parts 3, x and 5. The last part has no comma, so substr
        // takes the remainder and rest becomes empty, which ends the loop.
        const std::size_t comma = rest.find(',');
        const std::string_view part = rest.substr(0, comma);
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma + 1);
        int value = 0;
        // from_chars accepts a valid prefix, so "7a" yields 7 with end left at the a; comparing
        // end with the part's end rejects it.
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        if (error != std::errc() || end != part.data() + part.size()) continue;  // not a decimal id
        const auto id = static_cast<ToolsIds>(value);
        if (std::find(toolsUsedForLevel.begin(), toolsUsedForLevel.end(), id) == toolsUsedForLevel.end()) continue;
        // A repeated id must not take a second slot, since the map can point to only one.
        if (myInventory.count(id)) continue;
        if (Tool* tool = FindTool(id)) FillNextSlot(*tool);
    }
    if (myInventory.empty()) return;
    std::string restored;
    // Walks the slots on the outside because the map is sorted by id; this way the log lists the
    // tools in display order.
    for (const auto& handle : allInventoryUIbtns) {
        for (const auto& [id, slot] : myInventory)
            if (slot.Get() == handle.Get()) restored += (restored.empty() ? "" : ",") + std::to_string(static_cast<int>(id));
    }
    engine::Log::Info("Inventory: the tray holds the saved tools " + restored);
}

void Inventory::AddTool(ToolsIds toolToAdd) {
    Tool* tool = FindTool(toolToAdd);
    if (!tool) {
        engine::Log::Warning("inventory does not have the reference of tool");
        return;
    }
    if (myInventory.count(toolToAdd)) return;
    FillNextSlot(*tool);
    std::string saved = PreferenceManager::GetInventoryKeys();
    if (!saved.empty()) saved += ",";
    saved += std::to_string(static_cast<int>(toolToAdd));
    PreferenceManager::SetInventoryKeys(saved);
}

bool Inventory::CheckItemFromInventory(ToolsIds checkTool) const { return myInventory.count(checkTool) > 0; }

// An id without a slot does nothing, so a placer can be selected while its tool is not yet held.
void Inventory::SetHighlight(ToolsIds id, bool shown) const {
    const auto it = myInventory.find(id);
    if (it != myInventory.end()) SetChildShown(it->second.Get(), kHighlightChild, shown);
}

void Inventory::HightLightTool(ToolPlacer* toolplacer) {
    if (!toolplacer || currentToolPlacer) return;
    currentToolPlacer = toolplacer;
    SetHighlight(toolplacer->DependancyTool, true);
}

void Inventory::DeHighlightTool() {
    ToolPlacer* placer = currentToolPlacer.Get();
    // Without a placer there is no tool id to find the slot by, so only the handle is reset.
    if (!placer) {
        currentToolPlacer = nullptr;
        return;
    }
    SetHighlight(placer->DependancyTool, false);
    currentToolPlacer = nullptr;
}

void Inventory::ToolTrayItemTapped() {
    ToolPlacer* placer = currentToolPlacer.Get();
    if (!placer) return;
    // Read before OnToolPlaced, so the lookup below does not depend on what that call does to the
    // placer.
    const ToolsIds toolId = placer->DependancyTool;
    placer->OnToolPlaced();
    if (HUD* h = hud.Get()) {
        if (engine::GameObject* panel = h->inventoryUseTutorial.Get(); panel && panel->activeSelf()) h->HideInventoryTutorial();
    }
    // A tool with canUseMultipleTime keeps its spot selected for another tap; one that is not
    // found is treated as single use.
    Tool* tool = FindTool(toolId);
    if (!tool || !tool->canUseMultipleTime) DeHighlightTool();
}

}  // namespace game
