/*
 * Checks which trigger contacts are reported, to whom and in what order, when objects move,
 * resize, switch on or off, change parent or gain a body. Most scenarios are rows of a table: each
 * row picks a kind of mover and a list of stages, and one test body builds the rig, runs each
 * stage's action, steps the physics and compares the trace. The rig lives through all stages of a
 * row, so each stage starts from what the previous one left. Separate tests cover an object with
 * two colliders and a physics system added after its components.
 */
#include "engine/physics/KinematicBodySource.h"
#include "tests/engine/physics/PhysicsSceneFixture.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

using namespace engine;
using physics_test::ContactRecorder;

namespace {

// Stands in for a navigation agent: a component that makes its object a kinematic body.
class AgentLike : public Component, public KinematicBodySource {
public:
    static void Reflect(TypeBuilder<AgentLike>&) {}
};

constexpr glm::vec3 kInside{0.5f, 0.0f, 0.0f};
constexpr glm::vec3 kOutside{3.0f, 0.0f, 0.0f};

// A static 2 m trigger zone at the origin and a mover (a small solid ball) outside it. The
// mover's ball sits on `ball`, which is the mover itself unless a case adds a child. A bare
// kinematic carrier stands by for cases that reparent the mover.
struct Rig {
    GameObject* zone = nullptr;
    BoxCollider* zoneBox = nullptr;
    ContactRecorder* zoneRecorder = nullptr;
    GameObject* mover = nullptr;
    GameObject* ball = nullptr;
    SphereCollider* ballCollider = nullptr;
    GameObject* carrier = nullptr;  // a kinematic body without colliders of its own
};

// The kinds differ in what makes the ball part of a body: a Rigidbody on its own object, nothing
// at all, a Rigidbody on its parent, or a component that is a KinematicBodySource.
enum class MoverKind { KinematicBody, NoBody, BallOnChildOfBody, AgentLikeBody };

// The expected list must match the whole trace of the stage, order and repeats included, so an
// empty list asserts silence.
struct Stage {
    std::function<void(Rig&)> action;
    std::vector<std::string> expected;
};

struct TriggerCase {
    const char* name;
    MoverKind kind;
    std::vector<Stage> stages;
};

void PrintTo(const TriggerCase& c, std::ostream* out) { *out << c.name; }

void MoveTo(Rig& rig, const glm::vec3& p) { rig.mover->transform().SetPosition(p); }

// The stage lambdas are built outside any test object and cannot reach the fixture's
// AddKinematic(), so they use this free function.
void AddKinematicTo(GameObject& object) { object.AddComponent<Rigidbody>()->SetKinematic(true); }

class TriggerComponentsTest : public physics_test::PhysicsSceneFixture,
                              public testing::WithParamInterface<TriggerCase> {
protected:
    void SetUp() override {
        PhysicsSceneFixture::SetUp();
        TypeRegistry::Instance().Add<AgentLike>("AgentLike");
    }

    Rig Build(MoverKind kind) {
        Rig rig;
        rig.zone = Make("Zone", glm::vec3(0.0f));
        rig.zoneBox = AddBox(rig.zone, glm::vec3(2.0f), true);
        rig.zoneRecorder = rig.zone->AddComponent<ContactRecorder>();
        rig.mover = Make("Mover", kOutside);
        rig.mover->AddComponent<ContactRecorder>();
        rig.ball = rig.mover;
        if (kind == MoverKind::KinematicBody) AddKinematic(rig.mover);
        if (kind == MoverKind::AgentLikeBody) rig.mover->AddComponent<AgentLike>();
        if (kind == MoverKind::BallOnChildOfBody) {
            AddKinematic(rig.mover);
            // Moving the mover to kInside brings this child to (0.5, 0.5, 0), still within the
            // zone. Both parent and child carry a recorder, so a contact wrongly told to the
            // parent would show in the trace.
            rig.ball = Make("Hand", kOutside + glm::vec3(0.0f, 0.5f, 0.0f), rig.mover);
            rig.ball->AddComponent<ContactRecorder>();
        }
        rig.ballCollider = AddSphere(rig.ball, 0.25f);
        rig.carrier = Make("Carrier", glm::vec3(0.0f, 0.0f, 5.0f));
        AddKinematic(rig.carrier);
        return rig;
    }
};

TEST_P(TriggerComponentsTest, ReportsExactlyTheExpectedContactsPerStage) {
    const TriggerCase& c = GetParam();
    Rig rig = Build(c.kind);
    Steps(3);
    // A contact before the first stage would make the later expectations meaningless, so the case
    // stops here. Taking the trace also leaves it empty for stage 0.
    ASSERT_TRUE(TakeTrace().empty());
    for (std::size_t i = 0; i < c.stages.size(); ++i) {
        c.stages[i].action(rig);
        Steps(3);
        // TakeTrace() empties the list even when the comparison fails, so lines from a failed
        // stage do not spill into the next one.
        EXPECT_EQ(TakeTrace(), c.stages[i].expected) << "stage " << i;
    }
}

// The order is part of the check: the zone's side is told before the mover's side.
const std::vector<std::string> kEnter{"Zone.Enter(Mover)", "Mover.Enter(Zone)"};
const std::vector<std::string> kExit{"Zone.Exit(Mover)", "Mover.Exit(Zone)"};
const std::vector<std::string> kNone{};

// In the resizing row the ball stays at x = 0.5. Size 6 reaches 3, so the contact just goes on;
// size 0.2 reaches 0.1, short of the ball's near side at 0.25, so it exits; size 4 reaches 2 and
// it enters again. An exit is expected only when the shapes part while both still take part:
// disabling, hiding or losing the body ends a contact without one.
INSTANTIATE_TEST_SUITE_P(
    Cases, TriggerComponentsTest,
    testing::Values(
        TriggerCase{"MovedInAndOutByTransformWrites", MoverKind::KinematicBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, kEnter},
                     {[](Rig& r) { MoveTo(r, glm::vec3(0.2f, 0.1f, 0.0f)); }, kNone},
                     {[](Rig& r) { MoveTo(r, kOutside); }, kExit}}},
        TriggerCase{"EnablingInsideEnters", MoverKind::KinematicBody,
                    {{[](Rig& r) {
                          // The collider is switched off before the move, so the overlap begins
                          // unreported. The next stage only switches it on, which shows that an
                          // enter needs no movement.
                          r.ballCollider->SetEnabled(false);
                          MoveTo(r, kInside);
                      },
                      kNone},
                     {[](Rig& r) { r.ballCollider->SetEnabled(true); }, kEnter}}},
        TriggerCase{"DisablingInsideForgetsWithoutLeave", MoverKind::KinematicBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, kEnter},
                     {[](Rig& r) { r.ballCollider->SetEnabled(false); }, kNone},
                     {[](Rig& r) { MoveTo(r, kOutside); }, kNone},
                     {[](Rig& r) {
                          // The contact was forgotten without an exit when the collider went off,
                          // so coming back inside counts as a new enter.
                          MoveTo(r, kInside);
                          r.ballCollider->SetEnabled(true);
                      },
                      kEnter}}},
        TriggerCase{"HidingInsideForgetsWithoutLeaveAndShowingEnters", MoverKind::KinematicBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, kEnter},
                     {[](Rig& r) { r.mover->SetActive(false); }, kNone},
                     {[](Rig& r) { r.mover->SetActive(true); }, kEnter}}},
        TriggerCase{"ZoneResizedBothWays", MoverKind::KinematicBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, kEnter},
                     {[](Rig& r) { r.zoneBox->SetSize(glm::vec3(6.0f)); }, kNone},
                     {[](Rig& r) { r.zoneBox->SetSize(glm::vec3(0.2f)); }, kExit},
                     {[](Rig& r) { r.zoneBox->SetSize(glm::vec3(4.0f)); }, kEnter}}},
        TriggerCase{"StaticAgainstStaticStaysSilent", MoverKind::NoBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, kNone},
                     {[](Rig& r) { MoveTo(r, kOutside); }, kNone}}},
        TriggerCase{"ChildColliderCountsUnderParentBodyButTellsOnlyItsOwnObject", MoverKind::BallOnChildOfBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, {"Zone.Enter(Hand)", "Hand.Enter(Zone)"}},
                     {[](Rig& r) { MoveTo(r, kOutside); }, {"Zone.Exit(Hand)", "Hand.Exit(Zone)"}}}},
        TriggerCase{"DisabledComponentIsStillNotified", MoverKind::KinematicBody,
                    {{[](Rig& r) {
                          // Disabling the recorder does not mute it: it still gets the enter here
                          // and the exit in the next stage.
                          r.zoneRecorder->SetEnabled(false);
                          MoveTo(r, kInside);
                      },
                      kEnter},
                     {[](Rig& r) { MoveTo(r, kOutside); }, kExit}}},
        TriggerCase{"KinematicBodySourceMakesItsObjectABody", MoverKind::AgentLikeBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, kEnter},
                     {[](Rig& r) { MoveTo(r, kOutside); }, kExit}}},
        TriggerCase{"GivenABodyInsideEnters", MoverKind::NoBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, kNone},
                     {[](Rig& r) { AddKinematicTo(*r.mover); }, kEnter}}},
        TriggerCase{"KinematicBodySourceAddedInsideEnters", MoverKind::NoBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, kNone},
                     {[](Rig& r) { r.mover->AddComponent<AgentLike>(); }, kEnter}}},
        TriggerCase{"ReparentedUnderABodyEntersAndSilentlyLeavesWhenStaticAgain", MoverKind::NoBody,
                    {{[](Rig& r) { MoveTo(r, kInside); }, kNone},
                     {[](Rig& r) { r.mover->SetParent(r.carrier); }, kEnter},
                     {[](Rig& r) { r.mover->SetParent(nullptr); }, kNone},
                     {[](Rig& r) { MoveTo(r, kOutside); }, kNone}}},
        TriggerCase{"HandlerSwitchingTheOtherColliderOffStillTellsTheOtherSide", MoverKind::KinematicBody,
                    {{[](Rig& r) {
                          // The handler runs while the enter is being delivered, after the zone's
                          // line is recorded and before the mover is told. The mover's line must
                          // still follow although its collider is off by then.
                          r.zoneRecorder->onEnter = [](Collider& other) { other.SetEnabled(false); };
                          MoveTo(r, kInside);
                      },
                      kEnter},
                     {[](Rig& r) {
                          r.zoneRecorder->onEnter = nullptr;
                          // The collider is still off from the previous stage and the contact is
                          // forgotten, so moving out gives no exit.
                          MoveTo(r, kOutside);
                      },
                      kNone}}},
        TriggerCase{"HandlerHidingTheOtherSideStopsTheRestOfItsDelivery", MoverKind::KinematicBody,
                    {{[](Rig& r) {
                          // Hiding the whole object is stronger than switching off its collider:
                          // the mover's own enter is dropped, so only the zone's line remains.
                          r.zoneRecorder->onEnter = [](Collider& other) { other.gameObject()->SetActive(false); };
                          MoveTo(r, kInside);
                      },
                      {"Zone.Enter(Mover)"}},
                     {[](Rig& r) {
                          // The handler has to go before the mover is shown, or it would hide the
                          // mover again and cut the second line once more.
                          r.zoneRecorder->onEnter = nullptr;
                          r.mover->SetActive(true);
                      },
                      kEnter}}}),
    [](const testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

class ContactPairsTest : public physics_test::PhysicsSceneFixture {};

// Contacts are counted per pair of colliders, not per pair of objects, so the sphere and the box
// each give the zone an enter. The mover has no recorder, which is why its side is missing from
// the trace.
TEST_F(ContactPairsTest, TwoCollidersOfOneObjectInOneZoneEnterTwice) {
    GameObject* zone = Make("Zone", glm::vec3(0.0f));
    AddBox(zone, glm::vec3(4.0f), true);
    zone->AddComponent<ContactRecorder>();
    GameObject* mover = Make("Mover", glm::vec3(5.0f, 0.0f, 0.0f));
    AddKinematic(mover);
    AddSphere(mover, 0.25f);
    AddBox(mover, glm::vec3(0.5f));
    Steps(2);
    mover->transform().SetPosition(glm::vec3(0.0f));
    Steps(2);
    EXPECT_EQ(TakeTrace(), (std::vector<std::string>{"Zone.Enter(Mover)", "Zone.Enter(Mover)"}));
}

// Components that went live before the system was added are picked up when it is.
class LateSystemTest : public testing_support::EngineFixture {};

TEST_F(LateSystemTest, ColliderAndBodyLiveBeforeTheSystemTakePart) {
    RegisterPhysicsTypes(TypeRegistry::Instance());
    // This fixture does not clear the shared trace in its set-up, so lines from earlier tests are
    // dropped here.
    physics_test::Trace().clear();
    GameObject* zone = World().CreateGameObject("Zone");
    auto* zoneBox = zone->AddComponent<BoxCollider>();
    zoneBox->SetSize(glm::vec3(2.0f));
    zoneBox->SetTrigger(true);
    zone->AddComponent<ContactRecorder>();
    GameObject* mover = World().CreateGameObject("Mover");
    mover->transform().SetPosition(kOutside);
    mover->AddComponent<Rigidbody>()->SetKinematic(true);
    mover->AddComponent<SphereCollider>()->SetRadius(0.25f);
    // The collider, trigger flag and body were all set before this point, so the system has to
    // find them when it is added rather than hear of them as they go live.
    Eng().AddModule(std::make_unique<PhysicsSystem>());
    Step(3, 0.02f);
    mover->transform().SetPosition(kInside);
    Step(3, 0.02f);
    EXPECT_EQ(physics_test::Trace(), (std::vector<std::string>{"Zone.Enter(Mover)"}));
}

}  // namespace
