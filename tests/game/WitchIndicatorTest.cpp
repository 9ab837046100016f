#include "game/enemy/PathFinder.h"
#include "game/enemy/WitchIndicatorManager.h"
#include "tests/game/ReactionFixture.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

// The gauge on a HUD child with its needle, warning sign and icon, measuring from the player to a
// marker standing for the enemy on the fixture's 30 x 30 m floor.
class WitchIndicatorTest : public enemy_testing::ReactionFixture {
protected:
    void SetUp() override {
        ReactionFixture::SetUp();
        // A level from 3 up, where the gauge also measures by itself; the timing test sets its own
        // levels.
        game::Constant::CurrLevel = 5;
        target_ = World().CreateGameObject("EnemyStandIn");
        // Near a corner of the floor, so that even the longest case, 25 m east, ends at x = 13 and
        // is still on it.
        player_->transform().SetPosition({-12.0f, 0.0f, -12.0f});
        gaugeObject_ = World().CreateGameObject("WitchIndicator", hudObject_);
        gaugeObject_->SetActive(false);
        needle_ = World().CreateGameObject("Rotater", gaugeObject_);
        alert_ = World().CreateGameObject("Alert", gaugeObject_);
        icon_ = World().CreateGameObject("AlertIcon", gaugeObject_);
        alert_->SetActive(false);
        icon_->SetActive(false);
        finder_ = gaugeObject_->AddComponent<game::PathFinder>();
        finder_->origin = player_;
        finder_->target = target_;
        gauge_ = gaugeObject_->AddComponent<game::WitchIndicatorManager>();
        gauge_->Rotater = needle_;
        gauge_->Alert = alert_;
        gauge_->AlertIcon = icon_;
        gauge_->mPathFinder = finder_;
        hud_->WitchIndicator = gaugeObject_;
    }
    // The enemy D metres east of the player along the open floor.
    void PutEnemyAt(float d) { target_->transform().SetPosition(player_->transform().position() + glm::vec3(d, 0.0f, 0.0f)); }
    // Folds the angle into a signed one, so a needle left of zero compares directly: 341.25
    // becomes -18.75.
    [[nodiscard]] float Needle() const {
        float z = needle_->transform().localEulerAngles().z;
        return z > 180.0f ? z - 360.0f : z;
    }
    // True only when both objects show, so a false result does not prove that both are hidden.
    [[nodiscard]] bool Warning() const { return alert_->activeSelf() && icon_->activeSelf(); }
    GameObject* AddWall(const glm::vec3& centre, const glm::vec3& size) {
        GameObject* wall = World().CreateGameObject("Wall");
        wall->SetLayer(engine::Layers::NameToLayer("House"));
        wall->transform().SetPosition(centre);
        wall->AddComponent<engine::BoxCollider>()->size = size;
        return wall;
    }

    GameObject* target_ = nullptr;
    GameObject* gaugeObject_ = nullptr;
    GameObject* needle_ = nullptr;
    GameObject* alert_ = nullptr;
    GameObject* icon_ = nullptr;
    game::PathFinder* finder_ = nullptr;
    game::WitchIndicatorManager* gauge_ = nullptr;
};

TEST_F(WitchIndicatorTest, TheNeedleSwingsFromTheEdgeOfTheRangeToThePlayer) {
    EXPECT_FLOAT_EQ(gauge_->min_distance, 20.0f);
    struct Case {
        float pathLength;
        float angle;
    };
    // The angle is -25 + 125 * path / 20, held at 100 from 20 m up. For 15 m that gives -25 +
    // 93.75 = 68.75.
    const std::vector<Case> cases = {{25.0f, 100.0f}, {20.0f, 100.0f}, {19.0f, 93.75f}, {15.0f, 68.75f},
                                     {10.5f, 40.625f}, {10.0f, 37.5f}, {9.5f, 34.375f},  {5.0f, 6.25f},
                                     {1.0f, -18.75f}};
    gaugeObject_->SetActive(true);
    for (const Case& c : cases) {
        SCOPED_TRACE("path " + std::to_string(c.pathLength));
        PutEnemyAt(c.pathLength);
        gauge_->UpdateIndicator();
        // An error of 0.05 m moves the needle by about 0.31 degrees, which the 0.4 allowed below
        // covers.
        EXPECT_NEAR(gauge_->curr_distance, c.pathLength, 0.05f);
        EXPECT_NEAR(Needle(), c.angle, 0.4f);
    }
}

TEST_F(WitchIndicatorTest, TheWarningShowsWithinHalfTheRangeOnlyAfterTheOuterHalfAndKeepsItsStateOutside) {
    struct Step {
        const char* name;
        float pathLength;  // 0: the enemy off the mesh
        bool warning;
        float needle;
    };
    // Each step starts from the state the previous one left, so they can't be reordered: 5 m gives
    // no warning in the first step but does in the fourth, after the outer half has been visited.
    const std::vector<Step> steps = {
        {"near at first: once starts set, no warning", 5.0f, false, 6.25f},
        {"outer half: hidden, re-armed", 15.0f, false, 68.75f},
        {"just outside half the range: still hidden", 10.0f, false, 37.5f},
        {"inside half the range: shown", 5.0f, true, 6.25f},
        {"beyond the range: needle at the edge, warning kept", 25.0f, true, 100.0f},
        {"no path: nothing changes", 0.0f, true, 100.0f},
        {"outer half again: hidden", 15.0f, false, 68.75f},
        {"no path: nothing changes", 0.0f, false, 68.75f},
    };
    gaugeObject_->SetActive(true);
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        if (s.pathLength > 0.0f) {
            PutEnemyAt(s.pathLength);
        } else {
            // Twenty metres below the floor there is no mesh to reach, so the needle and warning
            // must stay as they were.
            target_->transform().SetPosition({0.0f, -20.0f, 0.0f});
        }
        gauge_->UpdateIndicator();
        EXPECT_EQ(Warning(), s.warning);
        EXPECT_NEAR(Needle(), s.needle, 0.4f);
    }
}

TEST_F(WitchIndicatorTest, AnEnemyBehindAWallReadsAsFarAsTheCorridorsMakeIt) {
    // A wall from the south edge almost to the north edge: 2 m apart through it, ~30 m round it.
    AddWall({0.0f, 1.5f, -1.5f}, {0.3f, 3.0f, 27.0f});
    // The paths must be baked again once the wall stands, or they would still run straight through
    // it.
    navigation_->Rebake();
    player_->transform().SetPosition({-1.0f, 0.0f, -10.0f});
    target_->transform().SetPosition({1.0f, 0.0f, -10.0f});
    gaugeObject_->SetActive(true);
    gauge_->UpdateIndicator();
    EXPECT_GT(gauge_->curr_distance, 20.0f);
    // A straight-line reading of 2 m would put the needle at -12.5, so 100 shows that the path was
    // measured.
    EXPECT_FLOAT_EQ(Needle(), 100.0f);
    // Round the end of the wall, the same 2 m straight line is near.
    player_->transform().SetPosition({-1.0f, 0.0f, 13.5f});
    // The wall ends at z = 12, so at 13.5 nothing stands between the two.
    target_->transform().SetPosition({1.0f, 0.0f, 13.5f});
    gauge_->UpdateIndicator();
    EXPECT_LT(gauge_->curr_distance, 3.0f);
    EXPECT_LT(Needle(), 0.0f);
}

TEST_F(WitchIndicatorTest, MeasuresOnceASecondFromLevelThreeAndNeverOnLevelsOneAndTwo) {
    for (const int level : {2, 3}) {
        SCOPED_TRACE("level " + std::to_string(level));
        game::Constant::CurrLevel = level;
        gaugeObject_->SetActive(false);
        // Zero marks "not measured yet"; without the reset, an earlier reading could pass for a
        // new one.
        gauge_->curr_distance = 0.0f;
        PutEnemyAt(15.0f);
        gaugeObject_->SetActive(true);
        RunFor(0.9f);
        EXPECT_EQ(gauge_->curr_distance, 0.0f) << "nothing in the first second";
        RunFor(0.2f);
        EXPECT_EQ(gauge_->curr_distance > 0.0f, level >= 3);
        // Moving the enemy from 15 m to 5 m shows that a second measurement was made, not just the
        // first kept.
        PutEnemyAt(5.0f);
        RunFor(1.0f);
        if (level >= 3) EXPECT_NEAR(gauge_->curr_distance, 5.0f, 0.05f);
        if (level < 3) EXPECT_EQ(gauge_->curr_distance, 0.0f);
        RunFor(0.1f);
    }
}

TEST_F(WitchIndicatorTest, TheHudHidesTheWarningWithTheHitOverlayAndItShowsOnlyAfterTheOuterHalfAgain) {
    gaugeObject_->SetActive(true);
    PutEnemyAt(15.0f);
    gauge_->UpdateIndicator();
    PutEnemyAt(5.0f);
    gauge_->UpdateIndicator();
    ASSERT_TRUE(Warning());
    hud_->HideHitOverlay();
    // Checked one by one, since Warning() would be false with just one of them hidden.
    EXPECT_FALSE(alert_->activeSelf());
    EXPECT_FALSE(icon_->activeSelf());
    gauge_->UpdateIndicator();
    EXPECT_FALSE(Warning()) << "once is still set";
    // Back in the outer half the warning is armed again, so the next near reading shows it.
    PutEnemyAt(15.0f);
    gauge_->UpdateIndicator();
    PutEnemyAt(5.0f);
    gauge_->UpdateIndicator();
    EXPECT_TRUE(Warning());
}

}  // namespace
