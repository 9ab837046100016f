/*
 * Checks how JSON scenes and templates become objects, with references, overrides and errors. Each
 * test writes its files into a temporary directory, loads them through SceneLoader into the
 * fixture's world and inspects the objects or the error. Holder is the component under test, with
 * one registered field for each kind of value the tests use. It has to be registered, as does its
 * enum, before a load can name it. The last test goes a step further and copies a loaded template
 * at run time.
 */
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The values leave a gap on purpose of the checks: a loader that stored the position in the list,
// 1, in place of the value 3 would not give Angry.
enum class Mood { Calm = 0, Angry = 3 };

class Holder : public Component {
public:
    int count = 7;
    float speed = 1.5f;
    std::string text = "hi";
    glm::vec3 offset{0.0f};
    Mood mood = Mood::Calm;
    Handle<GameObject> buddy;
    Handle<Holder> other;
    std::vector<Handle<GameObject>> list;
    // Left out of Reflect(), as it is a result written by Awake() and not a field for scene data.
    bool awakeSawBuddy = false;

    // These strings are the keys that scene data may use. A key not listed here, such as "cuont"
    // in the bad data test, stops the load.
    static void Reflect(TypeBuilder<Holder>& type) {
        type.Field("count", &Holder::count)
            .Field("speed", &Holder::speed)
            .Field("text", &Holder::text)
            .Field("offset", &Holder::offset)
            .Field("mood", &Holder::mood)
            .Field("buddy", &Holder::buddy)
            .Field("other", &Holder::other)
            .Field("list", &Holder::list);
    }
    // Notes whether buddy was already set at this moment, which the test cannot find out after the
    // load has finished.
    void Awake() override { awakeSawBuddy = static_cast<bool>(buddy); }
};

class SceneLoaderTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Names and numbers are given by hand and have to match the enum above.
        TypeRegistry::Instance().AddEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 3}});
        TypeRegistry::Instance().Add<Holder>("Holder");
        // The process id and test name make the path distinct, so tests running at the same time
        // do not write over or delete each other's files.
        root_ = fs::temp_directory_path() / ("hh_scene_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Write() does not create directories, so both must exist before the first file is
        // written.
        fs::create_directories(root_ / "scenes");
        fs::create_directories(root_ / "prefabs");
    }
    void TearDown() override {
        fs::remove_all(root_);
        EngineFixture::TearDown();
    }
    void Write(const std::string& rel, const std::string& text) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before the loader opens it. An existing file is replaced.
        std::ofstream(root_ / rel) << text;
    }
    // Writes the same scene file each time and reads it with a new loader. It does not empty the
    // world first, so a test that loads twice has to unload in between.
    SceneLoadResult Load(const std::string& sceneText) {
        Write("scenes/Test.json", sceneText);
        SceneLoader loader(root_.string());
        return loader.LoadScene("Test", World());
    }
    fs::path root_;
};

TEST_F(SceneLoaderTest, LoadsFieldsReferencesAndTemplatesBeforeCreationSteps) {
    Write("prefabs/door.json", R"({"object": {"id": "door", "name": "Door", "layer": "House",
        "components": [{"type": "Holder", "count": 1, "buddy": "@leaf"}],
        "children": [{"id": "leaf", "name": "Leaf", "components": [{"type": "Holder", "text": "leaf"}]}]}})");
    // A refers to "@b" before B is declared, so references cannot be resolved while objects are
    // read in order. Door1 and Door2 share one template: the first changes a field on its root,
    // the second a field on a child.
    auto result = Load(R"({"objects": [
        {"id": "a", "name": "A", "tag": "Enemy", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
         "components": [{"type": "Holder", "count": 3, "speed": 2, "text": "找到钥匙", "offset": [1, 0, 0],
                         "mood": "Angry", "buddy": "@b", "other": "@b", "list": ["@b", "/A", null]}]},
        {"id": "b", "name": "B", "active": false, "components": [{"type": "Holder", "enabled": false}]},
        {"id": "d1", "name": "Door1", "template": "prefabs/door.json", "transform": {"position": [5, 0, 0]},
         "components": [{"type": "Holder", "count": 9}]},
        {"id": "d2", "name": "Door2", "template": "prefabs/door.json",
         "overrides": {"Leaf": {"components": [{"type": "Holder", "text": "second"}]}}}
    ]})");
    ASSERT_TRUE(result.ok) << result.FirstError();
    GameObject* a = World().Find("A");
    ASSERT_NE(a, nullptr);
    auto* h = a->GetComponent<Holder>();
    EXPECT_EQ(h->count, 3);
    EXPECT_FLOAT_EQ(h->speed, 2.0f);
    EXPECT_EQ(h->text, "找到钥匙");
    EXPECT_EQ(h->mood, Mood::Angry);
    EXPECT_TRUE(h->awakeSawBuddy) << "references resolve before creation steps";
    EXPECT_EQ(h->buddy.Get(), World().FindByPath("/B"));
    // The same "@b" fills two kinds of handle: buddy gets the object itself, other gets the Holder
    // on it.
    EXPECT_EQ(h->other.Get(), World().FindByPath("/B")->GetComponent<Holder>());
    // The null entry keeps its place as an empty handle, so the list has three items and not two.
    // The second item was given as a path, "/A", not an id.
    ASSERT_EQ(h->list.size(), 3u);
    EXPECT_EQ(h->list[1].Get(), a);
    EXPECT_FALSE(h->list[2]);
    EXPECT_NEAR(a->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(World().FindByPath("/B")->GetComponent<Holder>()->enabled());

    GameObject* d1 = World().Find("Door1");
    GameObject* d2 = World().Find("Door2");
    ASSERT_TRUE(d1 && d2);
    // Door1 gives no layer of its own, so this one comes from the template.
    EXPECT_EQ(d1->layer(), Layers::NameToLayer("House"));
    EXPECT_EQ(d1->GetComponent<Holder>()->count, 9) << "instance fields override the template";
    EXPECT_EQ(d2->GetComponent<Holder>()->count, 1);
    // Door1 lists its own Holder with just a count, yet buddy is still set: fields merge one by
    // one and do not replace the whole component.
    EXPECT_EQ(d1->GetComponent<Holder>()->buddy.Get(), d1->FindChild("Leaf")) << "template ids are per instance";
    EXPECT_EQ(d2->GetComponent<Holder>()->buddy.Get(), d2->FindChild("Leaf"));
    EXPECT_EQ(d2->FindChild("Leaf")->GetComponent<Holder>()->text, "second");
    // The override belongs to Door2, so Door1's leaf must keep the template's text. A change
    // written into the shared template would show up here.
    EXPECT_EQ(d1->FindChild("Leaf")->GetComponent<Holder>()->text, "leaf");
    EXPECT_FLOAT_EQ(d1->transform().position().x, 5.0f);
}

TEST_F(SceneLoaderTest, ReferencesToATemplatesRootPointAtEachInstanceAndOutsideReferencesReachIt) {
    // The button refers to its own root by the template's id, "@panel", an id that neither
    // instance carries in the scene.
    Write("prefabs/panel.json", R"({"object": {"id": "panel", "name": "Panel",
        "children": [{"id": "btn", "name": "Button", "components": [{"type": "Holder", "buddy": "@panel"}]}]}})");
    // One instance has an id and the other has none, and "@panel" must work in both. "@hud/btn"
    // reaches inside: first the instance's id, then an id within its template.
    auto result = Load(R"({"objects": [
        {"id": "hud", "name": "HUD", "template": "prefabs/panel.json"},
        {"name": "Other", "template": "prefabs/panel.json"},
        {"name": "User", "components": [{"type": "Holder", "buddy": "@hud", "list": ["@hud/btn"]}]}
    ]})");
    ASSERT_TRUE(result.ok) << result.FirstError();
    GameObject* hud = World().Find("HUD");
    GameObject* other = World().Find("Other");
    // Checked on both instances, since a single table of ids for the whole scene would send both
    // buttons to the same panel.
    EXPECT_EQ(hud->FindChild("Button")->GetComponent<Holder>()->buddy.Get(), hud);
    EXPECT_EQ(other->FindChild("Button")->GetComponent<Holder>()->buddy.Get(), other);
    auto* user = World().Find("User")->GetComponent<Holder>();
    EXPECT_EQ(user->buddy.Get(), hud);
    EXPECT_EQ(user->list[0].Get(), hud->FindChild("Button"));
}

TEST_F(SceneLoaderTest, EveryClassOfBadDataStopsTheLoadWithOneClearLineAndLoadsNothing) {
    // Set because each case below logs an error on purpose.
    allowErrors_ = true;
    // The two templates contain each other, so expanding either one without a check would go on
    // for ever.
    Write("prefabs/loop_a.json", R"({"object": {"name": "LA", "children": [{"name": "x", "template": "prefabs/loop_b.json"}]}})");
    Write("prefabs/loop_b.json", R"({"object": {"name": "LB", "children": [{"name": "y", "template": "prefabs/loop_a.json"}]}})");
    struct Case {
        const char* name;
        std::string scene;
        std::string expected;  // a fragment of the error line
    };
    // Beyond the kind of fault, many fragments pin down its place: the object's path, even when
    // nested as in "/A/B", and the component and field. For a duplicate id both objects are named,
    // the second as the culprit and the first as the earlier user.
    const std::vector<Case> cases = {
        {"malformed json", R"({"objects": [ {"name": "A",, } ]})", "malformed JSON at line 1"},
        {"unknown type", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
         "/A: unknown component type 'Nope'"},
        {"unknown field", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "cuont": 1}]}]})",
         "/A: component Holder: unknown field 'cuont'"},
        {"wrong value type", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Holder", "count": "many"}]}]}]})",
         "/A/B: component Holder field 'count': expected an integer"},
        {"bad enum", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "mood": "Sad"}]}]})",
         "field 'mood': unknown value \"Sad\""},
        {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "buddy": "@ghost"}]}]})",
         "/A: component Holder field 'buddy': dangling reference '@ghost'"},
        {"duplicate id", R"({"objects": [{"id": "x", "name": "A"}, {"id": "x", "name": "B"}]})",
         "/B: duplicate id 'x' (first used by /A)"},
        {"template cycle", R"({"objects": [{"name": "A", "template": "prefabs/loop_a.json"}]})", "template cycle"},
        {"missing template", R"({"objects": [{"name": "A", "template": "prefabs/none.json"}]})", "cannot open file"},
        {"unknown layer", R"({"objects": [{"name": "A", "layer": "Roof"}]})", "unknown layer \"Roof\""},
        {"wrong component ref type", R"({"objects": [{"id": "a", "name": "A"}, {"name": "B", "components": [{"type": "Holder", "other": "@a"}]}]})",
         "has no component of the referenced type"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Created anew for each case, so the count at the end covers this case alone.
        LogCapture capture;
        // Taken before the valid scene is loaded. That scene is unloaded again, so after the
        // refused load the count must be back at this value.
        const std::size_t before = World().ObjectCount();
        // A valid scene must still load after the failures of the cases before, which shows that a
        // refused load leaves nothing behind that blocks the next.
        auto result = Load(R"({"objects": [{"name": "Good", "components": [{"type": "Holder"}]}]})");
        ASSERT_TRUE(result.ok);
        World().UnloadAllButSurvivors();
        result = Load(c.scene);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.FirstError().find(c.expected), std::string::npos) << result.FirstError();
        EXPECT_NE(result.FirstError().find("scenes/Test.json"), std::string::npos) << "names the file";
        EXPECT_EQ(World().ObjectCount(), before) << "nothing half-loaded";
        // Also covers the valid load above, so that one must log no error, and the bad one a
        // single line however deep the fault lies.
        EXPECT_EQ(capture.CountLevel(LogLevel::Error), 1);
    }
}

TEST_F(SceneLoaderTest, RunTimeCopyOfATemplateRemapsReferencesIntoTheCopy) {
    // The template refers both to its own child and to an object outside it, and does so in a
    // single handle and in a list, so copying has to treat the two kinds of target differently in
    // both places.
    auto result = Load(R"({"objects": [{"id": "outside", "name": "Outside"}],
        "templates": [{"id": "tpl", "name": "Level", "active": false,
            "components": [{"type": "Holder", "buddy": "@tpl-child", "list": ["@outside", "@tpl-child"]}],
            "children": [{"id": "tpl-child", "name": "Spot"}]}]})");
    ASSERT_TRUE(result.ok) << result.FirstError();
    ASSERT_EQ(result.templates.size(), 1u);
    GameObject* tpl = result.templates[0];
    EXPECT_EQ(World().Find("Level"), nullptr) << "templates are not in the scene";
    // Type searches must miss the template as well, or game code would find its components as if
    // they were live.
    EXPECT_EQ(World().FindObjectOfType<Holder>(), nullptr);

    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    GameObject* copy = World().Instantiate(*tpl, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(copy->activeSelf()) << "the copy keeps the source's own flag";
    copy->SetActive(true);
    auto* h = copy->GetComponent<Holder>();
    // The copy has to point at its own child. A plain copy of the handle would still lead to the
    // template's child.
    EXPECT_EQ(h->buddy.Get(), copy->FindChild("Spot"));
    EXPECT_EQ(h->list[0].Get(), World().Find("Outside")) << "references outside the copy stay";
    EXPECT_EQ(h->list[1].Get(), copy->FindChild("Spot"));
    // Remapping must write to the copy alone: the source still points at its own child and can be
    // copied again.
    EXPECT_EQ(tpl->GetComponent<Holder>()->buddy.Get(), tpl->FindChild("Spot"));
    // With the copy active the search finds its Holder, and still not the template's.
    EXPECT_EQ(World().FindObjectOfType<Holder>(), h);
}

}  // namespace
