/*
 * Starts real levels and checks that the enemy set pieces placed in them are wired together: a
 * reference held by one piece is compared with the object it has to point at, and positions,
 * counts and start states with fixed values. The parameterized test picks its checks by level
 * number and then runs the same gauge checks for every level. Two further tests start the explore
 * episode and advance it frame by frame to watch the pieces act. There the popup has to close
 * before the guests, tips and props are checked, because the level stays switched off until then.
 */
#include "game/GameTypes.h"
#include "game/core/Constant.h"
#include "game/core/LevelSpawner.h"
#include "game/core/PreferenceManager.h"
#include "game/enemy/ApplyDie.h"
#include "game/enemy/ChildinBathroom.h"
#include "game/enemy/DistractChild.h"
#include "game/enemy/DistractWayPoint.h"
#include "game/enemy/DogController.h"
#include "game/enemy/HelpMe.h"
#include "game/enemy/NPC_Controller.h"
#include "game/enemy/PathFinder.h"
#include "game/enemy/PlayMusicAndDistract.h"
#include "game/enemy/RedirectDog.h"
#include "game/enemy/RedirectNeighbor.h"
#include "game/enemy/ThrowWeaponToPlayer.h"
#include "game/enemy/VandalizeAnimationChange.h"
#include "game/enemy/VandalizeReaction.h"
#include "game/enemy/WeaponsHit.h"
#include "game/enemy/WitchIndicatorManager.h"
#include "game/levels/GiveRose.h"
#include "game/interaction/Interactable.h"
#include "game/interaction/OpenDoorByKey.h"
#include "game/ui/hud/HUD.h"
#include "tests/game/GameplaySceneFixture.h"
#include "tests/support/ProcessRun.h"

#include "engine/core/GameObject.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/MathUtil.h"
#include "engine/core/Scene.h"
#include "engine/runtime/Runtime.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

using gameplay_testing::GameplayScene;

class LevelEnemyPieces : public GameplayScene, public testing::WithParamInterface<int> {
protected:
    // The test parameter is the level number handed to Start, so the level is already running when
    // the test body begins. The explore tests use GameplayScene directly and call Start
    // themselves.
    void SetUp() override { Start(1, GetParam()); }
};

// Each case checks one level and then breaks to the gauge checks below the switch. A failed ASSERT
// returns from the whole body, so a missing piece also skips the gauge checks for that level. A
// level without a case of its own would go to default and get the gauge checks alone.
TEST_P(LevelEnemyPieces, TheLevelPlacesTheEnemysSetPiecesAndTheirTriggers) {
    switch (GetParam()) {
        case 2: {
            // The piece is inspected while it is still switched off: nothing in this test triggers
            // it, so only its placement and references are covered, not what it does once shown.
            ExpectHidden("GateReaction");
            auto* reaction = On<game::VandalizeReaction>("GateReaction");
            ASSERT_NE(reaction, nullptr);
            EXPECT_NE(reaction->reactionCam.Get(), nullptr);
            EXPECT_NE(reaction->gameObject()->GetComponent<game::WayPoint>(), nullptr);
            break;
        }
        case 6: {
            ExpectHidden("KidComes");
            auto* distract = On<game::DistractChild>("KidComes");
            ASSERT_NE(distract, nullptr);
            // Asserted rather than expected, because the next line dereferences it.
            ASSERT_NE(distract->childDistractedPosition.Get(), nullptr);
            EXPECT_TRUE(Near(distract->childDistractedPosition.Get()->transform().position(), {0.0f, 0.0f, 6.0f}));
            break;
        }
        case 8: {
            ExpectHidden("BathCutscene");
            auto* bath = On<game::ChildinBathroom>("BathCutscene");
            ASSERT_NE(bath, nullptr);
            EXPECT_TRUE(Near(bath->destination.Get()->transform().position(), {3.5f, 0.0f, 6.0f}));
            EXPECT_NE(On<game::ApplyDie>("DyeInShower"), nullptr);
            break;
        }
        case 9: {
            ExpectHidden("TVOn");
            auto* tv = On<game::PlayMusicAndDistract>("TVOn");
            ASSERT_NE(tv, nullptr);
            // The cast gives null both for an empty reference and for a waypoint of another kind,
            // so the assert below covers both before waitTime is read.
            auto* point = dynamic_cast<game::DistractWayPoint*>(tv->distractedWayPoints.Get());
            ASSERT_NE(point, nullptr);
            EXPECT_FLOAT_EQ(point->waitTime, 25.0f);
            EXPECT_TRUE(Near(point->transform().position(), {7.0f, 0.0f, -4.5f}));
            auto* spot = On<game::Interactable>("TVSet");
            ASSERT_NE(spot, nullptr);
            EXPECT_EQ(spot->mObject.Get(), tv->gameObject()) << "the remote's spot switches the TV on";
            break;
        }
        case 10: {
            ExpectHidden("BedroomLock");
            EXPECT_NE(On<game::RedirectNeighbor>("BedroomLock"), nullptr);
            EXPECT_NE(On<game::OpenDoorByKey>("BedroomLock"), nullptr);
            auto* help = On<game::HelpMe>("GhostLure");
            auto* hook = On<game::Interactable>("PictureHook");
            ASSERT_TRUE(help && hook);
            // Both pieces are found by name and then compared as objects: the hook has to refer to
            // the very object that carries HelpMe, so a reference to some other object fails even
            // if it is not null.
            EXPECT_EQ(hook->targetParticle.Get(), help->gameObject());
            break;
        }
        // Needs no braces because it declares no variable. The cases that do declare some need
        // them, since a jump to a later label may not pass an initialisation in the same scope.
        case 12:
            EXPECT_NE(On<game::VandalizeAnimationChange>("ChangedWater"), nullptr);
            break;
        case 13: {
            ExpectHidden("WeaponsAttack");
            auto* thrower = On<game::ThrowWeaponToPlayer>("WeaponsAttack");
            ASSERT_NE(thrower, nullptr);
            EXPECT_TRUE(thrower->shouldAttackOnPlayer);
            EXPECT_EQ(thrower->weapons.size(), 6u);
            break;
        }
        // The checks follow a chain: the CatPlacer spot refers to the lure and to the noise, and
        // the lure refers to the dog. Each link is an EXPECT of its own, so one run reports every
        // broken link.
        case 15: {
            auto* dog = On<game::DogController>("Dog");
            auto* lure = On<game::RedirectDog>("DogLure");
            ASSERT_TRUE(dog && lure);
            EXPECT_EQ(lure->dog.Get(), dog->gameObject());
            EXPECT_EQ(dog->gameObject()->tag(), "Dog");
            EXPECT_EQ(dog->wayPointsData.size(), 1u);
            auto* noise = On<game::PlayMusicAndDistract>("CatNoise");
            auto* placer = On<game::Interactable>("CatPlacer");
            ASSERT_TRUE(noise && placer);
            EXPECT_EQ(placer->mObject.Get(), lure->gameObject());
            EXPECT_EQ(placer->targetParticle.Get(), noise->gameObject());
            auto* weapons = On<game::WeaponsHit>("WeaponsHitStage");
            ASSERT_NE(weapons, nullptr);
            EXPECT_EQ(weapons->weapons.size(), 6u);
            break;
        }
        case 16: {
            auto* trap = On<game::RedirectNeighbor>("TrapSequence");
            auto* lock = On<game::Interactable>("LockPlayroom");
            ASSERT_TRUE(trap && lock);
            EXPECT_EQ(lock->targetParticle.Get(), trap->gameObject());
            break;
        }
        default:
            break;
    }

    // The proximity gauge, on from level 3, measures from the player to the enemy.
    auto* hud = World().FindObjectOfType<game::HUD>();
    ASSERT_NE(hud, nullptr);
    GameObject* gauge = hud->WitchIndicator.Get();
    ASSERT_NE(gauge, nullptr);
    // Of the levels in the list at the bottom only 2 is below 3, so that run expects the gauge off
    // and the other eight expect it on.
    EXPECT_EQ(gauge->activeSelf(), GetParam() >= 3);
    // These lookups also run on level 2, where the gauge is off: its components and references
    // have to be in place whether or not it shows.
    auto* finder = gauge->GetComponent<game::PathFinder>();
    ASSERT_NE(finder, nullptr);
    EXPECT_EQ(finder->origin.Get(), World().FindWithTag(game::Constant::TAG::PLAYER));
    ASSERT_NE(finder->target.Get(), nullptr);
    EXPECT_EQ(finder->target.Get()->name(), "Neighbor");
    EXPECT_NE(gauge->GetComponent<game::WitchIndicatorManager>(), nullptr);
}

// The explore episode: the ghost guests loop their markers; tapping the ghost girl calls every
// guest tagged "NPC" to where the player stands, and her locket drops 3 s later.
TEST_F(GameplayScene, TheExploreGuestsWalkTheirLoopsAndTheGhostGirlCallsThemToThePlayer) {
    Start(2, 1);
    // Searching from position 0 makes this a prefix test: rfind gives 0 only if the name begins
    // with the word, and npos if it stands further on.
    ASSERT_EQ(level_->name().rfind("Explore", 0), 0u) << level_->name();
    // The objective popup keeps the level switched off while it types.
    for (int i = 0; i < 60 * 20 && !log_.Contains("objective closed"); ++i) Run(1);
    // The loop above also ends after 1200 frames, so this tells a closed popup from a timeout.
    ASSERT_TRUE(log_.Contains("objective closed"));
    const std::vector<GameObject*> guests = World().FindGameObjectsWithTag(game::Constant::TAG::NPC);
    ASSERT_EQ(guests.size(), 3u);
    GameObject* girl = World().FindWithTag(game::Constant::TAG::Penelope);
    ASSERT_NE(girl, nullptr);
    // Filled in the order of guests, so before[i] belongs to guests[i] in the distance check.
    std::vector<glm::vec3> before;
    for (GameObject* guest : guests) before.push_back(guest->transform().position());
    Run(60 * 12);
    // This measures the distance between two moments, 720 frames apart, not the path walked. A
    // guest on a loop that happened to be back near its start at that moment would fail although
    // it walks, so a change to the loops or the run time can upset this check.
    for (std::size_t i = 0; i < guests.size(); ++i)
        EXPECT_GT(glm::distance(guests[i]->transform().position(), before[i]), 1.0f) << guests[i]->name() << " walks";

    GameObject* player = World().FindWithTag(game::Constant::TAG::PLAYER);
    ASSERT_NE(player, nullptr);
    // Fetched while it still hangs under the girl. After the drop it has no parent, so a search
    // among her children would no longer find it.
    GameObject* locket = girl->FindChild("Locket");
    ASSERT_NE(locket, nullptr);
    girl->GetComponent<game::NPC_Controller>()->OnMouseDown();
    // The drop is due after 180 frames; the 10 extra leave some slack.
    Run(60 * 3 + 10);
    EXPECT_TRUE(locket->activeSelf());
    EXPECT_EQ(locket->parent(), nullptr) << "dropped where she stood";
    // The test never moves the player, so the position read after this wait still stands for the
    // place the guests were called to.
    Run(60 * 15);
    for (GameObject* guest : guests)
        EXPECT_LT(glm::distance(guest->transform().position(), player->transform().position()), 2.0f) << guest->name();
}

// The explore episode's set pieces in the real scene: the interior back after the start, the second
// tip once its wisp is in view, the portrait's eyes moving once it is seen, the air-conditioner and
// the toy chest where the player walks in, the butler taking the rose once it is picked.
TEST_F(GameplayScene, TheExploreSetPiecesActWhereThePlayerGoes) {
    Start(2, 1);
    GameObject* interior = World().FindByPath("/InnerHouse");
    ASSERT_NE(interior, nullptr);
    // The interior comes back once, after the popup, and never goes again (no blink as the
    // popup switches the level back on).
    int changes = 0;
    bool shown = interior->activeSelf();
    // Samples the interior after every single frame and counts changes in both directions. Passing
    // all the frames to one Run call would hide a blink in between.
    const auto step = [&](int frames) {
        for (int i = 0; i < frames; ++i) {
            Run(1);
            if (interior->activeSelf() != shown) ++changes;
            shown = interior->activeSelf();
        }
    };
    // Uses step instead of Run so that changes made while the popup is still up are counted too.
    for (int i = 0; i < 60 * 20 && !log_.Contains("objective closed"); ++i) step(1);
    ASSERT_TRUE(log_.Contains("objective closed"));
    // The first tip, started with the level's first frame on, hands over after its 5 s.
    step(60 * 5 + 10);
    EXPECT_TRUE(interior->activeSelf());
    // One change with the interior on at the end means it began hidden and came on once. A blink
    // afterwards would add an off and an on and give 3.
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(Piece("ExploreTip2")->activeSelf());
    EXPECT_TRUE(Piece("ExploreTip2Card")->activeSelf()) << "the wisp up the hall is in view";
    EXPECT_FALSE(Piece("ExploreTip")->activeSelf());
    auto* eyes = On<engine::Animator>("Eyes");
    ASSERT_NE(eyes, nullptr);
    EXPECT_TRUE(eyes->enabled()) << "the portrait on the hall wall has been seen";

    GameObject* player = World().FindWithTag(game::Constant::TAG::PLAYER);
    ASSERT_NE(player, nullptr);
    GameObject* unit = Piece("ACUnit");
    // A copy taken before the player comes near, so the turn is measured from however the unit
    // hangs in the level.
    const glm::quat mounted = unit->transform().rotation();
    // The player is put in place directly instead of walking there; the frames that follow give
    // the unit time to react.
    player->transform().SetPosition({3.8f, 0.0f, 2.0f});
    Run(10);
    EXPECT_NEAR(engine::math::Angle(mounted, unit->transform().rotation()), 10.0f, 0.1f);

    GameObject* lid = Piece("ChestLid");
    player->transform().SetPosition({-6.5f, 0.0f, 8.6f});
    Run(90);
    // glm's constructor takes w first, so this quaternion is the identity: the angle is counted
    // from the lid's unrotated local pose, not from its pose at the start. The bound is a minimum,
    // so the exact opening angle may change.
    EXPECT_GT(engine::math::Angle(glm::quat(1.0f, 0.0f, 0.0f, 0.0f), lid->transform().localRotation()), 60.0f)
        << "the lid stands open";

    GameObject* butler = World().FindWithTag("Assistant");
    ASSERT_NE(butler, nullptr);
    auto* rose = butler->GetComponent<game::GiveRose>();
    ASSERT_NE(rose, nullptr);
    EXPECT_FALSE(rose->enabled());
    EXPECT_FALSE(rose->Rose.Get()->activeSelf());
    // Stands for the player picking the rose. The component and the rose in the butler's hand were
    // both off just before, and one frame has to be enough to switch both on.
    Piece("RoseGift")->SetActive(true);
    Run(1);
    EXPECT_TRUE(rose->enabled());
    EXPECT_TRUE(rose->Rose.Get()->activeSelf());
}

// Every value here has its own case in the switch, so extend the two together. The lambda names
// the runs, for example level6; googletest wants these names unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Levels, LevelEnemyPieces, testing::Values(2, 6, 8, 9, 10, 12, 13, 15, 16),
                         [](const testing::TestParamInfo<int>& info) { return "level" + std::to_string(info.param); });

}  // namespace
