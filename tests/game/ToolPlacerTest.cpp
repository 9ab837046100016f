/*
 * Checks how a spot in the level lets the player use a tool. Entering an inventory spot registers
 * it as the inventory's current placer and highlights the matching tool, and a tap on the tray
 * then performs the use. A spot without a tool requirement goes through the interaction button
 * instead, and a checkpoint fires on entry. The tests call the trigger handlers with the rig's
 * collider, so the order of enter, tap and exit is theirs to choose, and they read the outcome
 * from the log, the tray highlight and the HUD.
 */
#include "game/interaction/ToolPlacer.h"
#include "tests/game/InteractionFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"

#include <string>

namespace {

using engine::GameObject;
using game::ToolPlacer;
using game::ToolsIds;

class ToolPlacerTest : public interaction_testing::InteractionFixture {
protected:
    // Makes a spot that works only with the given tool. The caller still has to put that tool in
    // the inventory, and one test leaves it out on purpose.
    ToolPlacer& MakeSpot(ToolsIds tool, const glm::vec3& at, const std::string& name = "Spot") {
        auto& spot = MakeZone<ToolPlacer>(name, at);
        spot.isInventoryDependant = true;
        spot.DependancyTool = tool;
        return spot;
    }
    GameObject* MakeHidden(const std::string& name) {
        GameObject* object = World().CreateGameObject(name);
        object->SetActive(false);
        return object;
    }
};

TEST_F(ToolPlacerTest, ASpotHighlightsItsToolWhileThePlayerStandsThereAndATrayTapUsesIt) {
    LoadInteractionLevel(4);
    Hints().ShowHint({"find the door", "go in", "done"}, 0, {});
    // The order of adding fixes the tray slots: the cushion takes slot 0 and the crowbar slot 1,
    // which is the slot expected to light up.
    inventory_->AddTool(ToolsIds::SquechyCushion);
    inventory_->AddTool(ToolsIds::Crowbar);
    GameObject* pry = MakeHidden("GaragePry");
    ToolPlacer& spot = MakeSpot(ToolsIds::Crowbar, {0.0f, 1.5f, 3.0f});
    spot.mObject = pry;
    spot.mObjectTime = 0.5f;
    spot.hintIndexAfterAction = 1;
    spot.shouldUpdateHint = false;  // placing advances the instruction whatever the flag
    spot.logEvent = "GarageForced";
    spot.shouldSendLog = true;
    Step();

    spot.OnTriggerEnter(RigCollider());
    EXPECT_FALSE(ButtonShown()) << "an inventory spot is used through the tray";
    EXPECT_EQ(inventory_->currentToolPlacer.Get(), &spot);
    EXPECT_TRUE(Highlighted(1));
    EXPECT_FALSE(Highlighted(0));
    spot.OnTriggerExit(RigCollider());
    EXPECT_FALSE(Highlighted(1));
    EXPECT_EQ(inventory_->currentToolPlacer.Get(), nullptr);
    // The exit above cleared the selection, so the spot has to be entered again before a tap can
    // use the tool.
    spot.OnTriggerEnter(RigCollider());

    Tap(engine::Handle<GameObject>(Slot(0)));  // any slot uses the selected tool
    EXPECT_EQ(LogCount("event Is:: Level4:GarageForced"), 1);
    EXPECT_EQ(Hints().instructionIndex, 1);
    EXPECT_EQ(Hints().hintIndex, 1);
    // The use switches the spot's collider off, and with the current placer cleared as well the
    // last tap in this test finds nothing to use.
    EXPECT_FALSE(spot.objCol.Get()->enabled());
    EXPECT_FALSE(Highlighted(1)) << "a single-use tool is deselected";
    EXPECT_EQ(inventory_->currentToolPlacer.Get(), nullptr);
    EXPECT_TRUE(inventory_->CheckItemFromInventory(ToolsIds::Crowbar)) << "using a tool keeps it";
    EXPECT_FALSE(pry->activeSelf());
    // The object was given a delay of 0.5 s: it is still hidden right after the tap and visible at
    // 0.55 s.
    RunFor(0.55f);
    EXPECT_TRUE(pry->activeSelf());

    Tap(engine::Handle<GameObject>(Slot(1)));
    EXPECT_EQ(LogCount("event Is:: Level4:GarageForced"), 1) << "a tap with nothing selected does nothing";
}

TEST_F(ToolPlacerTest, AMultiUseToolStaysSelectedAndEveryTapUsesItAgain) {
    LoadInteractionLevel(7);
    inventory_->AddTool(ToolsIds::Sword);
    ToolPlacer& fight = MakeSpot(ToolsIds::Sword, {0.0f, 1.5f, 3.0f});
    // A spot may have no collider assigned, and its use has to cope with the empty handle.
    fight.objCol = nullptr;
    fight.logEvent = "Strike";
    fight.shouldSendLog = true;
    Step();
    fight.OnTriggerEnter(RigCollider());
    // The spot is entered once, before the loop. Each further tap works only because the tool
    // stays selected after the previous one.
    for (int strike = 1; strike <= 3; ++strike) {
        Tap(engine::Handle<GameObject>(Slot(0)));
        EXPECT_EQ(LogCount("event Is:: Level7:Strike"), strike);
        EXPECT_TRUE(Highlighted(0));
    }
}

TEST_F(ToolPlacerTest, WithoutItsToolASpotOffersNothing) {
    LoadInteractionLevel(4);
    ToolPlacer& spot = MakeSpot(ToolsIds::Crowbar, {0.0f, 1.5f, 3.0f});
    spot.shouldShowTutorial = true;
    Step();
    spot.OnTriggerEnter(RigCollider());
    EXPECT_EQ(inventory_->currentToolPlacer.Get(), nullptr);
    EXPECT_FALSE(ButtonShown());
    EXPECT_FALSE(Shown(Hud().inventoryUseTutorial));
    // The tutorial flag is set, yet the collider keeps its width of 2, because a spot whose tool
    // is missing does not begin the tutorial.
    EXPECT_FLOAT_EQ(spot.gameObject()->GetComponent<engine::BoxCollider>()->size.x, 2.0f);
}

TEST_F(ToolPlacerTest, ASecondSpotWaitsAndLeavingEitherClearsTheSelection) {
    LoadInteractionLevel(4);
    inventory_->AddTool(ToolsIds::Crowbar);
    inventory_->AddTool(ToolsIds::Glue);
    ToolPlacer& first = MakeSpot(ToolsIds::Crowbar, {0.0f, 1.5f, 3.0f}, "First");
    ToolPlacer& second = MakeSpot(ToolsIds::Glue, {0.5f, 1.5f, 3.0f}, "Second");
    Step();
    first.OnTriggerEnter(RigCollider());
    // The first spot already holds the selection, so entering the second neither replaces it nor
    // highlights the glue in slot 1.
    second.OnTriggerEnter(RigCollider());
    EXPECT_EQ(inventory_->currentToolPlacer.Get(), &first);
    EXPECT_FALSE(Highlighted(1));
    // The exit clears the selection whichever spot owns it. After this the player has not left the
    // first spot, but would have to enter it again to use the crowbar.
    second.OnTriggerExit(RigCollider());
    EXPECT_EQ(inventory_->currentToolPlacer.Get(), nullptr);
    EXPECT_FALSE(Highlighted(0));
}

TEST_F(ToolPlacerTest, ATutorialSpotGrowsOnEveryEntryAndShowsTheInventoryTutorial) {
    LoadInteractionLevel(3);
    inventory_->AddTool(ToolsIds::Ladder);
    ToolPlacer& ladder = MakeSpot(ToolsIds::Ladder, {0.0f, 1.5f, 3.0f});
    ladder.shouldShowTutorial = true;
    Step();
    // Each entry doubles the collider's width, which starts at 2: the first gives 4, the second 8.
    // Leaving does not shrink it back.
    for (float width : {4.0f, 8.0f}) {
        ladder.OnTriggerEnter(RigCollider());
        EXPECT_FLOAT_EQ(ladder.gameObject()->GetComponent<engine::BoxCollider>()->size.x, width);
        ladder.OnTriggerExit(RigCollider());
    }
    EXPECT_EQ(LogCount("event Is:: Level3:InventoryTutorial:Start"), 2);
    EXPECT_TRUE(Shown(Hud().inventoryUseTutorial));
    // The player stays frozen after leaving the spot, because it is the use of the tool that ends
    // the tutorial and restores the speed.
    EXPECT_FLOAT_EQ(Movement().movementSpeed, 0.0f);

    ladder.OnTriggerEnter(RigCollider());
    Tap(engine::Handle<GameObject>(Slot(0)));
    EXPECT_FALSE(Shown(Hud().inventoryUseTutorial));
    EXPECT_FLOAT_EQ(Movement().movementSpeed, kMovementSpeed);
    // The stored count stays at 2 although this was the third entry.
    EXPECT_EQ(game::PreferenceManager::GetInventoryTutorialShown(), 2);
}

TEST_F(ToolPlacerTest, PlainSpotsUseTheButtonAndCheckpointsFireOnEntryWhenInSight) {
    LoadInteractionLevel(5);
    ToolPlacer& plain = MakeZone<ToolPlacer>("Plain", {0.0f, 1.5f, 3.0f});
    plain.logEvent = "PlainUsed";
    plain.shouldSendLog = true;
    Step();
    plain.OnTriggerEnter(RigCollider());
    ASSERT_TRUE(ButtonShown());
    TapButton();
    EXPECT_EQ(LogCount("event Is:: Level5:PlainUsed"), 1);
    EXPECT_FALSE(Button()->activeSelf());
    EXPECT_FALSE(Button()->parent()->activeSelf()) << "a plain spot hides the button's holder too";

    // The next zone brings the holder back with the button.
    ToolPlacer& other = MakeZone<ToolPlacer>("Other", {0.0f, 1.5f, -3.0f});
    Step();
    other.OnTriggerEnter(RigCollider());
    EXPECT_TRUE(ButtonShown());
    other.OnTriggerExit(RigCollider());

    struct Case {
        const char* name;
        bool wall;
        bool precise;
        int fired;
    };
    for (const Case c : {Case{"in sight", false, true, 1}, Case{"behind a wall", true, true, 0},
                         Case{"behind a wall, imprecise", true, false, 1}}) {
        SCOPED_TRACE(c.name);
        // The wall stands at z = 7, in front of the checkpoint at z = 9, and is wide enough to
        // block the view of it.
        GameObject* wall = c.wall ? AddWall({0.0f, 1.5f, 7.0f}, {6.0f, 3.0f, 0.2f}) : nullptr;
        ToolPlacer& checkpoint = MakeZone<ToolPlacer>(std::string("Checkpoint") + c.name, {0.0f, 1.5f, 9.0f});
        checkpoint.isCheckPoint = true;
        checkpoint.preciseInteraction = c.precise;
        // Every case gets its own event name, so a count can't include an event logged by an
        // earlier case.
        checkpoint.logEvent = std::string("Reached") + (c.wall ? "Wall" : "") + (c.precise ? "" : "Imprecise");
        checkpoint.shouldSendLog = true;
        Step();
        checkpoint.OnTriggerEnter(RigCollider());
        EXPECT_EQ(LogCount("event Is:: Level5:" + checkpoint.logEvent), c.fired);
        // A checkpoint that fired turns its collider off. One that was blocked keeps it on, so it
        // can still be reached later.
        EXPECT_EQ(checkpoint.objCol.Get()->enabled(), c.fired == 0);
        // The wall has to be gone before the next case, which sets up its own view of the same
        // place.
        if (wall) World().Destroy(*wall);
        Step();
    }
}

}  // namespace
