/*
 * Sends a tagged collider into a hint zone and checks whether the zone moves the hint marker on.
 * The player and enemy variants run through the same table and the same base-class pointer, so
 * they differ only in the tag they accept.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/runtime/EngineTypes.h"
#include "game/GameTypes.h"
#include "game/ui/hud/HintUpdater.h"
#include "game/ui/hud/HintUpdaterByEnemy.h"
#include "tests/support/EngineFixture.h"

using namespace engine;

namespace {

class HintUpdaterTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterEngineTypes(TypeRegistry::Instance());
        game::RegisterGameTypes(TypeRegistry::Instance());
    }
};

// Each updater marks its step only for the collider it waits for: it shows the next object,
// hides the current one and switches its own zone off.
TEST_F(HintUpdaterTest, EachUpdaterAnswersOnlyItsOwnTag) {
    struct Case {
        bool byEnemy;
        const char* enteringTag;
        bool marks;
    };
    // Each variant meets both tags: its own must advance the step, the other must change nothing.
    const Case cases[] = {{false, "Player", true}, {false, "Enemy", false}, {true, "Enemy", true}, {true, "Player", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.byEnemy ? "by enemy, " : "by player, ") << c.enteringTag);
        GameObject* zone = World().CreateGameObject("Zone");
        auto* zoneBox = zone->AddComponent<BoxCollider>();
        game::HintUpdater* updater = c.byEnemy ? zone->AddComponent<game::HintUpdaterByEnemy>()
                                               : zone->AddComponent<game::HintUpdater>();
        GameObject* next = World().CreateGameObject("Next");
        next->SetActive(false);
        GameObject* current = World().CreateGameObject("Current");
        updater->nextObj = next;
        updater->currentObj = current;
        GameObject* visitor = World().CreateGameObject("Visitor");
        visitor->SetTag(c.enteringTag);
        auto* visitorBox = visitor->AddComponent<BoxCollider>();
        // The callback is called directly, so no physics step or real overlap is needed.
        updater->OnTriggerEnter(*visitorBox);
        EXPECT_EQ(next->activeSelf(), c.marks);
        // One flag decides all three results: a match shows the next object, hides the current one
        // and disables the zone's box, which keeps the step from being marked twice.
        EXPECT_EQ(current->activeSelf(), !c.marks);
        EXPECT_EQ(zoneBox->enabled(), !c.marks);
        // The objects are removed, and a frame is run, before the next case creates others with
        // the same names.
        for (GameObject* o : {zone, next, current, visitor}) World().Destroy(*o);
        Step();
    }
}

}  // namespace
