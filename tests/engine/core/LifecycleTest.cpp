/*
 * Checks the order in which components receive their lifecycle hooks when objects are loaded,
 * shown, hidden, disabled and destroyed, and when scenes change. Probe components append a line
 * per hook to one shared trace. A test acts on the world, runs frames with Step, then takes the
 * trace and compares it with the exact expected sequence. Taking the trace also empties it, so
 * each comparison covers only what happened since the previous one. The later tests also cover
 * handles to destroyed objects and searches by name, tag and path.
 */
#include "engine/core/TypeRegistry.h"
#include "tests/support/EngineFixture.h"

#include <string>
#include <vector>

using namespace engine;

namespace {

// One list for the whole process, because the engine creates the components and the tests can't
// hand them a sink. It outlives each test, so SetUp clears it.
std::vector<std::string>& Trace() {
    static std::vector<std::string> trace;
    return trace;
}

// Logs every hook as "<name>.<hook>".
class Probe : public Component {
public:
    // Label for the next probe made: AddComponent runs Awake before it returns.
    static inline std::string nextLabel = "p";
    // Copied from nextLabel at construction, which is early enough for Awake to log it. Setting
    // label afterwards only helps if Awake hasn't run yet, as on a detached object.
    std::string label = nextLabel;
    static void Reflect(TypeBuilder<Probe>& type) { type.Field("label", &Probe::label); }

    void Awake() override { Trace().push_back(label + ".Awake"); }
    void OnEnable() override { Trace().push_back(label + ".OnEnable"); }
    void Start() override { Trace().push_back(label + ".Start"); }
    void Update() override { Trace().push_back(label + ".Update"); }
    void OnDisable() override { Trace().push_back(label + ".OnDisable"); }
    void OnDestroy() override { Trace().push_back(label + ".OnDestroy"); }
};

// A prioritised probe: runs before equal-phase probes of default priority.
class EarlyProbe : public Probe {
public:
    // Base pulls in Probe's reflected field. The higher number runs first, as the load test shows.
    static void Reflect(TypeBuilder<EarlyProbe>& type) { type.Base<Probe>().Priority(100); }
};

// Shows another object during its own Start.
class ShowOnStart : public Component {
public:
    Handle<GameObject> target;
    static void Reflect(TypeBuilder<ShowOnStart>& type) { type.Field("target", &ShowOnStart::target); }
    void Start() override {
        Trace().push_back("shower.Start");
        // The handle is resolved at the time of use and gives null if the target is gone.
        if (auto* t = target.Get()) t->SetActive(true);
    }
};

// Hides its own object in Awake: its later components wait for the next show.
class HideSelfOnAwake : public Component {
public:
    static void Reflect(TypeBuilder<HideSelfOnAwake>&) {}
    void Awake() override {
        Trace().push_back("hider.Awake");
        gameObject()->SetActive(false);
    }
};

class LifecycleTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        auto& registry = TypeRegistry::Instance();
        registry.Add<Probe>("Probe");
        registry.Add<EarlyProbe>("EarlyProbe");
        registry.Add<ShowOnStart>("ShowOnStart");
        registry.Add<HideSelfOnAwake>("HideSelfOnAwake");
        // Cleared last, so a test starts with an empty trace whatever ran before it.
        Trace().clear();
    }
    // Use this on live objects, where Awake runs inside AddComponent and the label must be in
    // place beforehand. The default is put back so the next probe made elsewhere doesn't inherit
    // the name.
    Probe* AddProbe(GameObject* o, const std::string& label) {
        Probe::nextLabel = label;
        auto* p = o->AddComponent<Probe>();
        Probe::nextLabel = "p";
        return p;
    }
    // Builds detached, then attaches as one load.
    std::vector<std::string> TakeTrace() {
        auto t = Trace();
        Trace().clear();
        return t;
    }
};

using Lines = std::vector<std::string>;

TEST_F(LifecycleTest, LoadRunsCreationAndEnableInPriorityThenSceneOrderBeforeAnyStart) {
    GameObject* root = World().CreateDetached("Root");
    GameObject* a = World().CreateDetached("A", root);
    GameObject* b = World().CreateDetached("B", root);
    // The objects are still detached, so no hook has run and the label can be set after
    // AddComponent.
    a->AddComponent<Probe>()->label = "a";
    b->AddComponent<Probe>()->label = "b";
    b->AddComponent<EarlyProbe>()->label = "early";
    World().AttachLoaded({root});
    // Awake and OnEnable run as a pair for one component before the next one gets its turn. The
    // early probe comes first although it was added last, to the last object; a and b then follow
    // scene order.
    EXPECT_EQ(TakeTrace(), (Lines{"early.Awake", "early.OnEnable", "a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    Step();
    // All Starts finish before the first Update, with the same priority order in both phases.
    EXPECT_EQ(TakeTrace(), (Lines{"early.Start", "a.Start", "b.Start", "early.Update", "a.Update", "b.Update"}));
}

TEST_F(LifecycleTest, HookTableForCreationShowHideAndDestroy) {
    struct Case {
        const char* name;
        std::function<void(LifecycleTest&, GameObject*, Probe*)> act;
        Lines expected;
    };
    // Each action runs on a started probe labelled x. Only "destroy" steps a frame itself, since
    // destruction is deferred; that is why x.Update comes before the disable and destroy hooks.
    const std::vector<Case> cases = {
        {"hide", [](LifecycleTest&, GameObject* o, Probe*) { o->SetActive(false); }, {"x.OnDisable"}},
        {"hide twice", [](LifecycleTest&, GameObject* o, Probe*) { o->SetActive(false); o->SetActive(false); }, {"x.OnDisable"}},
        {"hide and show", [](LifecycleTest&, GameObject* o, Probe*) { o->SetActive(false); o->SetActive(true); },
         {"x.OnDisable", "x.OnEnable"}},
        {"disable and enable", [](LifecycleTest&, GameObject*, Probe* p) { p->SetEnabled(false); p->SetEnabled(true); },
         {"x.OnDisable", "x.OnEnable"}},
        {"destroy", [](LifecycleTest& t, GameObject* o, Probe*) { t.World().Destroy(*o); t.Step(); },
         {"x.Update", "x.OnDisable", "x.OnDestroy"}},
        {"hide parent", [](LifecycleTest&, GameObject* o, Probe*) { o->parent()->SetActive(false); }, {"x.OnDisable"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* parent = World().CreateGameObject("Parent");
        GameObject* o = World().CreateGameObject("O", parent);
        Probe* p = AddProbe(o, "x");
        // Gets creation, enable, Start and the first Update out of the way; the trace is then
        // discarded so that only the action's hooks are compared.
        Step();
        TakeTrace();
        c.act(*this, o, p);
        EXPECT_EQ(TakeTrace(), c.expected);
        // Removes the parent along with its child, and the Step carries it out, so the next case's
        // trace has no hooks from this one.
        if (parent) World().Destroy(*parent);
        Step();
        TakeTrace();
    }
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeAwakesAtOnceAndStartsBeforeItsFirstUpdate) {
    GameObject* o = World().CreateGameObject("O");
    Step();
    AddProbe(o, "late");
    EXPECT_EQ(TakeTrace(), (Lines{"late.Awake", "late.OnEnable"}));
    Step();
    EXPECT_EQ(TakeTrace(), (Lines{"late.Start", "late.Update"}));
}

TEST_F(LifecycleTest, ObjectShownDuringAnotherStartStartsInTheSameFrameBeforeUpdates) {
    GameObject* hidden = World().CreateGameObject("Hidden");
    // Hidden before the probe is added, so the probe gets no Awake yet.
    hidden->SetActive(false);
    AddProbe(hidden, "h");
    GameObject* shower = World().CreateGameObject("Shower");
    shower->AddComponent<ShowOnStart>()->target = hidden;
    EXPECT_TRUE(TakeTrace().empty()) << "a never-shown object is not created";
    Step();
    // The show happens inside the Start phase, yet h gets its Awake, OnEnable and Start and still
    // joins the same frame's updates.
    EXPECT_EQ(TakeTrace(), (Lines{"shower.Start", "h.Awake", "h.OnEnable", "h.Start", "h.Update"}));
}

TEST_F(LifecycleTest, ObjectHiddenDuringItsOwnAwakeDefersTheRestUntilShown) {
    GameObject* root = World().CreateDetached("Root");
    root->AddComponent<HideSelfOnAwake>();
    root->AddComponent<Probe>()->label = "after";
    World().AttachLoaded({root});
    // The probe behind the hider has had no hook at all, not even Awake; showing the object picks
    // up from there.
    EXPECT_EQ(TakeTrace(), (Lines{"hider.Awake"}));
    root->SetActive(true);
    EXPECT_EQ(TakeTrace(), (Lines{"after.Awake", "after.OnEnable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNotEnabledOrStarted) {
    GameObject* root = World().CreateDetached("Root");
    auto* p = root->AddComponent<Probe>();
    p->label = "d";
    p->SetEnabled(false);
    World().AttachLoaded({root});
    // Two frames show that a disabled component isn't merely started late: nothing but Awake
    // arrives until it is enabled.
    Step(2);
    EXPECT_EQ(TakeTrace(), (Lines{"d.Awake"}));
    p->SetEnabled(true);
    Step();
    EXPECT_EQ(TakeTrace(), (Lines{"d.OnEnable", "d.Start", "d.Update"}));
}

TEST_F(LifecycleTest, DestroyIsDeferredAndHandlesReadEmptyAfterwards) {
    GameObject* o = World().CreateGameObject("O");
    GameObject* child = World().CreateGameObject("Child", o);
    Probe* p = AddProbe(child, "c");
    // One handle each for the destroyed object, its child and the child's component: destroying
    // the parent must empty all three.
    Handle<GameObject> ho(o), hc(child);
    Handle<Probe> hp(p);
    World().Destroy(*o);
    EXPECT_TRUE(ho && hc && hp) << "the target lives until the destruction phase";
    Step();
    EXPECT_FALSE(ho);
    EXPECT_FALSE(hc);
    EXPECT_FALSE(hp);
    EXPECT_TRUE(hp == nullptr);
    EXPECT_EQ(World().Find("Child"), nullptr);
}

// Destroys every other probe from inside Update.
class Destroyer : public Component {
public:
    std::vector<Handle<GameObject>> victims;
    static void Reflect(TypeBuilder<Destroyer>& type) { type.Field("victims", &Destroyer::victims); }
    // The list may include this component's own object. Going on with the loop and clearing the
    // list afterwards relies on Destroy being deferred, so this component still exists until the
    // frame's updates are over.
    void Update() override {
        for (auto& v : victims)
            if (auto* o = v.Get()) scene().Destroy(*o);
        victims.clear();
    }
};

TEST_F(LifecycleTest, DestroyDuringUpdateLetsTheVictimsFinishTheFrame) {
    TypeRegistry::Instance().Add<Destroyer>("Destroyer");
    GameObject* killer = World().CreateGameObject("Killer");
    auto* d = killer->AddComponent<Destroyer>();
    GameObject* v1 = World().CreateGameObject("V1");
    AddProbe(v1, "v1");
    // The killer was created first, so its Update runs before v1's. It marks both objects, itself
    // included.
    d->victims = {v1, killer};
    Step();
    // v1.Update still appears although v1 was already marked; the disable and destroy hooks come
    // after the updates.
    EXPECT_EQ(TakeTrace(), (Lines{"v1.Awake", "v1.OnEnable", "v1.Start", "v1.Update", "v1.OnDisable", "v1.OnDestroy"}));
    EXPECT_EQ(World().Find("Killer"), nullptr);
    // A further frame must stay silent, which shows that neither object is updated or destroyed
    // again.
    Step();
    EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(LifecycleTest, SearchesSkipInactiveObjectsAndReturnTheEarliestCreated) {
    GameObject* a = World().CreateGameObject("Same");
    a->SetTag("Enemy");
    GameObject* b = World().CreateGameObject("Same");
    b->SetTag("Enemy");
    EXPECT_EQ(World().FindWithTag("Enemy"), a);
    a->SetActive(false);
    // With a hidden, the search moves on to b instead of returning nothing.
    EXPECT_EQ(World().FindWithTag("Enemy"), b);
    EXPECT_EQ(World().Find("Same"), b);
    EXPECT_EQ(World().FindGameObjectsWithTag("Enemy").size(), 1u);
    EXPECT_EQ(World().FindByPath("/Same"), a) << "paths reach inactive objects";
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsAndUnloadsTheRestWithDisableBeforeDestroy) {
    // Supplies the content of the next scene: one object with a probe, whose hooks show when the
    // new scene comes alive relative to the unload.
    Eng().SetSceneBuilder([this](const std::string& name, Scene& scene) {
        AddProbe(scene.CreateGameObject("Fresh"), "fresh");
        return true;
    });
    GameObject* keeper = World().CreateGameObject("Keeper");
    keeper->SetSurvivesSceneLoad(true);
    AddProbe(keeper, "keep");
    GameObject* gone = World().CreateGameObject("Gone");
    AddProbe(gone, "gone1");
    AddProbe(World().CreateGameObject("Gone2"), "gone2");
    Step();
    TakeTrace();
    Eng().LoadScene("Next");
    EXPECT_TRUE(Eng().SceneLoadPending() == false) << "outside a frame the load is immediate";
    // The unload goes in two passes: both objects are disabled before either is destroyed, and
    // only then does the new scene awake. The keeper gets no hooks, so surviving a load doesn't
    // disable and re-enable it.
    EXPECT_EQ(TakeTrace(), (Lines{"gone1.OnDisable", "gone2.OnDisable", "gone1.OnDestroy", "gone2.OnDestroy",
                                  "fresh.Awake", "fresh.OnEnable"}));
    EXPECT_NE(World().Find("Keeper"), nullptr);
    EXPECT_EQ(World().Find("Gone"), nullptr);
}

}  // namespace
