/*
 * Checks the ways of pulling the enemy off its patrol: a waypoint that holds it, a chain of
 * redirects, a delayed call to a spot and a sound source that draws it when shown. A test starts a
 * patrol, sets up one component and lets game time run, then reads the patrol's flag, the agent's
 * speed and destination or the animator state. Components with fields to fill are configured on a
 * hidden object that is shown afterwards, so their work starts with everything in place.
 */
#include "game/enemy/DistractChild.h"
#include "game/enemy/DistractWayPoint.h"
#include "game/enemy/PlayMusicAndDistract.h"
#include "game/enemy/RedirectNeighbor.h"
#include "tests/game/EnemyFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MathUtil.h"

#include <glm/geometric.hpp>

#include <string>
#include <vector>

namespace {

using engine::GameObject;

class DistractionTest : public enemy_testing::EnemyFixture {
protected:
    // A distraction point with its box trigger, untagged as in the levels.
    game::DistractWayPoint* AddDistractWayPoint(const glm::vec3& at, float waitTime, float yaw) {
        GameObject* object = World().CreateGameObject("WP_Distract");
        object->transform().SetPosition(at);
        object->transform().SetEulerAngles({0.0f, yaw, 0.0f});
        auto* point = object->AddComponent<game::DistractWayPoint>();
        point->waitTime = waitTime;
        point->animationToPlay = game::Enemy_States::Dancing;
        auto* box = object->AddComponent<engine::BoxCollider>();
        box->isTrigger = true;
        box->size = {1.2f, 2.0f, 1.2f};
        box->center = {0.0f, 1.0f, 0.0f};
        return point;
    }
    bool Near(const glm::vec3& a, const glm::vec3& b, float within = 0.5f) { return glm::distance(a, b) < within; }
    static std::shared_ptr<const engine::AudioClip> Clip() {
        return engine::AudioClip::FromSamples("tv", 1, 8000, std::vector<std::int16_t>(8000, 0)).clip;
    }
    // The cast is unchecked, so the fixture's audio backend has to be the null one, which counts
    // plays per voice.
    int PlayCount(const engine::AudioSource& source) {
        return static_cast<engine::NullAudioBackend&>(audio_->backend()).PlayCount(source.voice());
    }
};

TEST_F(DistractionTest, DistractWayPointHoldsTheEnemyClearsTheFlagStartsTheNextLegAndRearmsAtTheOrigin) {
    for (const float wait : {6.0f, 2.5f}) {
        SCOPED_TRACE("waitTime " + std::to_string(wait));
        // A fresh start for each wait; the first pass leaves an enemy, a route and a used point
        // behind.
        Restart();
        MakeEnemy({});
        AddRoute(3, 0.0f, 4.5f);
        StartPatrol();
        RunFor(2.0f);  // on the second leg
        ASSERT_EQ(patrol_->nextLocation, 1);
        game::DistractWayPoint* point = AddDistractWayPoint({0.0f, 0.0f, 8.0f}, wait, 90.0f);
        auto* box = point->boxCollider();
        patrol_->Distract(point->transform().position());
        // The point switches its trigger off when the enemy reaches it, which makes the box the
        // sign of arrival. The times below count from there.
        ASSERT_TRUE(StepUntil([&] { return !box->enabled(); }, 15.0f));
        const double arrived = Now();

        EXPECT_EQ(agent_->speed(), 0.0f);
        EXPECT_EQ(State(), static_cast<int>(game::Enemy_States::Dancing));
        EXPECT_LT(engine::math::Angle(enemy_->transform().rotation(), engine::math::EulerToQuat({0.0f, 90.0f, 0.0f})), 1.0f);
        EXPECT_TRUE(Near(point->transform().position(), glm::vec3(0.0f), 1e-4f)) << "moved to the origin";
        EXPECT_TRUE(patrol_->isDistracted);

        // The flag clears 1 s before the leg; the leg starts after the wait.
        EXPECT_TRUE(StepUntil([&] { return !patrol_->isDistracted; }, wait));
        // A wait of 6 s clears the flag at 5 s and a wait of 2.5 s at 1.5 s; the enemy still
        // stands for the last second.
        EXPECT_NEAR(Now() - arrived, wait - 1.0f, 0.05);
        EXPECT_EQ(agent_->speed(), 0.0f);
        EXPECT_TRUE(StepUntil([&] { return agent_->speed() > 0.0f; }, 2.0f));
        EXPECT_NEAR(Now() - arrived, wait, 0.05);
        EXPECT_TRUE(Near(agent_->destination(), route_[1].Get()->transform().position()))
            << "the interrupted leg comes again";

        // Usable again 10 s after the wait, where it now stands.
        EXPECT_FALSE(box->enabled());
        EXPECT_TRUE(StepUntil([&] { return box->enabled(); }, 11.0f));
        // That is 16 s after arrival for the first wait and 12.5 s for the second.
        EXPECT_NEAR(Now() - arrived, wait + 10.0f, 0.05);
    }
}

TEST_F(DistractionTest, RedirectNeighborSendsTheEnemyToEachPointInTurnAndThenStopsForGood) {
    MakeEnemy({});
    AddRoute(2);
    StartPatrol(true);
    const std::vector<glm::vec3> spots = {{-6.0f, 0.0f, 6.0f}, {6.0f, 0.0f, 6.0f}, {0.0f, 0.0f, -6.0f}};
    GameObject* holder = World().CreateGameObject("BedroomLock");
    holder->SetActive(false);
    auto* redirect = holder->AddComponent<game::RedirectNeighbor>();
    for (const glm::vec3& spot : spots) {
        game::WayPoint* point = AddWayPoint(spot);
        // AddWayPoint also puts the point on the fixture's route; it is taken off again because it
        // belongs to the redirect alone.
        route_.pop_back();
        redirect->RedirectPositions.emplace_back(point);
    }
    EXPECT_FLOAT_EQ(redirect->PosChangeTime, 15.0f);
    redirect->StartRedirectTime = 2.0f;
    const double enabledAt = Now();
    holder->SetActive(true);

    // True once each patrol entry has been replaced by point k and the agent is heading there.
    // Checking the entries as well shows that later legs lead to the same place.
    auto sentTo = [&](std::size_t k) {
        const game::WayPoint* point = redirect->RedirectPositions[k].Get();
        for (const auto& entry : patrol_->wayPointsData)
            if (entry.Get() != point) return false;
        return Near(agent_->destination(), point->transform().position());
    };
    // The first move comes after StartRedirectTime and the others PosChangeTime apart: 2, 2 + 15
    // and 2 + 30.
    const std::vector<double> due = {2.0, 17.0, 32.0};
    for (std::size_t k = 0; k < spots.size(); ++k) {
        SCOPED_TRACE("point " + std::to_string(k + 1));
        ASSERT_TRUE(StepUntil([&] { return sentTo(k); }, 16.0f));
        EXPECT_NEAR(Now() - enabledAt, due[k], 0.05);
    }
    // Done: neither waiting nor enabling again starts another pass.
    holder->SetActive(false);
    holder->SetActive(true);
    RunFor(40.0f);
    EXPECT_TRUE(sentTo(2));
}

TEST_F(DistractionTest, DistractChildRunsTheEnemyToItsPointAfterTheDistractTimeAndShowsTheTarget) {
    MakeEnemy({});
    AddRoute(2);
    StartPatrol(true);
    GameObject* spot = World().CreateGameObject("HallByBedroom");
    spot->transform().SetPosition({0.0f, 0.0f, 6.0f});
    GameObject* target = World().CreateGameObject("Target");
    target->SetActive(false);
    GameObject* holder = World().CreateGameObject("KidComes");
    holder->SetActive(false);
    auto* distract = holder->AddComponent<game::DistractChild>();
    distract->childDistractedPosition = spot;
    distract->distractTime = 6.0f;
    distract->target = target;
    distract->targetEnableTime = 3.0f;
    holder->SetActive(true);

    // Both timers run from the moment the holder is shown. The checks fall at 2.9 s, before the
    // target appears at 3; at 3.1 s, with the target up and the enemy not yet called; and at 6.1
    // s, just after the call at 6.
    RunFor(2.9f);
    EXPECT_FALSE(target->activeSelf());
    RunFor(0.2f);
    EXPECT_TRUE(target->activeSelf());
    EXPECT_FALSE(patrol_->isDistracted);
    RunFor(3.0f);
    EXPECT_TRUE(patrol_->isDistracted);
    EXPECT_FLOAT_EQ(agent_->speed(), 2.0f);
    EXPECT_EQ(State(), static_cast<int>(game::Enemy_States::Run));
    EXPECT_TRUE(Near(agent_->destination(), spot->transform().position()));
}

TEST_F(DistractionTest, DistractChildWithoutFieldsDoesNothing) {
    MakeEnemy({});
    AddRoute(2);
    StartPatrol(true);
    GameObject* holder = World().CreateGameObject("Empty");
    // The holder is active already, so the component starts with no spot and no target set.
    holder->AddComponent<game::DistractChild>();
    RunFor(5.0f);
    EXPECT_FALSE(patrol_->isDistracted);
}

TEST_F(DistractionTest, PlayMusicAndDistractRunsTheEnemyToItsPointAndPlaysEachTimeItIsShown) {
    MakeEnemy({});
    AddRoute(2);
    StartPatrol(true);
    game::WayPoint* tvPoint = AddWayPoint({7.0f, 0.0f, -4.5f});
    route_.pop_back();
    GameObject* tv = World().CreateGameObject("TVOn");
    tv->SetActive(false);
    auto* source = tv->AddComponent<engine::AudioSource>();
    source->SetClip(Clip());
    // Otherwise the source could play by itself and spoil the count.
    source->SetPlayOnAwake(false);
    auto* music = tv->AddComponent<game::PlayMusicAndDistract>();
    music->distractedWayPoints = tvPoint;
    Step();
    for (int shown = 1; shown <= 2; ++shown) {
        SCOPED_TRACE("shown " + std::to_string(shown));
        tv->SetActive(true);
        Step();
        EXPECT_EQ(PlayCount(*source), shown);
        EXPECT_TRUE(patrol_->isDistracted);
        EXPECT_FLOAT_EQ(agent_->speed(), 2.0f);
        EXPECT_EQ(State(), static_cast<int>(game::Enemy_States::Run));
        EXPECT_TRUE(Near(agent_->destination(), tvPoint->transform().position()));
        tv->SetActive(false);
        // Cleared by hand so that the next pass can tell a newly set flag from a leftover one.
        patrol_->isDistracted = false;
    }
}

}  // namespace
