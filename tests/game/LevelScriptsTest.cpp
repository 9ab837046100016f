/*
 * Runs the small per-level scripts in a loaded level and checks what they leave behind: objects
 * shown or hidden, poses, animator values, sounds, log lines and the HUD. Props are mostly built
 * hidden, given their component and fields, and only then activated, because activation is what
 * sets a script going. Time moves only through Step and RunFor, so a delay is pinned down by one
 * check shortly before its end and one shortly after. Some state is static, such as
 * Constant::CurrLevel and the fruit game's count, and a test either sets it itself or relies on it
 * lasting.
 */
#include "game/interaction/ThrowStoneToObject.h"
#include "game/interaction/ToolCollection.h"
#include "game/levels/ACBreak.h"
#include "game/levels/ActivatingDemo.h"
#include "game/levels/Check.h"
#include "game/levels/DisableCloset.h"
#include "game/levels/DisableDoorMat.h"
#include "game/levels/DisableFreezer.h"
#include "game/levels/DisableObject.h"
#include "game/levels/DisablePicture.h"
#include "game/levels/DisableSray.h"
#include "game/levels/DisableWindow.h"
#include "game/levels/EnableObject.h"
#include "game/levels/FlyingObject.h"
#include "game/levels/FlyingObjectsHandler.h"
#include "game/levels/Fruits.h"
#include "game/levels/HideSpecificObject.h"
#include "game/levels/Level1PlayAnimOnvisible.h"
#include "game/levels/Level2PlayerActivate.h"
#include "game/levels/PourCup.h"
#include "game/levels/RandomizeBoxes.h"
#include "game/levels/SetActive.h"
#include "game/levels/TriggerForLogEvent.h"
#include "game/levels/WashClothes.h"
#include "game/levels/cinematics/startFruitCinematic.h"
#include "tests/game/CinematicFixture.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"

#include <glm/geometric.hpp>

#include <functional>
#include <string>

namespace {

using engine::GameObject;
using game::Constant;

class LevelScriptsTest : public cinematic_testing::CinematicFixture {
protected:
    // An object with a component of type T, hidden; SETUP may set its fields before it is shown.
    template <class T>
    T* Piece(const std::string& name, const std::function<void(T&)>& setup = {}) {
        GameObject* object = Hidden(name);
        T* piece = object->AddComponent<T>();
        // An empty std::function tests false, so leaving SETUP out keeps the component's own
        // defaults; the "Never" case below depends on that.
        if (setup) setup(*piece);
        return piece;
    }
};

// Each prop that belongs to some levels only, started in its level and in another one.
TEST_F(LevelScriptsTest, LevelGatedPropsLeaveInTheirLevelOnly) {
    // This level is only the stage: the loops overwrite Constant::CurrLevel before they activate a
    // prop.
    LoadWorld(1);
    struct Case {
        const char* name;
        // Runs while the object is still hidden, so it can also set fields, as the Lamp case does
        // with levelNumber. The loop ignores the returned component.
        std::function<engine::Component*(GameObject&)> add;
        int goneIn;  // 0: gone in every level but 1
    };
    const Case cases[] = {
        {"WelcomeSign", [](GameObject& o) { return o.AddComponent<game::Check>(); }, 0},
        {"KeyRoomBoards", [](GameObject& o) { return o.AddComponent<game::DisableWindow>(); }, 3},
        {"ClosetShelfCurtain", [](GameObject& o) { return o.AddComponent<game::DisableCloset>(); }, 6},
        {"BathMat", [](GameObject& o) { return o.AddComponent<game::DisableDoorMat>(); }, 8},
        {"LastVictimPhoto_Static", [](GameObject& o) { return o.AddComponent<game::DisablePicture>(); }, 9},
        {"FreezerChest", [](GameObject& o) { return o.AddComponent<game::DisableFreezer>(); }, 10},
        {"Lamp", [](GameObject& o) {
             auto* piece = o.AddComponent<game::DisableObject>();
             piece->levelNumber = 5;
             return piece;
         }, 5},
    };
    for (const Case& c : cases) {
        // Holds each nonzero goneIn of the table, plus 1 and 16, so a prop meets its own level and
        // seven others. KeyRoomBoards, for example, must go at 3 and stay at 1, 5, 6, 8, 9, 10 and
        // 16. A new table row with another level needs that level added here.
        for (const int level : {1, 3, 5, 6, 8, 9, 10, 16}) {
            SCOPED_TRACE(std::string(c.name) + " in level " + std::to_string(level));
            // Has to be set before SetActive, since the prop decides by the level that is current
            // when it starts.
            Constant::CurrLevel = level;
            GameObject* prop = Hidden(c.name);
            c.add(*prop);
            prop->SetActive(true);
            Step();
            // WelcomeSign has 0, so it stays at 1 and is gone at 3; BathMat has 8, so it is gone
            // at 8 and stays at 1.
            const bool gone = c.goneIn == 0 ? level != 1 : level == c.goneIn;
            EXPECT_EQ(prop->activeSelf(), !gone);
            World().Destroy(*prop);
        }
    }
    // The default level number -1 matches no level.
    for (const int level : {-1, 1, 7}) {
        // CurrLevel is never set to -1 here: that round runs as level 4, so the levels tried are
        // 4, 1 and 7.
        Constant::CurrLevel = level == -1 ? 4 : level;
        auto* never = Piece<game::DisableObject>("Never");
        never->gameObject()->SetActive(true);
        Step();
        EXPECT_TRUE(never->gameObject()->activeSelf());
    }
}

TEST_F(LevelScriptsTest, SwitchesOnStartFollowTheirSources) {
    // Level 3 is where DisableWindow hides its object, as in the table of the test above; in
    // another level neither the boards nor the popup would be expected to go.
    LoadWorld(3);
    GameObject* popup = World().CreateGameObject("ConfirmationPopUp");
    auto* boards = Piece<game::DisableWindow>("KeyRoomBoards", [&](game::DisableWindow& w) { w.ConfirmationPopUp = popup; });
    boards->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(boards->gameObject()->activeSelf());
    EXPECT_FALSE(popup->activeSelf()) << "its popup goes with it";

    GameObject* trap = World().CreateGameObject("DishTrapZone");
    auto* remover = Piece<game::HideSpecificObject>("DishTrapOff", [](game::HideSpecificObject& h) { h.ObjectToHide = "DishTrapZone"; });
    // A name that finds no object must do no harm: the step below has to pass and this object has
    // to stay active.
    auto* missing = Piece<game::HideSpecificObject>("NothingToHide", [](game::HideSpecificObject& h) { h.ObjectToHide = "NoSuchObject"; });
    GameObject* button = Hidden("Button");
    auto* mirror = Piece<game::SetActive>("Mirror", [&](game::SetActive& s) { s.btn = button; });
    remover->gameObject()->SetActive(true);
    missing->gameObject()->SetActive(true);
    mirror->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(trap->activeSelf());
    EXPECT_TRUE(missing->gameObject()->activeSelf());
    EXPECT_FALSE(mirror->gameObject()->activeSelf()) << "the button is hidden, so is its mirror";
}

// The explore episode's one-shot switches: the interior hidden and shown again after its time, the
// spray puff gone 4 s after it shows, the tip handing over to the next, and the air-conditioner
// tilting 10 degrees further about x each time it gives way, its heading kept.
TEST_F(LevelScriptsTest, TimedSwitchesActOnActivationAndTheAirConditionerTilts) {
    LoadWorld(1);
    GameObject* interior = World().CreateGameObject("InnerHouse");
    auto* on = Piece<game::EnableObject>("InteriorOn", [&](game::EnableObject& e) {
        e.Object = interior;
        e.Time = 0.5f;
    });
    auto* puff = Piece<game::DisableSray>("SprayCloud");
    GameObject* next = Hidden("ExploreTip2");
    auto* tip = Piece<game::ActivatingDemo>("ExploreTip", [&](game::ActivatingDemo& d) { d.nextObj = next; });
    // The three are activated together and share one clock. The checks fall at about 0, 0.5, 3.9,
    // 4.1 and 5.1 s, so the puff's 4 s end lies between the third and fourth, and the tip hands
    // over between the fourth and fifth.
    on->gameObject()->SetActive(true);
    puff->gameObject()->SetActive(true);
    tip->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(interior->activeSelf());
    RunFor(0.5f);
    EXPECT_TRUE(interior->activeSelf());
    RunFor(3.4f);
    EXPECT_TRUE(puff->gameObject()->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(puff->gameObject()->activeSelf());
    EXPECT_FALSE(next->activeSelf());
    RunFor(1.0f);
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(tip->gameObject()->activeSelf());

    GameObject* unit = World().CreateGameObject("AC");
    // A heading other than zero lets the test notice a tilt that resets y: a unit turned to 0
    // instead of 270 would fail the check on tilted.y.
    const glm::quat mounted = engine::math::EulerToQuat({0.0f, 270.0f, 0.0f});
    unit->transform().SetRotation(mounted);
    auto* drop = Piece<game::ACBreak>("ACDrop", [&](game::ACBreak& b) { b.AC = unit; });
    drop->gameObject()->SetActive(true);
    Step();
    EXPECT_NEAR(engine::math::Angle(mounted, unit->transform().rotation()), 10.0f, 0.05f);
    const glm::vec3 tilted = engine::math::QuatToEuler(unit->transform().rotation());
    // The tilt is -10 degrees about x, which reads back as 350 because these Euler angles come out
    // between 0 and 360.
    EXPECT_NEAR(tilted.x, 350.0f, 0.05f);
    EXPECT_NEAR(tilted.y, 270.0f, 0.05f);
    // Hiding and showing the object makes it act again, and with no Step before the check the tilt
    // has to happen during the activation itself. It adds to the first one: 10 + 10 = 20 degrees
    // from the mounted pose.
    drop->gameObject()->SetActive(false);
    drop->gameObject()->SetActive(true);
    EXPECT_NEAR(engine::math::Angle(mounted, unit->transform().rotation()), 20.0f, 0.05f);
}

// The fruit game: taps do nothing until the fruit cinematic allows it; then each tap throws, and
// the fourth in all (over two fruits) wins 1.5 s later. The count is shared for the whole run, so
// a level loaded again afterwards wins on its first tap.
TEST_F(LevelScriptsTest, FruitsThrownFourTimesWinAndTheCountOutlivesTheLevel) {
    // Called once after each LoadWorld, so the second round works with new objects and can only
    // inherit static state from the first.
    const auto setUp = [&]() {
        GameObject* pebble = World().CreateGameObject("Pebble");
        pebble->AddComponent<engine::Rigidbody>();
        auto* thrower = World().CreateGameObject("Thrower")->AddComponent<game::ThrowStoneToObject>();
        // With a single entry in the list, whichever prefab a throw picks is this pebble.
        thrower->stonesPrefab.emplace_back(pebble);
        std::vector<game::Fruits*> fruits;
        for (const char* name : {"Apple", "Pear"}) {
            auto* fruit = World().CreateGameObject(name)->AddComponent<game::Fruits>();
            fruit->hand = World().CreateGameObject(std::string(name) + "Hand");
            fruit->startPoint = World().CreateGameObject(std::string(name) + "From");
            fruit->target = World().CreateGameObject(std::string(name) + "At");
            fruits.push_back(fruit);
        }
        return fruits;
    };
    LoadWorld(1);
    std::vector<game::Fruits*> fruits = setUp();
    // A refused tap leaves both marks of a throw untouched: the count stays 0 and the fruit's hand
    // stays visible. The hand is checked again after the accepted taps, when it must be gone.
    fruits[0]->OnMouseDown();
    EXPECT_EQ(game::Fruits::Turns, 0) << "not allowed before the cinematic";
    EXPECT_TRUE(fruits[0]->hand.Get()->activeSelf());
    Piece<game::startFruitCinematic>("FruitCinematic")->gameObject()->SetActive(true);
    Step();
    // Asserted rather than expected, because without the permission none of the taps below would
    // count.
    ASSERT_TRUE(game::Fruits::shouldShoot);
    // The taps go Apple, Pear, Apple within one frame, so neither fruit alone reaches three and no
    // waiting is needed between throws.
    for (int tap = 0; tap < 3; ++tap) fruits[tap % 2]->OnMouseDown();
    EXPECT_FALSE(fruits[0]->hand.Get()->activeSelf());
    EXPECT_EQ(World().FindAllByName("Stone", true).size(), 3u);
    // Longer than the 1.5 s win delay, so a win wrongly started by the third throw would have
    // shown by now.
    RunFor(2.0f);
    EXPECT_FALSE(Won()) << "three throws win nothing";
    // The fourth throw. The checks at 1.4 s and 1.6 s lie on either side of the 1.5 s delay.
    fruits[1]->OnMouseDown();
    RunFor(1.4f);
    EXPECT_FALSE(Won());
    RunFor(0.2f);
    EXPECT_TRUE(Won());

    // No cinematic runs in this round, so one tap can win only if both the permission and the
    // count of throws survived the load.
    LoadWorld(1);
    fruits = setUp();
    fruits[0]->OnMouseDown();
    RunFor(1.6f);
    EXPECT_TRUE(Won()) << "the shared count carried over";
}

// The sauce cup: the drip goes, the cup tips 60 degrees further over 0.7 s, the sauce shows at
// 0.5 s and goes 1.5 s after, with the cup's object.
TEST_F(LevelScriptsTest, TheSauceCupTipsPoursAndPutsItselfAway) {
    LoadWorld(14);
    GameObject* drip = World().CreateGameObject("Drip");
    GameObject* sauce = Hidden("Sauce");
    auto* cup = Piece<game::PourCup>("SauceCup", [&](game::PourCup& c) {
        c.Particle = drip;
        c.Sauce = sauce;
    });
    // Read while the cup is still hidden, because activation starts the tipping and the 60 degrees
    // are measured from this pose.
    const glm::quat upright = cup->transform().rotation();
    cup->gameObject()->SetActive(true);
    Step();
    EXPECT_FALSE(drip->activeSelf());
    // The checks fall at 0.45, 0.55, 0.85, 1.95 and 2.05 s. The first two enclose the sauce's
    // start at 0.5 s, the third comes after the 0.7 s tip has ended, and the last two enclose the
    // end at 0.5 + 1.5 = 2 s.
    RunFor(0.45f);
    EXPECT_FALSE(sauce->activeSelf());
    RunFor(0.1f);
    EXPECT_TRUE(sauce->activeSelf());
    RunFor(0.3f);
    EXPECT_NEAR(engine::math::Angle(upright, cup->transform().rotation()), 60.0f, 0.5f);
    RunFor(1.1f);
    EXPECT_TRUE(sauce->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(sauce->activeSelf());
    EXPECT_FALSE(cup->gameObject()->activeSelf());
}

TEST_F(LevelScriptsTest, ALogTriggerSendsItsLevelEventOnceAndAnEmptyOneStays) {
    // The second, empty name is the case where nothing may happen: no event line is logged and the
    // zone stays active.
    for (const std::string event : {"ShedReached", ""}) {
        SCOPED_TRACE("logEvent '" + event + "'");
        // Each name gets a newly loaded level with the player well away from the zone. The zone is
        // active before the player is moved, so the move counts as an entry.
        LoadWorld(2, {0.0f, 0.0f, -8.0f});
        GameObject* zone = Zone("ShedCheck", {0.0f, 1.5f, 0.0f});
        zone->AddComponent<game::TriggerForLogEvent>()->logEvent = event;
        zone->SetActive(true);
        // Cleared once the zone is active, so the counts below cover the entry alone and not the
        // lines from loading the level.
        log_.Clear();
        Player().transform().SetPosition({0.0f, 0.0f, 0.0f});
        RunFor(0.2f);
        EXPECT_EQ(zone->activeSelf(), event.empty());
        // The first count checks the whole line with its level prefix, the second that no other
        // event line came with it; a repeat or a wrong prefix fails one of them.
        EXPECT_EQ(LogCount("event Is:: Level2:ShedReached"), event.empty() ? 0 : 1);
        EXPECT_EQ(log_.Count("event Is::"), event.empty() ? 0 : 1);
    }
}

TEST_F(LevelScriptsTest, LevelTwoHoldsThePlayerUntilTheEnemyReachesTheIntro) {
    LoadWorld(2);
    // The hint is put up beforehand because the test follows its instructionIndex: 0 while the
    // player is held, 1 after the release.
    Hints().ShowHint({"look", "follow the footprints", "remember"}, 1, {});
    GameObject* enemy = Hud().scaryChild.Get();
    auto* agent = enemy->AddComponent<engine::NavMeshAgent>();
    // Starts disabled, so finding it enabled after the first step proves that the intro switched
    // it on.
    agent->SetEnabled(false);
    auto* enemyBody = enemy->AddComponent<engine::BoxCollider>();
    // Kinematic, so gravity and contacts do not move the enemy and it stands where the test puts
    // it, while its collider can still meet the zone.
    enemy->AddComponent<engine::Rigidbody>()->SetKinematic(true);
    // Clear of the intro zone for now. Setting x and z to those of the zone further down is the
    // enemy's arrival, from which the 3 s are counted.
    enemy->transform().SetPosition({10.0f, 0.0f, 10.0f});
    GameObject* footprints = Hidden("Trail1");
    GameObject* intro = Zone("L2Intro", {0.0f, 1.5f, 8.0f});
    intro->AddComponent<game::Level2PlayerActivate>()->footsteps = footprints;
    intro->SetActive(true);
    Step();
    EXPECT_TRUE(agent->enabled());
    EXPECT_FALSE(Shown(Hud().joyStickControl));
    EXPECT_FALSE(Shown(Hud().HUDITems));
    EXPECT_TRUE(Shown(Hud().Hintbar));
    EXPECT_EQ(Movement().movementSpeed, 0.0f);
    EXPECT_EQ(Hints().instructionIndex, 0);

    enemy->transform().SetPosition({0.0f, 0.0f, 8.0f});
    RunFor(0.1f);
    // The collider is switched off at the arrival, so no further contact can start the release
    // again. The object itself goes only with the release.
    EXPECT_FALSE(intro->GetComponent<engine::BoxCollider>()->enabled());
    (void)enemyBody;
    // Brings the clock to 2.9 s after the arrival, with the controls still hidden; the next 0.2 s
    // carry it past the release at 3 s.
    RunFor(2.8f);
    EXPECT_FALSE(Shown(Hud().joyStickControl));
    RunFor(0.2f);
    EXPECT_TRUE(Shown(Hud().joyStickControl));
    EXPECT_TRUE(Shown(Hud().CNControlCamera));
    EXPECT_TRUE(Shown(Hud().HUDITems));
    EXPECT_TRUE(footprints->activeSelf());
    EXPECT_EQ(Movement().movementSpeed, kMovementSpeed);
    EXPECT_EQ(Hints().instructionIndex, 1);
    EXPECT_FALSE(intro->activeSelf());
}

TEST_F(LevelScriptsTest, TheWashingMachineRunsItsCycleWhenPassed) {
    LoadWorld(9, {0.0f, 0.0f, -8.0f});
    // The smallest controller that has the Anim parameter. Its one state has no transitions, so
    // nothing in the asset reacts to Anim and the test reads back just the values the script
    // wrote.
    const char* kAsset = R"({"parameters": [{ "name": "Anim", "type": "int", "default": 0 }],
                              "defaultState": "Idle", "states": [{ "name": "Idle" }]})";
    ASSERT_TRUE(Eng().GetModule<engine::AnimatorSystem>()->library().Add("WasherDoor", nlohmann::json::parse(kAsset)));
    GameObject* zone = Zone("Laundry", {0.0f, 1.5f, 0.0f});
    auto* wash = zone->AddComponent<game::WashClothes>();
    auto animated = [&](const char* name, bool shown) {
        GameObject* o = World().CreateGameObject(name);
        o->SetActive(shown);
        auto* animator = o->AddComponent<engine::Animator>();
        EXPECT_TRUE(animator->SetController("WasherDoor"));
        // Switched off after the controller is set, so an animator found enabled later was started
        // by the washing cycle.
        animator->SetEnabled(false);
        return o;
    };
    wash->door = animated("Door", true);
    wash->Machine = animated("Drum", true);
    wash->DirtyCloth = animated("Dirty", false);
    wash->CleanCloth = animated("Clean", false);
    wash->place = Hidden("Basket");
    zone->SetActive(true);
    Player().transform().SetPosition({0.0f, 0.0f, 0.0f});
    // The entry is noticed only some steps after the move, so this waits for its first sign, for
    // at most ten steps. The times noted below count from that step.
    for (int i = 0; i < 10 && !wash->DirtyCloth.Get()->activeSelf(); ++i) Step();
    ASSERT_TRUE(wash->DirtyCloth.Get()->activeSelf());
    auto* door = wash->door.Get()->GetComponent<engine::Animator>();
    EXPECT_TRUE(door->enabled());
    RunFor(0.55f);
    EXPECT_FALSE(wash->DirtyCloth.Get()->activeSelf());
    EXPECT_EQ(door->GetInteger("Anim"), 1);
    RunFor(1.0f);  // 1.55 s
    EXPECT_TRUE(wash->Machine.Get()->GetComponent<engine::Animator>()->enabled());
    RunFor(2.0f);  // 3.55 s
    // The door's Anim is back at 0 before the clean cloth appears, so the two checks together fix
    // the order: door first, cloth afterwards.
    EXPECT_EQ(door->GetInteger("Anim"), 0);
    EXPECT_FALSE(wash->CleanCloth.Get()->activeSelf());
    RunFor(0.8f);  // 4.35 s
    EXPECT_TRUE(wash->CleanCloth.Get()->activeSelf());
    EXPECT_TRUE(wash->place.Get()->activeSelf());
    EXPECT_FALSE(door->enabled());
}

// Seen by the player's camera: the target shows at the end of that frame, the animation and
// sound start and the reply follows 3 s later; seen again after being hidden, it acts again.
TEST_F(LevelScriptsTest, AWindowPieceActsEachTimeThePlayerSeesIt) {
    // The player stands at z -15 with the window 7 units ahead at z -8 and the apples 10 units
    // behind at z -25. The same component thus gives a seen and an unseen case in one run.
    LoadWorld(1, {0.0f, 0.0f, -15.0f});
    GameObject* window = Hidden("DormerWindow");
    window->transform().SetPosition({0.0f, 0.0f, -8.0f});
    // The script reacts to being seen, and it is the renderer that the camera sees, so both pieces
    // get one next to their script.
    window->AddComponent<engine::MeshRenderer>();
    auto* piece = window->AddComponent<game::Level1PlayAnimOnvisible>();
    piece->shouldEnableTarget = true;
    piece->target = Hidden("Silhouette");
    piece->mySound = Source("Giggle");
    piece->sonReply = Source("WhoIsThere");
    GameObject* behind = Hidden("Apples");
    behind->transform().SetPosition({0.0f, 0.0f, -25.0f});
    behind->AddComponent<engine::MeshRenderer>();
    auto* unseen = behind->AddComponent<game::Level1PlayAnimOnvisible>();
    unseen->mySound = Source("Creak");

    window->SetActive(true);
    behind->SetActive(true);
    Step();
    EXPECT_TRUE(piece->target.Get()->activeSelf());
    EXPECT_EQ(PlayCount(*piece->mySound.Get()), 1);
    RunFor(2.9f);
    EXPECT_EQ(PlayCount(*piece->sonReply.Get()), 0);
    RunFor(0.2f);
    EXPECT_EQ(PlayCount(*piece->sonReply.Get()), 1);
    EXPECT_EQ(PlayCount(*unseen->mySound.Get()), 0) << "behind the camera it is never seen";

    window->SetActive(false);
    // The window spends a step hidden, so showing it afterwards counts as a new sighting and not
    // as one unbroken view.
    Step();
    window->SetActive(true);
    Step(2);
    EXPECT_EQ(PlayCount(*piece->mySound.Get()), 2);
}

TEST_F(LevelScriptsTest, AFlyingDishBobsBetweenItsEndsAndOnlySpinsWhenToldNotToMove) {
    LoadWorld(11);
    auto* bobbing = Piece<game::FlyingObject>("Dish_1", [](game::FlyingObject& d) {
        d.moveThisObject = true;
        d.moveSpeed = 0.3f;
        d.move_Y_Offset = 0.25f;
        d.rotateAngle = {0.0f, 90.0f, 0.0f};
    });
    auto* still = Piece<game::FlyingObject>("Dish_2", [](game::FlyingObject& d) { d.rotateAngle = {0.0f, 90.0f, 0.0f}; });
    // Placed before activation, because the ends are worked out from the height at which the dish
    // starts: 2.0 + 0.25 = 2.25 and 2.0 - 0.25 = 1.75, which are 0.5 apart.
    bobbing->gameObject()->transform().SetPosition({-6.0f, 2.0f, 1.0f});
    still->gameObject()->transform().SetPosition({-5.0f, 2.0f, 1.0f});
    bobbing->gameObject()->SetActive(true);
    still->gameObject()->SetActive(true);
    Step();
    EXPECT_FLOAT_EQ(bobbing->pointA.y, 2.25f);
    EXPECT_FLOAT_EQ(bobbing->pointB.y, 1.75f);
    EXPECT_FLOAT_EQ(bobbing->journeyLength, 0.5f);
    // Start values outside the path on the wrong sides, so the first sample replaces both.
    float low = 10.0f, high = -10.0f;
    int turns = 0;
    bool direction = bobbing->reverseMove;
    // Six seconds at 60 steps a second. One crossing takes 0.5 / 0.3, about 1.67 s, so three full
    // crossings fit and both ends are reached.
    for (int i = 0; i < 60 * 6; ++i) {
        Step();
        const float y = bobbing->gameObject()->transform().position().y;
        low = std::min(low, y);
        high = std::max(high, y);
        if (bobbing->reverseMove != direction) ++turns;
        direction = bobbing->reverseMove;
        EXPECT_EQ(bobbing->gameObject()->transform().position().x, -6.0f);
    }
    // Checked for equality, so the dish has to arrive exactly at each end and may not overshoot
    // it.
    EXPECT_FLOAT_EQ(low, 1.75f);
    EXPECT_FLOAT_EQ(high, 2.25f);
    EXPECT_GE(turns, 3) << "0.5 m at 0.3 m/s: a turn every 1.7 s";
    EXPECT_FLOAT_EQ(still->gameObject()->transform().position().y, 2.0f);
    EXPECT_GT(std::abs(still->gameObject()->transform().eulerAngles().y), 1.0f) << "it spins";
}

// Walking into the trap: the player freezes and faces it, the dishes fly at the point in front of
// the player 1 s later, free and weightless, and the level fails 4 s after the entry.
TEST_F(LevelScriptsTest, TheDishTrapThrowsTheDishesAtAPlayerWhoWalksIn) {
    LoadWorld(11, {0.0f, 0.0f, -6.0f});
    // The fail status is stored outside the level, so it is cleared first; otherwise a 1 left from
    // an earlier run would satisfy the check near the end.
    game::PreferenceManager::SetLevelFailStatus(11, 0);
    // A child of the rig, so it stays 1.2 ahead of the player when the player is turned. It must
    // exist before the trap is activated, since the handler finds it then by itself, as the check
    // after SetActive shows.
    GameObject* front = World().CreateGameObject("targetForFloatingObjects", &Rig());
    front->transform().SetLocalPosition({0.0f, 0.0f, 1.2f});
    GameObject* table = World().CreateGameObject("Table");
    std::vector<GameObject*> dishes;
    for (int i = 0; i < 3; ++i) {
        GameObject* dish = World().CreateGameObject("Dish_" + std::to_string(i), table);
        // The dishes stand at x -1, 0 and 1; the middle one is used below to measure the drift.
        dish->transform().SetPosition({-1.0f + i, 1.8f, 3.0f});
        // Begins as a trigger so that the change to a solid collider at the throw can be seen.
        dish->AddComponent<engine::SphereCollider>()->isTrigger = true;
        auto* flying = dish->AddComponent<game::FlyingObject>();
        flying->moveThisObject = true;
        flying->moveSpeed = 0.3f;
        flying->move_Y_Offset = 0.25f;
        flying->rotateAngle = {0.0f, 60.0f, 0.0f};
        dishes.push_back(dish);
    }
    GameObject* trap = Zone("DishTrapZone", {0.0f, 1.5f, 1.5f}, {8.0f, 3.0f, 6.0f});
    auto* handler = trap->AddComponent<game::FlyingObjectsHandler>();
    for (GameObject* dish : dishes) handler->flyingObjects.emplace_back(dish);
    // The minus sign makes the force pull toward its centre instead of pushing away from it. Both
    // defaults are checked because the drift measured below rests on them.
    EXPECT_FLOAT_EQ(handler->forceMagnitude, -20.0f);
    EXPECT_FLOAT_EQ(handler->radius, 20.0f);
    trap->SetActive(true);
    EXPECT_EQ(handler->pointToThrow.Get(), front);
    Step();

    Player().transform().SetPosition({0.0f, 0.0f, -1.0f});
    // Freezing is the first sign that the entry was noticed, so it serves as time zero for the 1 s
    // throw and the 4 s fail.
    for (int i = 0; i < 10 && Movement().movementSpeed != 0.0f; ++i) Step();
    ASSERT_EQ(Movement().movementSpeed, 0.0f) << "the player freezes at the entry";
    RunFor(0.55f);
    const glm::vec3 toTrap = glm::normalize(trap->transform().position() - Rig().transform().position());
    // A dot product of 0.99 allows a deviation of about 8 degrees.
    EXPECT_GT(glm::dot(Rig().transform().forward(), toTrap), 0.99f);
    // At 0.55 s the player already faces the trap but the dishes still hang under the table, so
    // the turn comes before the throw.
    EXPECT_EQ(dishes[0]->parent(), table);
    RunFor(0.5f);  // 1.05 s
    for (GameObject* dish : dishes) {
        EXPECT_EQ(dish->parent(), nullptr);
        auto* body = dish->GetComponent<engine::Rigidbody>();
        ASSERT_NE(body, nullptr);
        EXPECT_FALSE(body->useGravity);
        EXPECT_FALSE(dish->GetComponent<engine::SphereCollider>()->isTrigger);
        // The bobbing has to end with the throw, or FlyingObject would go on setting the dish's
        // position while the body is meant to carry it.
        EXPECT_FALSE(dish->GetComponent<game::FlyingObject>()->moveThisObject);
        EXPECT_FLOAT_EQ(dish->GetComponent<game::FlyingObject>()->speed, 0.0f);
    }
    // Pulled by -20 N (less with distance) for one step, a dish drifts at about 0.3 m/s toward the
    // point in front of the player, where the pull was centred.
    const glm::vec3 centre = front->transform().position();
    const glm::vec3 thrownAt = dishes[1]->transform().position();
    RunFor(0.5f);
    const glm::vec3 moved = dishes[1]->transform().position() - thrownAt;
    // At about 0.3 m/s half a second gives some 0.15 m; the bound of 0.08 leaves room for the
    // weaker pull at a distance.
    EXPECT_GT(glm::length(moved), 0.08f);
    EXPECT_GT(glm::dot(glm::normalize(moved), glm::normalize(centre - thrownAt)), 0.9f) << "the dishes fly at the player";
    RunFor(2.4f);  // 3.95 s
    EXPECT_FALSE(Shown(Hud().NeedChanceScreen));
    EXPECT_EQ(game::PreferenceManager::GetLevelFailStatus(11), 1) << "the fail is under way from the entry";
    RunFor(0.2f);
    EXPECT_TRUE(Shown(Hud().NeedChanceScreen)) << "the revive offer opens 4 s after the entry";
}

// Boxes already out are never placed again: the placer picks two of the hidden ones.
TEST_F(LevelScriptsTest, TheBoxPlacerPlacesEachBoxAtMostOnce) {
    for (const unsigned seed : {7u, 8u, 9u, 10u, 11u, 12u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        LoadWorld(6);
        // Seeded after the load, so random draws made while loading cannot shift the sequence the
        // placer gets.
        engine::Random::Seed(seed);
        std::vector<GameObject*> boxes;
        GameObject* placerObject = Hidden("BoxPlacer");
        auto* placer = placerObject->AddComponent<game::RandomizeBoxes>();
        for (int room = 0; room < 4; ++room) {
            GameObject* box = Hidden("Box" + std::to_string(room));
            box->AddComponent<game::ToolCollection>()->mObject = Hidden("Model", box);
            boxes.push_back(box);
            placer->Boxes.emplace_back(box);
        }
        boxes[2]->SetActive(true);  // the dining room's is out already
        log_.Clear();
        placerObject->SetActive(true);
        RunFor(1.1f);
        int shown = 0;
        for (GameObject* box : boxes) shown += box->activeSelf() ? 1 : 0;
        // One box was out and two are placed, which makes three. Picking the same box twice, or
        // the one already out, would give only 2 here although count still said 2.
        EXPECT_EQ(shown, 3);
        EXPECT_EQ(placer->count, 2);
        // Index 2 is the box that was already out, so it may not be the placer's pick.
        EXPECT_NE(placer->num, 2);
        EXPECT_EQ(log_.Count("FoodBoxPlaced"), 2);
        EXPECT_EQ(log_.Count("DiningRoom:FoodBoxPlaced"), 0);
        EXPECT_EQ(Hints().hintIndex, placer->num);
    }
}

}  // namespace
