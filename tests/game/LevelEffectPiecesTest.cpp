#include "game/enemy/WayPointMovement.h"
#include "game/environment/VisibleBG.h"
#include "game/ui/hud/ShowLevelObjective.h"
#include "tests/game/GameplaySceneFixture.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Handle.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/ui/Image.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using engine::GameObject;

// The effect pieces that join other families' objects, in the real gameplay scene.
class LevelEffectPieces : public gameplay_testing::GameplayScene {
protected:
    // The objective popup keeps the level switched off while it types.
    void CloseObjective() {
        for (int i = 0; i < 60 * 20 && !log_.Contains("objective closed"); ++i) Run(1);
        ASSERT_TRUE(log_.Contains("objective closed"));
    }
    // The white flash of a FadeInOut under OWNER (its canvas CANVAS, children "Flash" and
    // "Border"): the border shows, the flash comes up to full and goes back, while OWNER lasts.
    void ExpectOneFlash(GameObject* owner, const std::string& canvasName) {
        GameObject* canvas = owner->FindChild(canvasName);
        ASSERT_NE(canvas, nullptr);
        GameObject* border = canvas->FindChild("Border");
        GameObject* image = canvas->FindChild("Flash");
        ASSERT_TRUE(border && image);
        EXPECT_FALSE(border->activeSelf());
        // A vision is destroyed with its cinematic; follow it by handle.
        const engine::Handle<GameObject> shown(owner);
        const engine::Handle<engine::Image> flash(image->GetComponent<engine::Image>());
        const engine::Handle<GameObject> frame(border);
        ASSERT_NE(flash.Get(), nullptr);
        float brightest = 0.0f;
        bool borderShown = false, backDown = false;
        for (int i = 0; i < 60 * 20 && shown.Get() && !backDown; ++i) {
            Run(1);
            if (!flash.Get()) break;
            brightest = std::max(brightest, flash->color.a);
            borderShown = borderShown || frame->activeInHierarchy();
            backDown = brightest >= 1.0f && flash->color.a <= 0.0f;
        }
        EXPECT_GE(brightest, 1.0f);
        EXPECT_TRUE(borderShown);
        EXPECT_TRUE(backDown) << "the flash is over before " << canvasName << " goes";
    }
    // Frames until OBJECT shows, at most SECONDS of game time; whether it did.
    bool RunUntilShown(const GameObject* object, float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !object->activeInHierarchy(); ++i) Run(1);
        return object->activeInHierarchy();
    }
    // The prints of a trail (children named "Print<k>"), in order.
    static std::vector<GameObject*> Prints(GameObject* trail) {
        std::vector<GameObject*> prints;
        for (int k = 0;; ++k) {
            GameObject* print = trail->FindChild("Print" + std::to_string(k));
            if (!print) return prints;
            prints.push_back(print);
        }
    }
    // Which prints the trail's glow stands on over SECONDS.
    std::set<std::size_t> GlowVisits(GameObject* trail, float seconds) {
        const std::vector<GameObject*> prints = Prints(trail);
        GameObject* glow = trail->FindChild("Glow");
        std::set<std::size_t> visited;
        if (!glow) return visited;
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            Run(1);
            for (std::size_t k = 0; k < prints.size(); ++k)
                if (Near(glow->transform().position(), prints[k]->transform().position())) visited.insert(k);
        }
        return visited;
    }
};

std::set<std::size_t> All(std::size_t count) {
    std::set<std::size_t> all;
    for (std::size_t k = 0; k < count; ++k) all.insert(k);
    return all;
}

// Level 2: the kid let go at his first waypoint shows the first trail, whose glow runs from the
// start to the shed door; the player reaching the shed hands over to the trail to the gate's
// keypad (round the west hedge), which goes when the code opens the gate.
TEST_F(LevelEffectPieces, LevelTwosFootprintsLeadToTheShedThenToTheGate) {
    Start(1, 2);
    GameObject* trail1 = Piece("Trail1");
    GameObject* trail2 = Piece("Trail2");
    GameObject* shed = Piece("ShedCheck");
    GameObject* blocker = Piece("GateBlocker");
    ASSERT_TRUE(trail1 && trail2 && shed && blocker);
    EXPECT_FALSE(trail1->activeSelf());
    EXPECT_FALSE(trail2->activeSelf());
    ASSERT_TRUE(RunUntilShown(trail1, 60)) << "the kid never let the player go";

    const std::vector<GameObject*> first = Prints(trail1);
    ASSERT_EQ(first.size(), 8u);
    EXPECT_LT(glm::distance(first.front()->transform().position(), glm::vec3(-2, 0, -27.5)), 0.3f);
    EXPECT_LT(glm::distance(first.back()->transform().position(), glm::vec3(-8, 0, -26.8)), 0.3f);
    EXPECT_EQ(GlowVisits(trail1, 2.0f), All(8));

    shed->SetActive(false);  // what the shed's log trigger does when the player walks in
    Run(2);
    EXPECT_FALSE(trail1->activeSelf());
    ASSERT_TRUE(trail2->activeSelf());
    const std::vector<GameObject*> second = Prints(trail2);
    ASSERT_EQ(second.size(), 10u);
    EXPECT_LT(glm::distance(second.back()->transform().position(), glm::vec3(2.0f, 0, -18.8f)), 0.3f);
    for (const GameObject* print : second) {
        const glm::vec3 at = print->transform().position();
        EXPECT_FALSE(at.x > -4.2f && at.x < -1.8f && at.z > -26.2f && at.z < -21.8f) << "in the west hedge: " << at.x << "," << at.z;
    }
    EXPECT_EQ(GlowVisits(trail2, 2.5f), All(10));

    blocker->SetActive(false);  // the right code opens the gate
    Run(2);
    EXPECT_FALSE(trail2->activeSelf());
}

// Level 3: the master key bobs 0.1 m on the cabinet top once the ladder shows it.
TEST_F(LevelEffectPieces, LevelThreesMasterKeyBobsOnTheCabinet) {
    Start(1, 3);
    CloseObjective();
    GameObject* pickup = Piece("MasterKeyPickup");
    GameObject* bob = Piece("KeyBob");
    ASSERT_TRUE(pickup && bob);
    EXPECT_FALSE(pickup->activeSelf());
    pickup->SetActive(true);
    float low = 1e9f, high = -1e9f;
    for (int i = 0; i < 60 * 3; ++i) {
        Run(1);
        low = std::min(low, bob->transform().localPosition().y);
        high = std::max(high, bob->transform().localPosition().y);
    }
    EXPECT_NEAR(low, 0.0f, 0.01f);
    EXPECT_NEAR(high, 0.1f, 0.01f);
}

// Level 7: the possession vision flashes white once, with its border, and the flash is gone
// before the vision ends.
TEST_F(LevelEffectPieces, LevelSevensPossessionVisionFlashes) {
    Start(1, 7);
    GameObject* vision = Piece("PossessionVision");
    ASSERT_NE(vision, nullptr);
    // The vision plays behind the objective popup; the player taps its OK as soon as it is up.
    for (int i = 0; i < 60 * 3 && !vision->activeSelf(); ++i) Run(1);
    ASSERT_TRUE(vision->activeSelf());
    auto* objective = World().FindObjectOfType<game::ShowLevelObjective>();
    ASSERT_NE(objective, nullptr);
    objective->ShowObjective();
    ASSERT_TRUE(log_.Contains("objective closed"));
    ASSERT_TRUE(vision->activeInHierarchy());
    ExpectOneFlash(vision, "L7FlashCanvas");
}

// Level 8: the bath cut-scene's end flashes white, and the kid walking into the purple shower
// turns purple.
TEST_F(LevelEffectPieces, LevelEightsShowerTurnsTheKidPurpleAndTheCutSceneEndsInAFlash) {
    Start(1, 8);
    CloseObjective();
    GameObject* flash = Piece("BathFlash");
    ASSERT_NE(flash, nullptr);
    EXPECT_FALSE(flash->activeSelf());
    flash->SetActive(true);  // what the cut-scene does at its end
    ExpectOneFlash(flash, "L8FlashCanvas");

    GameObject* call = Piece("BathCall");
    GameObject* shower = Piece("PurpleShower");
    GameObject* kid = World().FindWithTag(game::Constant::TAG::ENEMY);
    ASSERT_TRUE(call && shower && kid);
    auto* movement = kid->GetComponent<game::WayPointMovement>();
    ASSERT_NE(movement, nullptr);
    GameObject* dyed = movement->DieMode.Get();
    ASSERT_NE(dyed, nullptr) << "the enemy has a dyed look";
    EXPECT_FALSE(dyed->activeSelf());
    call->SetActive(true);
    Run(2);
    const glm::vec3 at = shower->transform().position();
    if (auto* agent = kid->GetComponent<engine::NavMeshAgent>()) agent->Warp(at);
    kid->transform().SetPosition(at);
    Run(5);
    EXPECT_TRUE(dyed->activeSelf());
}

// Level 14: "干得好！" half a second after the kid walks into the closet the chocolate lured him to.
TEST_F(LevelEffectPieces, LevelFourteensClosetSaysWellDoneWhenTheKidWalksIn) {
    Start(1, 14);
    CloseObjective();
    GameObject* lure = Piece("ChocoLure");
    auto* sound = On<engine::AudioSource>("WellDone");
    GameObject* kid = World().FindWithTag(game::Constant::TAG::ENEMY);
    ASSERT_TRUE(lure && sound && kid);
    EXPECT_EQ(sound->caption(), "干得好！");
    lure->SetActive(true);
    Run(30);
    EXPECT_FALSE(sound->isPlaying());
    const glm::vec3 closet(-3.25f, 0.0f, 8.0f);
    if (auto* agent = kid->GetComponent<engine::NavMeshAgent>()) agent->Warp(closet);
    kid->transform().SetPosition(closet);
    Run(12);
    EXPECT_FALSE(sound->isPlaying()) << "not before half a second";
    bool played = false;
    for (int i = 0; i < 40 && !played; ++i) {
        Run(1);
        played = sound->isPlaying();
    }
    EXPECT_TRUE(played);
}

// The explore episode: tapping the diary on the kid's bed opens it, a second tap closes it.
TEST_F(LevelEffectPieces, TheExploreDiaryOpensAndClosesOnATap) {
    Start(2, 1);
    auto* diary = On<game::VisibleBG>("DiaryPage");
    GameObject* open = Piece("DiaryOpen");
    ASSERT_TRUE(diary && open);
    EXPECT_FALSE(open->activeSelf());
    diary->OnMouseDown();
    EXPECT_TRUE(open->activeSelf());
    diary->OnMouseDown();
    EXPECT_FALSE(open->activeSelf());
}

}  // namespace
