#include "game/levels/BasketWithWater.h"
#include "game/levels/BlanketTrigger.h"
#include "game/levels/ChilliBowl.h"
#include "game/levels/DisableMyReplica.h"
#include "game/levels/DisableShower.h"
#include "game/levels/DropSummonCharm.h"
#include "game/levels/ObjectsEnable.h"
#include "game/levels/OnMouseTrap.h"
#include "game/levels/OnThroneTrap.h"
#include "game/levels/cinematics/EnableCinematic.h"
#include "tests/game/ReactionFixture.h"

#include "engine/core/MathUtil.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"

#include <string>

namespace {

using engine::GameObject;

// The level scripts that wait for the enemy: the traps he is sent to and the volumes his body
// walks into. The arrival is his body's contact with the piece's trigger.
class EnemyArrivalScriptsTest : public enemy_testing::ReactionFixture {
protected:
    void SetUp() override {
        ReactionFixture::SetUp();
        MakeEnemy({});
        AddRoute(2);
        StartPatrol(true);
        Step();
        enemyBody_ = enemy_->GetComponent<engine::BoxCollider>();
    }
    // A trap object with its own waypoint, hidden until the test shows it.
    template <class T>
    T* MakeTrap(const char* name) {
        game::WayPoint* point = AddWayPoint({0.0f, 0.0f, 8.0f}, 20.0f);
        route_.pop_back();
        GameObject* object = point->gameObject();
        object->SetName(name);
        object->SetActive(false);
        return object->AddComponent<T>();
    }
    void ExpectWinAfter(float seconds) {
        RunFor(seconds - 0.1f);
        EXPECT_FALSE(Won());
        RunFor(0.2f);
        EXPECT_TRUE(Won());
    }
    void HoldEnemy() {
        agent_->SetSpeed(0.0f);
        Step();
    }

    engine::BoxCollider* enemyBody_ = nullptr;
};

TEST_F(EnemyArrivalScriptsTest, TrapsCallTheEnemyAndShowTheirCameraWhenHeArrives) {
    auto* mouse = MakeTrap<game::OnMouseTrap>("FightCall");
    auto* throne = MakeTrap<game::OnThroneTrap>("BathCall");
    GameObject* cam = World().CreateGameObject("ChocoCam");
    cam->SetActive(false);
    throne->reactionCam = cam;
    mouse->gameObject()->SetActive(true);
    EXPECT_EQ(patrol_->wayPointsData.front().Get(), mouse->gameObject()->GetComponent<game::WayPoint>());
    throne->gameObject()->SetActive(true);
    EXPECT_EQ(patrol_->wayPointsData.front().Get(), throne->gameObject()->GetComponent<game::WayPoint>());
    HoldEnemy();
    throne->OnTriggerEnter(*enemyBody_);
    EXPECT_TRUE(cam->activeSelf());
    EXPECT_FALSE(Won()) << "the traps win nothing by themselves";
}

// The chilli bowl reacts to his first arrival only, speeds the game up to 3x and wins 15 s of
// game time (5 s of real time) after the run begins.
TEST_F(EnemyArrivalScriptsTest, TheChilliBowlReactsOnceAndWinsFifteenGameSecondsAfterTheRun) {
    auto* bowl = MakeTrap<game::ChilliBowl>("ChilliBowl");
    GameObject* cup = World().CreateGameObject("Cup");
    bowl->Cup = cup;
    bowl->dialogue = AddSource("hot");
    auto* zone = bowl->gameObject()->GetComponent<engine::BoxCollider>();
    bowl->gameObject()->SetActive(true);
    HoldEnemy();
    bowl->OnTriggerEnter(*enemyBody_);
    EXPECT_FALSE(zone->enabled());
    RunFor(2.95f);
    EXPECT_TRUE(cup->activeSelf());
    RunFor(0.1f);
    EXPECT_FALSE(cup->activeSelf());
    bowl->OnTriggerEnter(*enemyBody_);  // a second arrival starts nothing more
    RunFor(2.0f);
    EXPECT_TRUE(cup->activeSelf());
    EXPECT_EQ(PlayCount(*bowl->dialogue.Get()), 1);
    RunFor(3.95f);  // 9 s
    EXPECT_FLOAT_EQ(Eng().time().TimeScale(), 3.0f);
    EXPECT_EQ(bowl->gameObject()->GetComponent<game::WayPoint>()->animationToPlay, game::Enemy_States::Run);
    EXPECT_EQ(bowl->gameObject()->GetComponent<game::WayPoint>()->waitTime, 0.0f);
    EXPECT_EQ(State(), static_cast<int>(game::Enemy_States::Run));
    ExpectWinAfter(5.0f);  // 15 game seconds at 3x
    EXPECT_EQ(PlayCount(*bowl->dialogue.Get()), 1);
    Eng().time().SetTimeScale(1.0f);
}

TEST_F(EnemyArrivalScriptsTest, TheWaterBasketTipsAndWinsTenSecondsAfterHeArrives) {
    auto* basket = MakeTrap<game::BasketWithWater>("Basket");
    GameObject* barrel = World().CreateGameObject("Barrel");
    GameObject* drip = World().CreateGameObject("Drip");
    GameObject* water = World().CreateGameObject("Water");
    water->SetActive(false);
    basket->barrel = barrel;
    basket->particleEffect = drip;
    basket->Water = water;
    GameObject* holder = World().CreateGameObject("ViewHolder");
    holder->transform().SetPosition({5.0f, 1.0f, 1.0f});
    GameObject* view = World().CreateGameObject("SecondaryView", holder);
    view->SetTag("SecondaryCamera");
    basket->gameObject()->SetActive(true);
    HoldEnemy();
    basket->OnTriggerEnter(*enemyBody_);
    EXPECT_FALSE(drip->activeSelf());
    EXPECT_TRUE(water->activeSelf());
    EXPECT_EQ(holder->transform().position(), glm::vec3(5.0f, 2.82f, 1.97f));
    RunFor(0.8f);
    const glm::quat tipped = engine::math::AngleAxis(-120.0f, glm::vec3(1.0f, 0.0f, 0.0f));
    EXPECT_LT(engine::math::Angle(barrel->transform().localRotation(), tipped), 0.5f) << "tipped 120 degrees about x";
    ExpectWinAfter(9.2f);
}

// His bed: the event goes out (with or without listeners) and the level is won 5 s later.
TEST_F(EnemyArrivalScriptsTest, TheBedWinsFiveSecondsAfterHeLiesDown) {
    GameObject* bed = World().CreateGameObject("WP_Bed");
    auto* blanket = bed->AddComponent<game::BlanketTrigger>();
    Step();
    EXPECT_EQ(blanket->mHud.Get(), hud_);
    blanket->OnTriggerEnter(*player_->AddComponent<engine::BoxCollider>());  // not the enemy
    RunFor(6.0f);
    EXPECT_FALSE(Won());
    int heard = 0;
    const auto listener = game::BlanketTrigger::OnReachedAtRoom.Add([&heard] { ++heard; });
    blanket->OnTriggerEnter(*enemyBody_);
    EXPECT_EQ(heard, 1);
    game::BlanketTrigger::OnReachedAtRoom.Remove(listener);
    ExpectWinAfter(5.0f);
}

// The charm knocked off by the weapons: the kid is scared at once, the charm shows, and 2 s later
// he flees to his waypoint, the weapons go and the charm floats as a trigger to be picked up.
TEST_F(EnemyArrivalScriptsTest, WeaponsKnockTheCharmOffAndTheEnemyFleesTwoSecondsLater) {
    GameObject* holder = World().CreateGameObject("SumCharm");
    holder->SetTag("SumCharm");
    GameObject* charm = World().CreateGameObject("CharmPickup", holder);
    charm->SetActive(false);
    auto* charmBody = charm->AddComponent<engine::Rigidbody>();
    auto* charmBox = charm->AddComponent<engine::BoxCollider>();
    game::WayPoint* flee = AddWayPoint({-6.0f, 0.0f, 12.0f}, 60.0f);
    route_.pop_back();
    GameObject* weapon = World().CreateGameObject("Walker");
    weapon->SetTag("Weapon");
    auto* blade = weapon->AddComponent<engine::BoxCollider>();
    GameObject* drop = World().CreateGameObject("CharmDrop");
    auto* dropper = drop->AddComponent<game::DropSummonCharm>();
    dropper->Redirect_Pos = flee;
    Step();

    dropper->OnTriggerEnter(*enemyBody_);  // not a weapon
    EXPECT_TRUE(drop->activeSelf());
    dropper->OnTriggerEnter(*blade);
    EXPECT_EQ(State(), static_cast<int>(game::Enemy_States::Scared));
    EXPECT_TRUE(charm->activeSelf());
    EXPECT_FALSE(drop->activeSelf());
    EXPECT_TRUE(charmBody->useGravity);
    RunFor(1.9f);
    EXPECT_TRUE(weapon->activeSelf());
    RunFor(0.2f);
    EXPECT_FALSE(weapon->activeSelf());
    EXPECT_EQ(patrol_->wayPointsData.front().Get(), flee);
    EXPECT_FALSE(charmBody->useGravity);
    EXPECT_TRUE(charmBox->isTrigger);
}

// Volumes the enemy's body walks into: the noise spot shows the next stage and the charm's glow;
// the purple shower hides its steam and starts the cut-scene; the soul swap starts the possessed
// double and switches off the real kid (named like it) on the same contact.
TEST_F(EnemyArrivalScriptsTest, VolumesTheEnemyWalksIntoRunTheirSwitches) {
    GameObject* stage = World().CreateGameObject("DollStage");
    stage->SetActive(false);
    GameObject* marker = World().CreateGameObject("CharmMarker");
    marker->SetTag("Charm");
    GameObject* glow = World().CreateGameObject("Glow", marker);
    glow->SetActive(false);
    GameObject* arrive = World().CreateGameObject("NoiseArrive");
    arrive->AddComponent<game::ObjectsEnable>()->Item = stage;

    GameObject* steam = World().CreateGameObject("Steam");
    GameObject* bathCut = World().CreateGameObject("BathCutscene");
    bathCut->SetActive(false);
    GameObject* shower = World().CreateGameObject("PurpleShower");
    shower->AddComponent<game::DisableShower>()->Shower = steam;
    shower->AddComponent<game::EnableCinematic>()->Cinematic = bathCut;

    GameObject* possessed = World().CreateGameObject("PossessedChild");
    possessed->SetActive(false);
    GameObject* swap = World().CreateGameObject(enemy_->name());
    swap->AddComponent<game::EnableCinematic>()->Cinematic = possessed;
    swap->AddComponent<game::DisableMyReplica>();
    auto* swapZone = swap->AddComponent<engine::BoxCollider>();
    swapZone->isTrigger = true;
    Step();

    for (auto& component : arrive->components()) component->OnTriggerEnter(*enemyBody_);
    EXPECT_TRUE(stage->activeSelf());
    EXPECT_TRUE(glow->activeSelf());
    EXPECT_FALSE(arrive->activeSelf());
    for (auto& component : shower->components()) component->OnTriggerEnter(*enemyBody_);
    EXPECT_FALSE(steam->activeSelf());
    EXPECT_TRUE(bathCut->activeSelf());
    for (auto& component : swap->components()) component->OnTriggerEnter(*enemyBody_);
    EXPECT_TRUE(possessed->activeSelf());
    EXPECT_FALSE(enemy_->activeSelf());
    EXPECT_FALSE(swapZone->enabled());
}

}  // namespace
