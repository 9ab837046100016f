/*
 * Covers the spots that add their own effect to the common use of a tool: opening doors, playing a
 * cut-in, throwing things, striking, scaring the enemy and gluing weapons. Most tests follow one
 * path: MakeSpot puts the tool in the inventory and creates the spot, the test fills in its
 * targets, and UseFromTray enters it and taps the tray. From that tap on, the effects run on
 * timers, so the tests advance time in uneven pieces and look at the scene between the expected
 * moments. The times noted beside the calls are totals since the tap.
 */
#include "game/enemy/WayPoint.h"
#include "game/enemy/ThrowWeaponToPlayer.h"
#include "game/interaction/BaseballBatToolPlacer.h"
#include "game/interaction/GluePlacer.h"
#include "game/interaction/DoorManual.h"
#include "game/interaction/OpenCoffin.h"
#include "game/interaction/OpenDoorByKey.h"
#include "game/interaction/PlayWoopheeSound.h"
#include "game/interaction/SwordAsToolPlacer.h"
#include "game/interaction/ToolPlacerAsDoor.h"
#include "game/interaction/UseSword.h"
#include "game/interaction/WoopeeCushion.h"
#include "game/interaction/WoopeeCushionPlacer.h"
#include "game/levels/FlyingObjectsHandler.h"
#include "tests/game/InteractionFixture.h"

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using game::ToolsIds;

class ToolPlacerVariants : public interaction_testing::InteractionFixture {
protected:
    // The tool is added here, so each spot made this way can be used at once. Slot 0 holds it as
    // long as a test adds no other tool before.
    template <class T>
    T& MakeSpot(ToolsIds tool, const std::string& name = "Spot") {
        inventory_->AddTool(tool);
        auto& spot = MakeZone<T>(name, {0.0f, 1.5f, 3.0f});
        spot.isInventoryDependant = true;
        spot.DependancyTool = tool;
        return spot;
    }
    // The Step lets the new components start before the spot is entered. A failed assertion leaves
    // only this helper, so the calling test goes on without the tap having happened.
    void UseFromTray(game::ToolPlacer& spot) {
        Step();
        spot.OnTriggerEnter(RigCollider());
        ASSERT_EQ(inventory_->currentToolPlacer.Get(), &spot);
        Tap(engine::Handle<GameObject>(Slot(0)));
    }
    static float LocalYaw(const GameObject* o) { return o->transform().localEulerAngles().y; }
    GameObject* Hidden(const std::string& name, GameObject* parent = nullptr) {
        GameObject* o = World().CreateGameObject(name, parent);
        o->SetActive(false);
        return o;
    }
};

TEST_F(ToolPlacerVariants, TheAltarSwingsEachLeafToItsOwnAnglesAfterTheBaseUse) {
    LoadInteractionLevel(7);
    auto& altar = MakeSpot<game::ToolPlacerAsDoor>(ToolsIds::SpellBook);
    GameObject* left = World().CreateGameObject("ReliquaryL");
    GameObject* right = World().CreateGameObject("ReliquaryR");
    // The three lists are matched by position: leaf 0 turns to -100 degrees in 1 s and leaf 1 to
    // 100 degrees in 2 s.
    altar.doors = {left, right};
    altar.doorsOpeningValue = {{0.0f, -100.0f, 0.0f}, {0.0f, 100.0f, 0.0f}};
    altar.doorOpeningTime = {1.0f, 2.0f};
    UseFromTray(altar);
    EXPECT_FALSE(altar.objCol.Get()->enabled());
    // At 1.05 s the left leaf has arrived while the right one is still under way. Another second
    // takes the right leaf past its 2 s.
    RunFor(1.05f);
    EXPECT_NEAR(engine::math::DeltaAngle(LocalYaw(left), -100.0f), 0.0f, 0.1f);
    EXPECT_GT(engine::math::DeltaAngle(LocalYaw(right), 100.0f), 0.5f) << "the right leaf takes 2 s";
    RunFor(1.0f);
    EXPECT_NEAR(engine::math::DeltaAngle(LocalYaw(right), 100.0f), 0.0f, 0.1f);
}

TEST_F(ToolPlacerVariants, TheCoffinPlaysItsCutInOnItsOwnTimeline) {
    LoadInteractionLevel(5);
    Hints().ShowHint({"cushion", "wait", "coffin", "book"}, 1, {});
    auto& coffin = MakeSpot<game::OpenCoffin>(ToolsIds::MasterKey);
    GameObject* lid = World().CreateGameObject("CoffinLid");
    coffin.doors = {lid};
    coffin.doorsOpeningValue = {{-110.0f, 0.0f, 0.0f}};
    coffin.doorOpeningTime = {1.5f};
    GameObject* holder = Hidden("CoffinCutInHolder");
    // The cut-in sits under a hidden holder, so it takes effect only when the holder is shown. The
    // holder is also the spot's delayed object, due 0.5 s after the use.
    GameObject* cutIn = World().CreateGameObject("CoffinCutIn", holder);
    auto* animator = cutIn->AddComponent<engine::Animator>();
    animator->SetController("CoffinCutIn");
    coffin.Cinematic = cutIn;
    coffin.mObject = holder;
    coffin.mObjectTime = 0.5f;
    coffin.bookObj = Hidden("RisingBook");
    coffin.coffinParticleEffect = Hidden("PurpleSmoke");
    coffin.targetParticle = Hidden("SpellBookPickup");
    coffin.targetEnableTime = 9.0f;
    coffin.hintIndexAfterAction = 0;
    // Kept in a variable because the coffin turns this object off during the cut-in, and the test
    // has to follow it until it is back on.
    GameObject* camera = Look().gameObject();
    Player().GetComponent<game::PlayerController>()->myCameraFollowExample = &Look();
    const int hintBefore = Hints().hintIndex;
    UseFromTray(coffin);

    game::HUD& hud = Hud();
    // The instruction started at 1, so this checks that the use did not move it on. The hint index
    // is compared with its value from before the use.
    EXPECT_EQ(Hints().instructionIndex, 1);
    EXPECT_EQ(Hints().hintIndex, hintBefore) << "the coffin writes no hint index";
    EXPECT_FALSE(Shown(hud.HUDITems));
    EXPECT_FALSE(Shown(hud.ShowObjectivebtn));
    EXPECT_FALSE(coffin.objCol.Get()->enabled());
    RunFor(0.55f);
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_TRUE(coffin.bookObj.Get()->activeSelf());
    EXPECT_FALSE(camera->activeSelf()) << "the cut-in camera takes over";
    // The smoke must still be hidden at 5.05 s. It appears somewhere between this point and 6.6 s.
    RunFor(4.5f);  // 5.05 s
    EXPECT_FALSE(coffin.coffinParticleEffect.Get()->activeSelf());
    RunFor(1.55f);  // 6.6 s: lid open, smoke shown
    // Compares whole rotations instead of the x angle, because a pitch beyond 90 degrees can be
    // read back as a different set of Euler angles.
    EXPECT_LT(engine::math::Angle(lid->transform().localRotation(), engine::math::EulerToQuat({-110.0f, 0.0f, 0.0f})), 0.2f);
    EXPECT_TRUE(coffin.coffinParticleEffect.Get()->activeSelf());
    RunFor(2.0f);  // 8.6 s
    // The animator is told to end first, while the holder is still shown and the player's camera
    // still off. By 8.9 s the holder is hidden and the camera and HUD are back.
    EXPECT_TRUE(animator->GetBool("End"));
    EXPECT_TRUE(holder->activeSelf());
    EXPECT_FALSE(camera->activeSelf());
    RunFor(0.3f);  // 8.9 s
    EXPECT_FALSE(holder->activeSelf());
    EXPECT_TRUE(camera->activeSelf());
    EXPECT_TRUE(Shown(hud.HUDITems));
    EXPECT_TRUE(Shown(hud.ShowObjectivebtn));
    EXPECT_FALSE(coffin.targetParticle.Get()->activeSelf());
    // The target is due at 9 s: it is hidden at 8.9 s and visible at 9.1 s, after control has
    // returned to the player.
    RunFor(0.2f);
    EXPECT_TRUE(coffin.targetParticle.Get()->activeSelf());
}

TEST_F(ToolPlacerVariants, TheBatIsPulledTowardTheThrowPointAndTheFlyingObjectsFollowIt) {
    LoadInteractionLevel(11);
    // This object has to exist before the spot is made, because the spot is expected to have found
    // it by the time MakeSpot returns.
    GameObject* front = World().CreateGameObject("targetForFloatingObjects", &Rig());
    front->transform().SetLocalPosition({0.0f, 0.0f, 1.2f});
    GameObject* handlerObject = World().CreateGameObject("DishTrapZone");
    auto* handler = handlerObject->AddComponent<game::FlyingObjectsHandler>();
    GameObject* dish = World().CreateGameObject("Dish", handlerObject);
    dish->AddComponent<engine::SphereCollider>()->isTrigger = true;
    handler->flyingObjects = {engine::Handle<GameObject>(dish)};
    auto& spot = MakeSpot<game::BaseballBatToolPlacer>(ToolsIds::baseballBat);
    EXPECT_EQ(spot.targetForFloatingObjects.Get(), front);
    GameObject* throwPoint = World().CreateGameObject("BatTarget");
    throwPoint->transform().SetPosition({-6.0f, 1.5f, 1.0f});
    spot.pointForBaseballBatThrow = throwPoint;
    GameObject* shelf = World().CreateGameObject("Shelf");
    // The bat starts under a parent, so a null parent later proves that the throw detached it.
    GameObject* bat = Hidden("ThrownBat", shelf);
    auto* body = bat->AddComponent<engine::Rigidbody>();
    body->isKinematic = false;
    body->SetUseGravity(false);
    spot.mObject = bat;
    UseFromTray(spot);

    RunFor(0.55f);
    const glm::vec3 look = Rig().transform().forward();
    // A dot product above 0.99 means the rig faces the throw point to within about 8 degrees.
    EXPECT_GT(glm::dot(look, glm::normalize(throwPoint->transform().position() - Rig().transform().position())), 0.99f);
    RunFor(0.5f);  // 1.05 s: thrown
    EXPECT_EQ(bat->parent(), nullptr);
    EXPECT_TRUE(body->useGravity);
    // The dish must not leave with the bat. It stays under its handler at 1.05 s and is released
    // about a second later.
    EXPECT_EQ(dish->parent(), handlerObject);
    RunFor(1.0f);  // 2.05 s: the dishes are sent at the bat
    EXPECT_EQ(handler->pointToThrow.Get(), bat);
    EXPECT_EQ(dish->parent(), nullptr);
    // The dish was built with a collider only, so its body has to come from the handler. Without
    // gravity it can float after the bat instead of falling.
    ASSERT_NE(dish->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_FALSE(dish->GetComponent<engine::Rigidbody>()->useGravity);
}

TEST_F(ToolPlacerVariants, EverySwordStrikeShowsTheSwordForTwoSecondsAndTheSpotStaysLive) {
    LoadInteractionLevel(7);
    GameObject* sword = Hidden("Sword", &Rig());
    World().CreateGameObject("SwordHolder")->AddComponent<game::UseSword>()->sword = sword;
    auto& fight = MakeSpot<game::SwordAsToolPlacer>(ToolsIds::Sword);
    fight.logEvent = "Strike";
    fight.shouldSendLog = true;
    UseFromTray(fight);
    EXPECT_TRUE(sword->activeSelf());
    // Unlike a single-use spot, this one keeps its collider on and its tool selected, which is
    // what allows the second tap below without entering again.
    EXPECT_TRUE(fight.objCol.Get()->enabled());
    EXPECT_TRUE(Highlighted(0));
    // Just past the 2 s for which the sword is shown. The next tap must bring it out again and log
    // a second strike.
    RunFor(2.05f);
    EXPECT_FALSE(sword->activeSelf());
    Tap(engine::Handle<GameObject>(Slot(0)));
    EXPECT_TRUE(sword->activeSelf());
    EXPECT_EQ(LogCount("event Is:: Level7:Strike"), 2);
}

TEST_F(ToolPlacerVariants, TheCushionIsThrownAndTheLockedDoorOpensTenSecondsLater) {
    LoadInteractionLevel(5);
    game::DoorManual& door = MakeDoor("BasementDoor");
    door.gameObject()->transform().SetPosition({0.0f, 0.0f, -6.0f});
    GameObject* lockObject = World().CreateGameObject("BasementLock");
    auto* lock = lockObject->AddComponent<game::OpenDoorByKey>();
    lock->KeyID = 98;
    // Touching the door with the lock's trigger is what locks it. The assertion makes sure of
    // that, since a door that was open from the start would make the final check meaningless.
    lock->OnTriggerEnter(*door.gameObject()->GetComponent<engine::Collider>());
    ASSERT_TRUE(door.isClosedDoor);

    // The cushion is a hidden child of the rig. The throw has to show it and detach it, or it
    // would go on moving with the player.
    GameObject* cushion = Hidden("WoopeeCushion", &Rig());
    auto* body = cushion->AddComponent<engine::Rigidbody>();
    body->SetUseGravity(false);
    GameObject* point = World().CreateGameObject("CushionThrowPoint");
    point->transform().SetPosition({0.0f, 3.0f, -5.0f});
    auto* thrower = Player().AddComponent<game::WoopeeCushion>();
    thrower->woopeeCushionObject = cushion;
    thrower->pointForWoopeeThrow = point;

    auto& spot = MakeSpot<game::WoopeeCushionPlacer>(ToolsIds::SquechyCushion);
    spot.CloseddoorReference = lock;
    UseFromTray(spot);
    EXPECT_FLOAT_EQ(Movement().movementSpeed, 0.0f) << "the player freezes for the throw";
    RunFor(0.85f);
    EXPECT_TRUE(cushion->activeSelf());
    EXPECT_EQ(cushion->parent(), nullptr);
    // 1.15 s after the tap the cushion is on its way to a point 3 m up, so a height above 2 tells
    // a real throw from one that falls short.
    RunFor(0.3f);
    EXPECT_GT(cushion->transform().position().y, 2.0f) << "thrown upward";
    RunFor(0.8f);  // 1 s after the throw the controls are back
    EXPECT_FLOAT_EQ(Movement().movementSpeed, kMovementSpeed);
    EXPECT_TRUE(door.isClosedDoor);
    // The pieces add up to 10.15 s since the tap. At 1.95 s the player could already move but the
    // door was still locked, so the two delays are separate.
    RunFor(8.2f);
    EXPECT_FALSE(door.isClosedDoor);
}

TEST_F(ToolPlacerVariants, TheCushionScaresTheEnemyOnceThenSendsItToItsFirstWaypoint) {
    LoadInteractionLevel(5);
    GameObject* enemy = World().FindWithTag(game::Constant::TAG::ENEMY);
    auto* agent = enemy->AddComponent<engine::NavMeshAgent>();
    patrol_->NavAgent = agent;
    GameObject* firstWaypoint = World().CreateGameObject("WP0");
    firstWaypoint->transform().SetPosition({6.5f, 0.0f, 8.0f});
    patrol_->wayPointsData = {firstWaypoint->AddComponent<game::WayPoint>()};
    // Leaves a call waiting that the scare has to cancel. Its 30 s are far longer than the test
    // runs, so it can't disappear by firing.
    patrol_->Invoke("StartEncounterWithPlayer", 30.0f);
    enemy->AddComponent<engine::CapsuleCollider>();

    // The cushion is put together outside the scene and attached in one go, so its script finds
    // both sound sources when it starts. Their order matters: the first plays on contact, the
    // second about 2 s later.
    GameObject* cushion = World().CreateDetached("WoopeeCushion");
    auto* sphere = cushion->AddComponent<engine::SphereCollider>();
    sphere->isTrigger = true;
    sphere->radius = 0.8f;
    std::vector<engine::AudioSource*> sources;
    for (const char* name : {"Fart", "Laugh"}) {
        auto* source = World().CreateDetached(name, cushion)->AddComponent<engine::AudioSource>();
        source->SetPlayOnAwake(false);
        // The clips hold nothing but zero samples. The test needs only something to play, since
        // the backend's play count is what it reads.
        source->SetClip(engine::AudioClip::FromSamples(name, 1, 8000, std::vector<std::int16_t>(8000, 0)).clip);
        sources.push_back(source);
    }
    auto* scare = cushion->AddComponent<game::PlayWoopheeSound>();
    World().AttachLoaded({cushion});
    ASSERT_EQ(scare->myAudioSources.size(), 2u);

    auto& audio = static_cast<engine::NullAudioBackend&>(Eng().GetModule<engine::AudioSystem>()->backend());
    scare->OnTriggerEnter(RigCollider());
    EXPECT_EQ(scare->child.Get(), nullptr) << "only the enemy sets it off";
    engine::Collider& enemyBody = *enemy->GetComponent<engine::Collider>();
    scare->OnTriggerEnter(enemyBody);
    EXPECT_EQ(scare->child.Get(), enemy);
    // The enemy stops at once and its pending encounter is dropped. It stands still until about 3
    // s have passed, when it leaves at speed 2 and counts as distracted.
    EXPECT_FLOAT_EQ(agent->speed(), 0.0f);
    EXPECT_FALSE(patrol_->IsInvoking("StartEncounterWithPlayer"));
    EXPECT_EQ(audio.PlayCount(sources[0]->voice()), 1);
    EXPECT_EQ(audio.PlayCount(sources[1]->voice()), 0);
    RunFor(2.05f);
    EXPECT_EQ(audio.PlayCount(sources[1]->voice()), 1);
    // The collider is still on at this moment, so it is the script itself that has to ignore a
    // second contact.
    scare->OnTriggerEnter(enemyBody);
    EXPECT_EQ(audio.PlayCount(sources[0]->voice()), 1) << "it works once";
    RunFor(1.0f);
    EXPECT_TRUE(patrol_->isDistracted);
    EXPECT_FLOAT_EQ(agent->speed(), 2.0f);
    EXPECT_FALSE(sphere->enabled());
}

TEST_F(ToolPlacerVariants, GlueStopsTheWeaponsAttackAndCoatsThemOneByOne) {
    // The second round has no weapons, so the sequence must also finish cleanly on an empty list:
    // nothing is coated and the tube is still put away.
    for (int count : {3, 0}) {
        SCOPED_TRACE(testing::Message() << count << " weapons");
        LoadInteractionLevel(13);
        GameObject* attackObject = Hidden("WeaponsAttack");
        auto* attack = attackObject->AddComponent<game::ThrowWeaponToPlayer>();
        attack->shouldAttackOnPlayer = true;
        auto& wall = MakeSpot<game::GluePlacer>(ToolsIds::Glue);
        wall.throwWeaponToPlayer = attack;
        const engine::Color glued{0.9f, 0.95f, 1.0f, 1.0f};
        wall.glueOnWeapon = glued;
        std::vector<engine::MeshRenderer*> coats;
        for (int i = 0; i < count; ++i) {
            GameObject* weapon = World().CreateGameObject("Weapon" + std::to_string(i));
            // The renderer is on a child of the weapon, so the glue colour must reach below the
            // object that is in the list.
            coats.push_back(World().CreateGameObject("Blade", weapon)->AddComponent<engine::MeshRenderer>());
            wall.weapons.push_back(weapon);
        }
        GameObject* tube = Hidden("GlueTube");
        wall.mObject = tube;
        UseFromTray(wall);
        EXPECT_FALSE(attack->shouldAttackOnPlayer);
        EXPECT_FALSE(wall.objCol.Get()->enabled()) << "the base use ran";
        // Counts afresh at each call, because the coats change colour while time advances.
        const auto gluedCount = [&] {
            int n = 0;
            for (auto* r : coats) n += r->color == glued ? 1 : 0;
            return n;
        };
        RunFor(0.1f);
        EXPECT_TRUE(tube->activeSelf());
        // With three weapons the coats fall due at 1.4 s, 2.1 s and 2.8 s, so exactly one is done
        // at 1.45 s. With none, the expected number is min(0, 1) = 0.
        RunFor(1.35f);  // 1.45 s: the first weapon (0.7 s, then 0.7 s a weapon)
        EXPECT_EQ(gluedCount(), std::min(count, 1));
        // For three weapons this adds 2.1 s and ends at 3.55 s, after the last coat. For none it
        // adds nothing, so the tube must already be hidden at 1.45 s.
        RunFor(0.7f * static_cast<float>(count));
        EXPECT_EQ(gluedCount(), count);
        EXPECT_FALSE(tube->activeSelf());
    }
}

}  // namespace
