/*
 * Writes scene and template JSON into a temporary content folder, loads it into the fixture's
 * world, and checks either the objects that come out or the one error line that is logged. Most
 * tests go through Load, which rewrites scenes/Test.json and runs a fresh SceneLoader on it, while
 * template files written earlier in the test stay in place. Holder is the component the scenes
 * attach; its reflected fields cover the kinds of value under test, and its Awake records whether
 * a reference was already usable. Tests of bad input run tables of cases, matching fragments of
 * the error text instead of whole lines.
 */
#include "engine/core/Layers.h"
#include "engine/core/TypeRegistry.h"
#include "engine/scene/SceneLoader.h"
#include "tests/support/EngineFixture.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// The values are not consecutive, so the number 3 in a scene has to match by value and not by
// position among the names.
enum class Mood { Calm = 0, Angry = 3 };

// Test component with one field per kind of value: numbers, text, vector, enum, references, a list
// of references and a content path.
class Holder : public Component {
public:
    int count = 7;
    float speed = 1.5f;
    std::string text = "hi";
    glm::vec3 offset{0.0f};
    Mood mood = Mood::Calm;
    Handle<GameObject> buddy;
    // Written in JSON as a reference to an object, "@b", but resolves to the Holder on that
    // object. An object without a Holder is a load error, not an empty handle.
    Handle<Holder> other;
    std::vector<Handle<GameObject>> list;
    // Eight bits wide to give the range check a narrow target: 255 loads, 300 is refused.
    std::uint8_t small = 0;
    // Registered through PathField, so "textures/wood.png" is accepted while "../../etc/passwd"
    // and "/etc/passwd" are errors.
    std::string file;
    // Left out of Reflect on purpose of the test: no scene text sets it, so a true value can come
    // only from Awake.
    bool awakeSawBuddy = false;

    // These strings are the keys used in the scene texts and quoted in the expected error lines,
    // so renaming one means changing both.
    static void Reflect(TypeBuilder<Holder>& type) {
        type.Field("count", &Holder::count)
            .Field("speed", &Holder::speed)
            .Field("text", &Holder::text)
            .Field("offset", &Holder::offset)
            .Field("mood", &Holder::mood)
            .Field("buddy", &Holder::buddy)
            .Field("other", &Holder::other)
            .Field("list", &Holder::list)
            .Field("small", &Holder::small)
            .PathField("file", &Holder::file);
    }
    // Samples the handle at the moment of the call. In the first test A refers to B, which stands
    // later in the file, so true here means references were resolved after B existed and before
    // Awake ran.
    void Awake() override { awakeSawBuddy = static_cast<bool>(buddy); }
};

class SceneLoaderTest : public testing_support::EngineFixture {
protected:
    // The base fixture is set up first, then the types are registered, then the folders are made.
    // Load relies on all three.
    void SetUp() override {
        EngineFixture::SetUp();
        // The names are what a scene may write for the field, and the unknown-number error lists
        // them with their values.
        TypeRegistry::Instance().AddEnum<Mood>("Mood", {{"Calm", 0}, {"Angry", 3}});
        TypeRegistry::Instance().Add<Holder>("Holder");
        // Process id plus test name keeps tests that run at the same time in separate processes
        // out of each other's files.
        root_ = fs::temp_directory_path() / ("hh_scene_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An ofstream does not create missing folders, so Write needs both of these to exist.
        fs::create_directories(root_ / "scenes");
        fs::create_directories(root_ / "prefabs");
    }
    // Undoes SetUp in reverse order: the folder goes first, the base fixture last.
    void TearDown() override {
        fs::remove_all(root_);
        EngineFixture::TearDown();
    }
    // Replaces any file already at that path. The stream is a temporary, so it is flushed and
    // closed at the end of the statement, before a loader opens the file.
    void Write(const std::string& rel, const std::string& text) {
        std::ofstream(root_ / rel) << text;
    }
    // The loader lives only for this call, so nothing it holds carries over to the next load; the
    // result is returned by value.
    SceneLoadResult Load(const std::string& sceneText) {
        Write("scenes/Test.json", sceneText);
        SceneLoader loader(root_.string());
        return loader.LoadScene("Test", World());
    }
    fs::path root_;
};

TEST_F(SceneLoaderTest, LoadsFieldsReferencesAndTemplatesBeforeCreationSteps) {
    // The buddy reference uses an id from inside the template. Two doors are made from this file,
    // so "@leaf" has to mean a different object in each.
    Write("prefabs/door.json", R"({"object": {"id": "door", "name": "Door", "layer": "House",
        "components": [{"type": "Holder", "count": 1, "buddy": "@leaf"}],
        "children": [{"id": "leaf", "name": "Leaf", "components": [{"type": "Holder", "text": "leaf"}],
                      "children": [{"name": "Hinge"}]}]}})");
    // A refers forward to B in three fields, and its list mixes an id, a path and a null. Door1
    // changes the template's root directly, while Door2 reaches a child through "overrides", keyed
    // by the child's name.
    auto result = Load(R"({"objects": [
        {"id": "a", "name": "A", "tag": "Enemy", "transform": {"position": [1, 2, 3], "rotation": [0, 90, 0]},
         "components": [{"type": "Holder", "count": 3, "speed": 2, "text": "找到钥匙", "offset": [1, 0, 0],
                         "mood": "Angry", "buddy": "@b", "other": "@b", "list": ["@b", "/A", null]}]},
        {"id": "b", "name": "B", "active": false, "components": [{"type": "Holder", "enabled": false}]},
        {"id": "d1", "name": "Door1", "template": "prefabs/door.json", "transform": {"position": [5, 0, 0]},
         "components": [{"type": "Holder", "count": 9}]},
        {"id": "d2", "name": "Door2", "template": "prefabs/door.json",
         "overrides": {"Leaf": {"components": [{"type": "Holder", "text": "second"}], "children": [{"name": "Knob"}]}}}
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
    EXPECT_EQ(h->other.Get(), World().FindByPath("/B")->GetComponent<Holder>());
    // The null keeps its place as an empty handle: "@b", "/A" and null give three entries, not
    // two.
    ASSERT_EQ(h->list.size(), 3u);
    EXPECT_EQ(h->list[1].Get(), a);
    EXPECT_FALSE(h->list[2]);
    // The scene gives angles in degrees, and the value read back is compared with a tolerance of
    // 0.001.
    EXPECT_NEAR(a->transform().eulerAngles().y, 90.0f, 1e-3f);
    EXPECT_FALSE(World().FindByPath("/B")->GetComponent<Holder>()->enabled());

    GameObject* d1 = World().Find("Door1");
    GameObject* d2 = World().Find("Door2");
    ASSERT_TRUE(d1 && d2);
    // Door1 gives no layer of its own, so this one comes from the template.
    EXPECT_EQ(d1->layer(), Layers::NameToLayer("House"));
    // Components of the same type merge field by field: Door1 replaces count 1 with 9, yet still
    // has the template's buddy, as checked below.
    EXPECT_EQ(d1->GetComponent<Holder>()->count, 9) << "instance fields override the template";
    EXPECT_EQ(d2->GetComponent<Holder>()->count, 1);
    // An override's children join the template's own.
    EXPECT_NE(d2->FindChild("Leaf")->FindChild("Hinge"), nullptr);
    EXPECT_NE(d2->FindChild("Leaf")->FindChild("Knob"), nullptr);
    // Door2's override stays with Door2; the other instance of the same template has no Knob.
    EXPECT_EQ(d1->FindChild("Leaf")->FindChild("Knob"), nullptr);
    EXPECT_EQ(d1->GetComponent<Holder>()->buddy.Get(), d1->FindChild("Leaf")) << "template ids are per instance";
    EXPECT_EQ(d2->GetComponent<Holder>()->buddy.Get(), d2->FindChild("Leaf"));
    EXPECT_EQ(d2->FindChild("Leaf")->GetComponent<Holder>()->text, "second");
    EXPECT_EQ(d1->FindChild("Leaf")->GetComponent<Holder>()->text, "leaf");
    EXPECT_FLOAT_EQ(d1->transform().position().x, 5.0f);
}

TEST_F(SceneLoaderTest, ChildrenGivenInAnOverrideJoinTheTemplatesOwn) {
    Write("prefabs/screen.json", R"({"object": {"name": "Screen",
        "children": [{"name": "Panel", "children": [{"name": "Keep"}]}]}})");
    auto result = Load(R"({"objects": [{"name": "S", "template": "prefabs/screen.json",
        "overrides": {"Panel": {"children": [{"name": "Added"}]}}}]})");
    ASSERT_TRUE(result.ok) << result.FirstError();
    // The path starts with S because the instance's name replaces the template's "Screen".
    GameObject* panel = World().FindByPath("/S/Panel");
    ASSERT_NE(panel, nullptr);
    // Must stop the test on failure, since the next lines index both children. Their order is also
    // fixed: the template's own first, the added one after.
    ASSERT_EQ(panel->childCount(), 2);
    EXPECT_EQ(panel->GetChild(0)->name(), "Keep");
    EXPECT_EQ(panel->GetChild(1)->name(), "Added");
}

TEST_F(SceneLoaderTest, ReferencesToATemplatesRootPointAtEachInstanceAndOutsideReferencesReachIt) {
    // The button points up at its own root by the template's id, the reverse direction of the door
    // template.
    Write("prefabs/panel.json", R"({"object": {"id": "panel", "name": "Panel",
        "children": [{"id": "btn", "name": "Button", "components": [{"type": "Holder", "buddy": "@panel"}]}]}})");
    // HUD gives its root an id of its own and Other gives none, yet "@panel" must find the root in
    // both. User stands outside the instances and reaches an inner object by instance id and
    // template id together, "@hud/btn".
    auto result = Load(R"({"objects": [
        {"id": "hud", "name": "HUD", "template": "prefabs/panel.json"},
        {"name": "Other", "template": "prefabs/panel.json"},
        {"name": "User", "components": [{"type": "Holder", "buddy": "@hud", "list": ["@hud/btn"]}]}
    ]})");
    ASSERT_TRUE(result.ok) << result.FirstError();
    GameObject* hud = World().Find("HUD");
    GameObject* other = World().Find("Other");
    EXPECT_EQ(hud->FindChild("Button")->GetComponent<Holder>()->buddy.Get(), hud);
    EXPECT_EQ(other->FindChild("Button")->GetComponent<Holder>()->buddy.Get(), other);
    auto* user = World().Find("User")->GetComponent<Holder>();
    EXPECT_EQ(user->buddy.Get(), hud);
    EXPECT_EQ(user->list[0].Get(), hud->FindChild("Button"));
}

TEST_F(SceneLoaderTest, EveryClassOfBadDataStopsTheLoadWithOneClearLineAndLoadsNothing) {
    // Set in the tests here that make the loader log errors on purpose.
    allowErrors_ = true;
    // The two files form a ring: loop_a has a child made from loop_b, which has a child made from
    // loop_a again.
    Write("prefabs/loop_a.json", R"({"object": {"name": "LA", "children": [{"name": "x", "template": "prefabs/loop_b.json"}]}})");
    Write("prefabs/loop_b.json", R"({"object": {"name": "LB", "children": [{"name": "y", "template": "prefabs/loop_a.json"}]}})");
    struct Case {
        const char* name;
        std::string scene;
        std::string expected;  // a fragment of the error line
    };
    // Each scene is fine apart from one fault, so the expected fragment can come from that fault
    // alone. Where a path is expected it is built from object names, as in /A/B. The last case
    // differs from the dangling one: "@a" does exist, but carries no Holder.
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
        LogCapture capture;
        // Taken before the good load, so the comparison at the end holds only if the unload and
        // the failed load both leave nothing behind.
        const std::size_t before = World().ObjectCount();
        // A valid scene goes first to show that loading still works after the previous case
        // failed. It uses the same Test.json, which the next Load overwrites.
        auto result = Load(R"({"objects": [{"name": "Good", "components": [{"type": "Holder"}]}]})");
        ASSERT_TRUE(result.ok);
        World().UnloadAllButSurvivors();
        result = Load(c.scene);
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.FirstError().find(c.expected), std::string::npos) << result.FirstError();
        EXPECT_NE(result.FirstError().find("scenes/Test.json"), std::string::npos) << "names the file";
        EXPECT_EQ(World().ObjectCount(), before) << "nothing half-loaded";
        // The capture is new for each case and also spans the good load, so one error means the
        // good scene logged none.
        EXPECT_EQ(capture.CountLevel(LogLevel::Error), 1);
    }
}

TEST_F(SceneLoaderTest, RunTimeCopyOfATemplateRemapsReferencesIntoTheCopy) {
    // The template refers both to its own child and to an object in the scene, in one list, so the
    // copy must decide element by element what to remap.
    auto result = Load(R"({"objects": [{"id": "outside", "name": "Outside"}],
        "templates": [{"id": "tpl", "name": "Level", "active": false,
            "components": [{"type": "Holder", "buddy": "@tpl-child", "list": ["@outside", "@tpl-child"]}],
            "children": [{"id": "tpl-child", "name": "Spot"}]}]})");
    ASSERT_TRUE(result.ok) << result.FirstError();
    // Guards the index on the next line.
    ASSERT_EQ(result.templates.size(), 1u);
    GameObject* tpl = result.templates[0];
    EXPECT_EQ(World().Find("Level"), nullptr) << "templates are not in the scene";
    EXPECT_EQ(World().FindObjectOfType<Holder>(), nullptr);

    // glm::quat takes w first, so (1, 0, 0, 0) is no rotation.
    GameObject* copy = World().Instantiate(*tpl, glm::vec3(1, 0, 0), glm::quat(1, 0, 0, 0));
    EXPECT_FALSE(copy->activeSelf()) << "the copy keeps the source's own flag";
    copy->SetActive(true);
    auto* h = copy->GetComponent<Holder>();
    EXPECT_EQ(h->buddy.Get(), copy->FindChild("Spot"));
    EXPECT_EQ(h->list[0].Get(), World().Find("Outside")) << "references outside the copy stay";
    // Same list as the line above, other outcome: entry 0 keeps pointing at Outside, entry 1 moves
    // to the copy's Spot.
    EXPECT_EQ(h->list[1].Get(), copy->FindChild("Spot"));
    // Remapping is done on the copy; the source's handles still point at its own child.
    EXPECT_EQ(tpl->GetComponent<Holder>()->buddy.Get(), tpl->FindChild("Spot"));
    EXPECT_EQ(World().FindObjectOfType<Holder>(), h);
}

// Objects nested DEPTH deep under one root, as scene JSON ({"name": "n", "children": [...]}).
std::string Chain(int depth, const std::string& leaf = "{\"name\": \"leaf\"}") {
    // Chain(2) gives two "n" objects around the leaf, so a chain of depth d holds d + 1 nested
    // objects, and depth 0 is the leaf alone. Each step adds two levels of JSON, an object and an
    // array.
    std::string text;
    for (int i = 0; i < depth; ++i) text += "{\"name\": \"n\", \"children\": [";
    text += leaf;
    for (int i = 0; i < depth; ++i) text += "]}";
    return text;
}

TEST_F(SceneLoaderTest, HostileFilesGiveOneLoadErrorNamingFileObjectAndFieldInsteadOfAborting) {
    allowErrors_ = true;
    // 1e999 is beyond the largest double, about 1.8e308, so this fails while the text is parsed,
    // before a field is looked at.
    Write("prefabs/huge.json", R"({"object": {"name": "H", "components": [{"type": "Holder", "speed": 1e999}]}})");
    // This and the next two have the wrong JSON kind under a key that the scene also supplies. The
    // error must name the template, so the template's side has to be checked before the two are
    // merged.
    Write("prefabs/comps_object.json", R"({"object": {"name": "T", "components": {"type": "Holder"}}})");
    Write("prefabs/transform_list.json", R"({"object": {"name": "T", "transform": [1, 2, 3]}})");
    Write("prefabs/children_text.json", R"({"object": {"name": "T", "children": "none"}})");
    Write("prefabs/leafy.json", R"({"object": {"name": "T", "children": [{"name": "Leaf"}]}})");
    // The template alone holds 151 nested objects, under the limit of 256. Placed below 150 more
    // in the scene it makes 301, so depth has to be counted across the template boundary.
    Write("prefabs/deep.json", "{\"object\": " + Chain(150) + "}");
    struct Case {
        const char* name;
        std::string scene;
        std::vector<std::string> expected;  // fragments of the error line
    };
    // Depth 270 is about 543 JSON levels, under 600, so the object limit answers; depth 5000 trips
    // the JSON limit. The numbers sit where a plain cast would hide the fault: 4294967296 is 2^32
    // and would wrap to 0 in 32 bits, a valid layer and a valid Mood. 18446744073709551615 fits an
    // unsigned 64-bit integer but not a signed one, and 1e39 fits a double but not a float.
    const std::vector<Case> cases = {
        {"number too large for a double", R"({"objects": [{"name": "A",
            "components": [{"type": "Holder", "speed": 1e999}]}]})",
         {"line 2 column", "objects[0].components[0].speed", "number overflow"}},
        {"number too large in a template", R"({"objects": [{"name": "A", "template": "prefabs/huge.json"}]})",
         {"/A: template 'prefabs/huge.json': line 1", "components[0].speed", "number overflow"}},
        {"children nested 5,000 deep", "{\"objects\": [" + Chain(5000) + "]}", {"nested deeper than 600 levels"}},
        {"objects nested past the limit", "{\"objects\": [" + Chain(270) + "]}",
         {"/n/n/n/n", "objects nested more than 256 levels deep"}},
        {"template nesting adds up past the limit",
         "{\"objects\": [" + Chain(150, R"({"name": "Inst", "template": "prefabs/deep.json"})") + "]}",
         {"objects nested more than 256 levels deep"}},
        {"template components not a list, overridden",
         R"({"objects": [{"name": "A", "template": "prefabs/comps_object.json", "components": [{"type": "Holder", "count": 2}]}]})",
         {"/A: template 'prefabs/comps_object.json': 'components' must be a list"}},
        {"template transform not an object, overridden",
         R"({"objects": [{"name": "A", "template": "prefabs/transform_list.json", "transform": {"position": [1, 0, 0]}}]})",
         {"/A: template 'prefabs/transform_list.json': 'transform' must be an object"}},
        {"template children not a list, extended",
         R"({"objects": [{"name": "A", "template": "prefabs/children_text.json", "children": [{"name": "B"}]}]})",
         {"/A: template 'prefabs/children_text.json': 'children' must be a list"}},
        {"override that is not an object",
         R"({"objects": [{"name": "A", "template": "prefabs/leafy.json", "overrides": {"Leaf": 5}}]})",
         {"/A/Leaf: override 'Leaf' must be an object"}},
        {"override components not a list",
         R"({"objects": [{"name": "A", "template": "prefabs/leafy.json", "overrides": {"Leaf": {"components": 1}}}]})",
         {"/A/Leaf: 'components' must be a list"}},
        {"integer past its field's range", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "small": 300}]}]})",
         {"/A: component Holder field 'small': integer 300 is outside the field's range 0..255"}},
        {"integer past 64 bits", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 18446744073709551615}]}]})",
         {"field 'count': integer 18446744073709551615 is outside"}},
        {"integral float past an int", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "count": 1e30}]}]})",
         {"field 'count': integer 1e+30 is outside"}},
        {"float field past a float", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "speed": 1e39}]}]})",
         {"field 'speed': number 1e+39 is outside the range of a float"}},
        {"vector element past a float", R"({"objects": [{"name": "A", "transform": {"position": [0, -1e300, 0]}}]})",
         {"/A: transform position: element 1: number -1e+300 is outside the range of a float"}},
        {"enum number out of range", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "mood": 7}]}]})",
         {"field 'mood': 7 is not a value of enum Mood (known: Calm = 0, Angry = 3)"}},
        {"enum number past an int", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "mood": 4294967296}]}]})",
         {"field 'mood': integer 4294967296 is outside"}},
        {"layer number that wraps to a valid one", R"({"objects": [{"name": "A", "layer": 4294967296}]})",
         {"/A: 'layer' must be a layer name or a number 0..31"}},
        {"file path out of the content folder", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "file": "../../etc/passwd"}]}]})",
         {"field 'file': '../../etc/passwd' must be a path inside the content folder"}},
        {"absolute file path", R"({"objects": [{"name": "A", "components": [{"type": "Holder", "file": "/etc/passwd"}]}]})",
         {"field 'file': '/etc/passwd' must be a path inside the content folder"}},
        {"template path out of the content folder", R"({"objects": [{"name": "A", "template": "prefabs/../../x.json"}]})",
         {"template 'prefabs/../../x.json' must be a path inside the content folder"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        const std::size_t before = World().ObjectCount();
        const auto result = Load(c.scene);
        EXPECT_FALSE(result.ok);
        // All fragments must be in the same error line, which ties the file, the object and the
        // field together.
        for (const auto& fragment : c.expected)
            EXPECT_NE(result.FirstError().find(fragment), std::string::npos) << result.FirstError();
        EXPECT_NE(result.FirstError().find("scenes/Test.json: "), std::string::npos) << "names the file";
        EXPECT_EQ(World().ObjectCount(), before) << "nothing half-loaded";
        EXPECT_EQ(capture.CountLevel(LogLevel::Error), 1);
    }
    // The fine forms of the same fields still load.
    const auto fine = Load(R"({"objects": [{"name": "A", "layer": 3, "components": [{"type": "Holder", "small": 255,
        "count": 3.0, "mood": 3, "speed": 1e-50, "file": "textures/wood.png"}]}]})");
    ASSERT_TRUE(fine.ok) << fine.FirstError();
    // These sit just inside the limits: 255 is the top of an 8-bit field, 3.0 is whole and so fits
    // an int, and 3 is a listed Mood. The speed of 1e-50 is too small for a float, yet unlike 1e39
    // it does not fail the load.
    const auto* h = World().Find("A")->GetComponent<Holder>();
    EXPECT_EQ(h->small, 255);
    EXPECT_EQ(h->count, 3);
    EXPECT_EQ(h->mood, Mood::Angry);
    EXPECT_EQ(h->file, "textures/wood.png");
}

TEST_F(SceneLoaderTest, FilesThatAreNotSmallRegularFilesAndScenePathsAreRefusedBeforeReading) {
    allowErrors_ = true;
    // Shared by the cases below, whose lambdas capture it by reference; they run before it goes
    // out of scope.
    SceneLoader loader(root_.string());
    struct Case {
        const char* name;
        // Stored as a call because the cases use two entry points, and because it must run inside
        // the loop, where the log capture is active.
        std::function<SceneLoadResult()> load;
        std::string expected;
    };
    const fs::path huge = root_ / "scenes" / "Huge.json";
    { std::ofstream(huge) << "{}"; }
    // 65 << 20 is 68,157,440 bytes, one megabyte over the cap. The stream above is closed by its
    // own block before the size is changed.
    fs::resize_file(huge, (65u << 20));  // sparse: no disk space used
    // Reading /dev/zero would never reach an end, so the file kind must be checked first. LoadFile
    // takes a path, LoadScene a bare name; ".." has no slash in it and still has to be refused.
    const std::vector<Case> cases = {
        {"a character device", [&] { return loader.LoadFile("/dev/zero", World()); }, "/dev/zero: not a regular file"},
        {"a folder", [&] { return loader.LoadFile(root_.string(), World()); }, "not a regular file"},
        {"a file over the cap", [&] { return loader.LoadScene("Huge", World()); }, "file is 65 MB, over the limit of 64 MB"},
        {"a scene name with a path", [&] { return loader.LoadScene("../../x", World()); }, "scene '../../x': a scene name is a file name"},
        {"a scene name with a folder", [&] { return loader.LoadScene("sub/x", World()); }, "a scene name is a file name"},
        {"a dot scene name", [&] { return loader.LoadScene("..", World()); }, "a scene name is a file name"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        LogCapture capture;
        const auto result = c.load();
        EXPECT_FALSE(result.ok);
        EXPECT_NE(result.FirstError().find(c.expected), std::string::npos) << result.FirstError();
        EXPECT_EQ(capture.CountLevel(LogLevel::Error), 1);
    }
}

TEST_F(SceneLoaderTest, AFailedLoadOfManyObjectsFreesThemAll) {
    allowErrors_ = true;
    const std::size_t before = World().ObjectCount();
    nlohmann::json scene = {{"objects", nlohmann::json::array()}};
    // The extra braces make "children" an array with one object in it. With their children these
    // entries describe 40,000 objects.
    for (int i = 0; i < 20000; ++i) scene["objects"].push_back({{"name", "O" + std::to_string(i)}, {"children", {{{"name", "C"}}}}});
    // Placed last, so the fault comes after all the good entries in the document.
    scene["objects"].push_back({{"name", "Bad"}, {"components", {{{"type", "Nope"}}}}});
    LogCapture capture;
    // LoadJson takes a parsed document, and "big.json" is only a name here: no such file is
    // written.
    const auto result = SceneLoader(root_.string()).LoadJson("big.json", scene, World());
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.FirstError().find("/Bad: unknown component type 'Nope'"), std::string::npos);
    EXPECT_EQ(World().ObjectCount(), before);
    // The first entry is looked up by name as well, since a matching count alone would not show
    // which objects are gone.
    EXPECT_EQ(World().Find("O0"), nullptr);
}

}  // namespace
