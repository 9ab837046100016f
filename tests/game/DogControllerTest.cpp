/*
 * Runs a dog along a route of markers and checks the leg index, speed, animation state and facing
 * on the way. A test adds its markers first and then calls MakeDog, which hands the route over and
 * shows the dog. From there the controller starts a leg, the marker's trigger ends it, and a wait
 * leads to the next one until the route runs out. The last test breaks into this with a thrown
 * toy, which sends the dog to a new place where another trigger changes its animation.
 */
#include "game/enemy/ChangeDogAnim.h"
#include "game/enemy/DogController.h"
#include "game/enemy/RedirectDog.h"
#include "tests/game/EnemyFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/MathUtil.h"

#include <glm/geometric.hpp>

#include <vector>

namespace {

using engine::GameObject;

// A dog tagged "Dog" with an agent, a box collider, an animator with the "State" parameter and
// its DogController, on the fixture's floor, walking markers of its own.
class DogControllerTest : public enemy_testing::EnemyFixture {
protected:
    // Built hidden and shown, as a scene load does, once the route is in place.
    void MakeDog(const glm::vec3& at, bool isAlert = false) {
        dog_ = World().CreateGameObject("Dog");
        dog_->SetActive(false);
        dog_->SetTag("Dog");
        dog_->transform().SetPosition(at);
        dogAgent_ = dog_->AddComponent<engine::NavMeshAgent>();
        dogAgent_->SetAcceleration(100.0f);
        auto* body = dog_->AddComponent<engine::BoxCollider>();
        body->size = {0.8f, 0.6f, 0.8f};
        body->center = {0.0f, 0.3f, 0.0f};
        dogAnimator_ = dog_->AddComponent<engine::Animator>();
        EXPECT_TRUE(dogAnimator_->SetController("EnemyStateTest"));
        bark_ = dog_->AddComponent<engine::AudioSource>();
        bark_->SetPlayOnAwake(false);
        bark_->SetClip(engine::AudioClip::FromSamples("bark", 1, 8000, std::vector<std::int16_t>(8000, 0)).clip);
        dogController_ = dog_->AddComponent<game::DogController>();
        dogController_->dogAnimator = dogAnimator_;
        dogController_->wayPointsData = route_;
        dogController_->isAlert = isAlert;
        // Shown last, so that the controller has its route, animator and alert flag by the time it
        // is enabled.
        dog_->SetActive(true);
    }
    game::WayPoint* AddDogMarker(const glm::vec3& at, float wait, float yaw, game::Enemy_States reach,
                                 game::Enemy_States play) {
        game::WayPoint* marker = AddWayPoint(at, wait, yaw);
        marker->navAgentSpeed = 3.0f;
        marker->animationToReachWaypoint = reach;
        marker->animationToPlay = play;
        return marker;
    }
    // The leg to marker K has started and the marker's trigger is used up.
    bool Arrived(int k) const {
        // The index alone is not enough, as it already equals k while the dog is on its way; the
        // switched-off trigger tells that it got there. k must be a valid route index.
        return dogController_->nextLocation == k && !route_[static_cast<std::size_t>(k)].Get()->boxCollider()->enabled();
    }
    int DogState() const { return dogAnimator_->GetInteger("State"); }
    bool Near(const glm::vec3& a, const glm::vec3& b, float within = 0.6f) { return glm::distance(a, b) < within; }

    GameObject* dog_ = nullptr;
    engine::NavMeshAgent* dogAgent_ = nullptr;
    engine::Animator* dogAnimator_ = nullptr;
    engine::AudioSource* bark_ = nullptr;
    game::DogController* dogController_ = nullptr;
};

TEST_F(DogControllerTest, WalksItsRouteAnimatingAndTurningAtEachMarkerAndStaysAtTheLast) {
    game::WayPoint* first = AddDogMarker({4.0f, 0.0f, 0.0f}, 2.0f, 90.0f, game::Enemy_States::Run,
                                         game::Enemy_States::Scream);
    game::WayPoint* last = AddDogMarker({4.0f, 0.0f, 6.0f}, 0.0f, 180.0f, game::Enemy_States::Walk,
                                        game::Enemy_States::Kick);
    MakeDog({-4.0f, 0.0f, 0.0f});
    Step(2);
    EXPECT_EQ(dogController_->nextLocation, 0);
    EXPECT_FLOAT_EQ(dogAgent_->speed(), 3.0f);
    EXPECT_EQ(DogState(), static_cast<int>(game::Enemy_States::Run));
    EXPECT_TRUE(first->boxCollider()->enabled());

    ASSERT_TRUE(StepUntil([&] { return !first->boxCollider()->enabled(); }, 6.0f));
    EXPECT_EQ(dogAgent_->speed(), 0.0f);
    EXPECT_EQ(DogState(), static_cast<int>(game::Enemy_States::Scream));
    Step(2);
    EXPECT_LT(engine::math::Angle(dog_->transform().rotation(), engine::math::EulerToQuat({0.0f, 90.0f, 0.0f})), 1.0f);
    // Two frames and 1.8 s stay inside the 2 s wait; the further 0.4 s brings the total to about
    // 2.2 s and past it.
    RunFor(1.8f);
    EXPECT_EQ(dogController_->nextLocation, 0) << "waits 2 s at the first marker";
    RunFor(0.4f);
    EXPECT_EQ(dogController_->nextLocation, 1);
    EXPECT_EQ(DogState(), static_cast<int>(game::Enemy_States::Walk));

    ASSERT_TRUE(StepUntil([&] { return !last->boxCollider()->enabled(); }, 6.0f));
    EXPECT_EQ(DogState(), static_cast<int>(game::Enemy_States::Kick));
    // Long enough to show that a route with no marker left neither wraps round nor counts further.
    RunFor(5.0f);
    EXPECT_EQ(dogController_->nextLocation, 1);
    // The margin is wide because the dog stops on meeting the trigger, not at the marker's centre.
    EXPECT_TRUE(Near(dog_->transform().position(), last->transform().position(), 1.5f));
}

TEST_F(DogControllerTest, WithIsAlertSetInTheSceneTheDogNeverLeavesItsStart) {
    AddDogMarker({4.0f, 0.0f, 0.0f}, 0.0f, 0.0f, game::Enemy_States::Run, game::Enemy_States::IDLE);
    MakeDog({-4.0f, 0.0f, 0.0f}, true);
    RunFor(5.0f);
    // An index of -1 shows that not even the first leg was begun.
    EXPECT_EQ(dogController_->nextLocation, -1);
    EXPECT_TRUE(Near(dog_->transform().position(), {-4.0f, 0.0f, 0.0f}));
}

TEST_F(DogControllerTest, ReEnablingStartsAnExtraStepAndKeepsThePendingOne) {
    AddDogMarker({2.0f, 0.0f, 0.0f}, 6.0f, 0.0f, game::Enemy_States::Run, game::Enemy_States::IDLE);
    // The 20 s wait keeps this marker from starting a leg of its own within the test, so the move
    // to index 2 has to come from the step left over from the first marker.
    AddDogMarker({2.0f, 0.0f, 4.0f}, 20.0f, 0.0f, game::Enemy_States::Run, game::Enemy_States::IDLE);
    AddDogMarker({-4.0f, 0.0f, 4.0f}, 0.0f, 0.0f, game::Enemy_States::Run, game::Enemy_States::IDLE);
    MakeDog({0.0f, 0.0f, -2.0f});
    ASSERT_TRUE(StepUntil([&] { return Arrived(0); }, 5.0f));
    const double arrived = Now();
    RunFor(1.0f);
    // Done 1 s into the 6 s wait, so the old step has about 5 s left to run.
    dogController_->SetEnabled(false);
    dogController_->SetEnabled(true);
    Step();
    EXPECT_EQ(dogController_->nextLocation, 1) << "the extra step starts the next leg at once";
    // The step pending from the arrival still fires after its 6 s and starts one more leg.
    ASSERT_TRUE(StepUntil([&] { return dogController_->nextLocation == 2; }, 6.0f));
    EXPECT_NEAR(Now() - arrived, 6.0, 0.1);
}

TEST_F(DogControllerTest, TheThrownToySendsTheDogRunningToItAndItPlaysThere) {
    AddDogMarker({-4.0f, 0.0f, -4.0f}, 0.0f, 0.0f, game::Enemy_States::Walk, game::Enemy_States::IDLE);
    MakeDog({-4.0f, 0.0f, -2.0f});
    // The dog has to be standing at its only marker first, so that the later speed check shows the
    // redirect setting it in motion.
    ASSERT_TRUE(StepUntil([&] { return Arrived(0); }, 5.0f));

    GameObject* toy = World().CreateGameObject("ThrownToyCat");
    toy->transform().SetPosition({6.0f, 0.0f, 6.0f});
    toy->SetActive(false);
    GameObject* spot = World().CreateGameObject("Spot", toy);
    // With the toy at (6, 0, 6) this puts the spot at (6, 0, 5). The play zone below is centred
    // over the same place and reaches one unit to each side, so a dog heading for the spot enters
    // it.
    spot->transform().SetLocalPosition({0.0f, 0.0f, -1.0f});
    GameObject* play = World().CreateGameObject("DogPlay", toy);
    play->AddComponent<game::ChangeDogAnim>();
    auto* playZone = play->AddComponent<engine::BoxCollider>();
    playZone->isTrigger = true;
    playZone->size = {2.0f, 2.0f, 2.0f};
    playZone->center = {0.0f, 1.0f, -1.0f};

    GameObject* lure = World().CreateGameObject("DogLure");
    lure->SetActive(false);
    auto* redirect = lure->AddComponent<game::RedirectDog>();
    redirect->toy = toy;
    redirect->dog = dog_;
    lure->SetActive(true);

    // No frame is stepped between showing the lure and these checks: the toy, the state, the
    // destination and the bark all have to change inside SetActive.
    EXPECT_TRUE(toy->activeSelf());
    EXPECT_EQ(DogState(), game::RedirectDog::kRunToToyState);
    EXPECT_TRUE(Near(dogAgent_->destination(), spot->transform().position()));
    EXPECT_EQ(static_cast<engine::NullAudioBackend&>(audio_->backend()).PlayCount(bark_->voice()), 1);

    // It stood at its marker (speed 0): it runs to the toy all the same.
    EXPECT_FLOAT_EQ(dogAgent_->speed(), game::DogController::kDistractSpeed);
    ASSERT_TRUE(StepUntil([&] { return DogState() == game::ChangeDogAnim::kPlayState; }, 10.0f));
    EXPECT_LT(glm::distance(dog_->transform().position(), spot->transform().position()), 2.5f);
}

}  // namespace
