/*
 * Checks how picked-up tools reach the tray slots and the saved comma-separated id list, how a
 * level restores them from that list, and how a key joins the level's key set. Tools pass from a
 * pickup zone through the button tap into myInventory, the next free slot and the saved list.
 * FetchAllTools goes the other way, from the saved list to the slots, and writes nothing. The
 * saved list spans levels, while myInventory holds only tools of the current one.
 */
#include "game/interaction/Collectable.h"
#include "game/interaction/Inventory.h"
#include "game/interaction/ToolCollection.h"
#include "tests/game/InteractionFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::PreferenceManager;
using game::ToolCollection;
using game::ToolsIds;

class InventoryTest : public interaction_testing::InteractionFixture {
protected:
    // MakeZone has already put the zone into the world when toolId is set, so callers Step only
    // after making their pickups.
    ToolCollection& MakePickup(ToolsIds id, const glm::vec3& at) {
        auto& pickup = MakeZone<ToolCollection>("Pickup" + std::to_string(static_cast<int>(id)), at);
        pickup.toolId = id;
        return pickup;
    }
    // A failed ASSERT leaves only this helper. The tap is skipped, but the calling test carries
    // on.
    void Collect(ToolCollection& pickup) {
        pickup.OnTriggerEnter(RigCollider());
        ASSERT_TRUE(ButtonShown());
        TapButton();
    }
};

// Slots follow the order of collection, not the id: the crowbar has id 0 but lands in slot 1,
// after the glue with id 14. The list saved earlier is kept and added to, so "2" becomes "2,14",
// then "2,14,0".
TEST_F(InventoryTest, CollectedToolsFillTheNextSlotAndTheSavedListGrowsInOrder) {
    LoadInteractionLevel(6);
    PreferenceManager::SetInventoryKeys("2");  // collected in an earlier level, not used here
    auto& glue = MakePickup(ToolsIds::Glue, {0.0f, 1.5f, 3.0f});
    auto& crowbar = MakePickup(ToolsIds::Crowbar, {1.0f, 1.5f, 3.0f});
    auto& cushion = MakePickup(ToolsIds::SquechyCushion, {-1.0f, 1.5f, 3.0f});
    Step();

    const struct {
        ToolCollection* pickup;
        ToolsIds id;
        const char* saved;
    } steps[] = {{&glue, ToolsIds::Glue, "2,14"}, {&crowbar, ToolsIds::Crowbar, "2,14,0"},
                 {&cushion, ToolsIds::SquechyCushion, "2,14,0,3"}};
    for (int n = 0; n < 3; ++n) {
        Collect(*steps[n].pickup);
        EXPECT_EQ(SlotOf(steps[n].id), n);
        EXPECT_TRUE(SlotShown(n));
        EXPECT_EQ(SlotIcon(n), IconOf(steps[n].id));
        EXPECT_FALSE(SlotShown(n + 1));
        EXPECT_EQ(PreferenceManager::GetInventoryKeys(), steps[n].saved);
    }
    EXPECT_TRUE(inventory_->CheckItemFromInventory(ToolsIds::Crowbar));
    EXPECT_FALSE(inventory_->CheckItemFromInventory(ToolsIds::MasterKey)) << "saved, but not this level's";
}

TEST_F(InventoryTest, CollectingAToolTwiceKeepsOneSlotAndWritesNothing) {
    LoadInteractionLevel(6);
    auto& first = MakePickup(ToolsIds::FoodBox, {0.0f, 1.5f, 3.0f});
    auto& second = MakePickup(ToolsIds::FoodBox, {1.0f, 1.5f, 3.0f});
    Step();
    Collect(first);
    // The second pickup still offers the button and takes the tap; the duplicate is dropped later,
    // so the list stays "5" and not "5,5".
    Collect(second);
    EXPECT_EQ(inventory_->myInventory.size(), 1u);
    EXPECT_FALSE(SlotShown(1));
    EXPECT_EQ(PreferenceManager::GetInventoryKeys(), "5");
}

TEST_F(InventoryTest, AToolTheInventoryDoesNotKnowIsNotAdded) {
    LoadInteractionLevel(6);
    // The fixture adds tools in id order, so a tool's id is also its index until this erase moves
    // the later ones down.
    inventory_->allMyTools.erase(inventory_->allMyTools.begin() + static_cast<int>(ToolsIds::Soap));
    inventory_->AddTool(ToolsIds::Soap);
    EXPECT_EQ(LogCount("inventory does not have the reference of tool"), 1);
    EXPECT_TRUE(inventory_->myInventory.empty());
    EXPECT_EQ(PreferenceManager::GetInventoryKeys(), "");
}

TEST_F(InventoryTest, FetchAllToolsRestoresTheLevelsSavedToolsInSavedOrder) {
    struct Case {
        const char* name;
        const char* saved;
        std::vector<ToolsIds> level;
        std::vector<ToolsIds> slots;  // what slot 0, 1, ... hold
    };
    // The saved order decides the slots, not the level's order: "1,2,3,4" with the level listing
    // SpellBook before MasterKey puts MasterKey (2) in slot 0 and SpellBook (4) in slot 1. Ids the
    // level does not use take no slot.
    const Case cases[] = {
        {"duplicates restored once", "14,0,14", {ToolsIds::Crowbar, ToolsIds::Glue}, {ToolsIds::Glue, ToolsIds::Crowbar}},
        {"only this level's tools, no gaps", "1,2,3,4", {ToolsIds::SpellBook, ToolsIds::MasterKey}, {ToolsIds::MasterKey, ToolsIds::SpellBook}},
        {"unknown and damaged ids skipped", "99,x,,-3,7 ,11", {ToolsIds::ToyDoll, ToolsIds::TV_Remote}, {ToolsIds::ToyDoll}},
        {"nothing saved", "", {ToolsIds::Crowbar}, {}},
        {"level uses no tools", "0,1", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LoadInteractionLevel(5);
        PreferenceManager::SetInventoryKeys(c.saved);
        inventory_->FetchAllTools(c.level);
        EXPECT_EQ(inventory_->myInventory.size(), c.slots.size());
        for (std::size_t i = 0; i < c.slots.size(); ++i) {
            EXPECT_EQ(SlotOf(c.slots[i]), static_cast<int>(i));
            EXPECT_EQ(SlotIcon(static_cast<int>(i)), IconOf(c.slots[i]));
        }
        // The slot just after the last restored tool must be hidden, which catches a skipped or
        // repeated id that still used one up.
        EXPECT_FALSE(SlotShown(static_cast<int>(c.slots.size())));
        EXPECT_EQ(PreferenceManager::GetInventoryKeys(), c.saved) << "restoring writes nothing";
    }
}

TEST_F(InventoryTest, AKeyPickUpGoesIntoTheLevelsKeySetThroughItsOwnButton) {
    LoadInteractionLevel(9);
    GameObject* button = World().CreateGameObject("TakeKey");
    button->SetActive(false);
    // Built detached so that the key's id and button are set before it joins the world.
    GameObject* keyObject = World().CreateDetached("KeyA");
    keyObject->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* key = keyObject->AddComponent<game::Collectable>();
    key->ObjectID = 1;
    key->collectBtn = button;
    World().AttachLoaded({keyObject});
    Step();
    EXPECT_FALSE(Manager().hasKey(1));
    EXPECT_TRUE(Manager().hasKey(0)) << "every level holds key 0";

    key->OnTriggerEnter(RigCollider());
    EXPECT_TRUE(button->activeSelf());
    key->OnTriggerExit(RigCollider());
    EXPECT_FALSE(button->activeSelf());
    // The exit hid the button, so the rig enters again. Otherwise the later check could not show
    // that onCollection hides it.
    key->OnTriggerEnter(RigCollider());
    key->onCollection();
    EXPECT_TRUE(Manager().hasKey(1));
    EXPECT_FALSE(button->activeSelf());
    EXPECT_FALSE(keyObject->activeSelf());
}

}  // namespace
