#include "engine/core/Engine.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavPath.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

using testing_support::FindLine;
using testing_support::RunProcess;
using testing_support::TempDir;

namespace {

struct Spot {
    const char* name;
    glm::vec3 at;
};

// The places the levels send the enemy and the player to, room by room.
const std::vector<Spot> kSpots = {
    {"hall south", {0, 0, -7.5}},        {"hall middle", {0, 0, 1}},         {"hall north", {0, 0, 9.5}},
    {"back door", {0, 0, 12}},           {"corridor west", {-8, 0, 12}},     {"corridor east", {8, 0, 12}},
    {"key room", {4, 0, 3}},             {"kitchen", {-4, 0, -6}},           {"fridge", {-9.5, 0, -4.5}},
    {"basement door", {-9.8, 0, -8.0}},  {"dining room", {-6, 0, -1.5}},     {"TV room", {6, 0, -3.5}},
    {"by the TV", {9.8, 0, -8}},         {"garage door", {9.8, 0, -4}},      {"bedroom", {4, 0, 7.5}},
    {"by the bed", {6.5, 0, 8.0}},       {"closet", {-3.3, 0, 9.3}},         {"playroom", {-7.5, 0, 8}},
    {"garage", {15, 0, -3}},             {"shower", {9.5, 0, 0.8}},          {"basement west", {-9.5, -3, -1.8}},
    {"basement middle", {-5, -3, 1}},    {"crypt", {-2.8, -3, 3.5}},         {"hidden room", {-8, -3, 8.5}},
    {"stair foot", {-9.0, -3, 10.5}},    {"outer garden 1", {9, 0, -22.5}},  {"outer garden 2", {12, 0, -26.5}},
    {"outer garden 3", {16, 0, -27.5}},  {"outer garden 4", {16, 0, -20.5}}, {"garden shed", {-11.5, 0, -27}},
    {"level 1 start", {0, 0, -27.5}},    {"porch nook", {-4.5, 0, -10.0}},   {"revive spot", {0, 0, -19.5}},
    {"back garden", {0, 0, 15.5}},       {"cabana", {16, 0, 22.5}},          {"pool deck", {4, 0, 16.2}},
    {"pool bottom", {5, -1.4, 19}},      {"pool far side", {11, -1.4, 23.5}}, {"deck chair", {14.5, 0, 18.8}},
};

const char* const kHouseObjects = R"(
    {"name": "House", "template": "prefabs/house.json"},
    {"name": "InnerHouse", "children": [{"name": "Furniture", "template": "prefabs/inner-house.json"}]})";

// Static stand-ins for what the player can never pass: the main gate and the front door (the
// player gets no buttons for them), the steel door and the trapdoor hatch (opened only by level
// pieces), and the crypt wall.
const char* const kShutDoors = R"(,
    {"name": "ShutGate", "layer": "House", "transform": {"position": [0, 1.2, -17], "scale": [3.2, 2.4, 0.2]},
     "components": [{"type": "BoxCollider"}]},
    {"name": "ShutFrontDoor", "layer": "House", "transform": {"position": [0, 1.1, -9], "scale": [1.6, 2.2, 0.2]},
     "components": [{"type": "BoxCollider"}]},
    {"name": "ShutSteelDoor", "layer": "House", "transform": {"position": [-8, -1.9, 5], "scale": [1.4, 2.2, 0.2]},
     "components": [{"type": "BoxCollider"}]},
    {"name": "ShutHatch", "layer": "House", "transform": {"position": [-10.2, -0.05, 8.4], "scale": [1.6, 0.1, 3.8]},
     "components": [{"type": "BoxCollider"}]},
    {"name": "CryptWall", "layer": "House", "transform": {"position": [-4, -1.6, 3.5], "scale": [0.2, 2.8, 3.2]},
     "components": [{"type": "BoxCollider"}]})";

// Loads the house shell and its furniture alone (engine types only) and bakes their mesh.
class HouseNavigation : public testing::Test {
protected:
    void SetUp() override { Load(""); }

    void Load(const std::string& extraObjects) {
        engine::RuntimeOptions options;
        options.dataDirOption = data_.path();
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        const std::string scene = data_.File("HouseOnly.json", std::string(R"({"scene": "HouseOnly", "objects": [)") +
                                                                   kHouseObjects + extraObjects + "]}");
        ASSERT_TRUE(runtime_->LoadSceneFile(scene));
        navigation_ = runtime_->engine().GetModule<engine::NavigationSystem>();
        ASSERT_NE(navigation_, nullptr);
        navigation_->Rebake();
        ASSERT_TRUE(navigation_->HasMesh());
    }

    TempDir data_{"house-nav"};
    std::unique_ptr<engine::Runtime> runtime_;
    engine::NavigationSystem* navigation_ = nullptr;
};

TEST_F(HouseNavigation, EveryRoomIsReachableFromTheHallAndTheOuterGarden) {
    for (const glm::vec3 from : {glm::vec3(0, 0, -7.5), glm::vec3(0, 0, -27.5)}) {
        for (const Spot& spot : kSpots) {
            engine::NavPath path;
            ASSERT_TRUE(navigation_->CalculatePath(from, spot.at, path)) << spot.name << " is off the mesh";
            EXPECT_EQ(path.status, engine::NavPathStatus::Complete) << spot.name;
            ASSERT_FALSE(path.corners.empty());
            EXPECT_LT(glm::distance(path.corners.back(), spot.at), 0.6f) << spot.name;
        }
    }
}

TEST_F(HouseNavigation, WallsKeepRoomsApartSoPathsGoRoundThroughTheDoors) {
    // Each pair is close in a straight line but separated by a wall; the path must go round
    // through the doorways (a gap in a wall would make it about as short as the straight line).
    struct Case {
        const char* what;
        glm::vec3 from, to;
        float atLeast;
    };
    const Case cases[] = {
        {"garage to driveway past the shut roll-up door", {15, 0, -3}, {15, 0, -12}, 25},
        {"front yard to outer garden through the gate", {-8, 0, -12}, {-8, 0, -20}, 14},
        {"dining room to playroom by the hall and corridor", {-6, 0, -1.5}, {-7.5, 0, 8}, 18},
        {"bedroom to key room by the hall", {4, 0, 7.5}, {4, 0, 3}, 9},
        {"kitchen to basement by the cellar stair", {-4, 0, -6}, {-5, -3, 1}, 16},
        {"corridor to back garden through the back door", {-8, 0, 12}, {-8, 0, 14.5}, 14},
    };
    for (const Case& c : cases) {
        engine::NavPath path;
        ASSERT_TRUE(navigation_->CalculatePath(c.from, c.to, path)) << c.what;
        EXPECT_EQ(path.status, engine::NavPathStatus::Complete) << c.what;
        EXPECT_GT(path.Length(), c.atLeast) << c.what;
    }
}

TEST_F(HouseNavigation, TheStairsJoinTheirFloorsDirectly) {
    // Walked the long way (through the basement and the steel doorway, or round by the hall)
    // each of these would be three to five times as long.
    struct Case {
        const char* what;
        glm::vec3 from, to;
        float atMost;
    };
    const Case cases[] = {
        {"trapdoor stair, playroom to its foot", {-9.0, 0, 6.5}, {-9.0, -3, 10.5}, 9},
        {"cellar stair, landing to the basement", {-12, 0, -8.1}, {-9.5, -3, -1.8}, 11},
        {"pool steps, deck to the bottom", {3.8, 0, 16.2}, {5, -1.4, 19}, 6},
    };
    for (const Case& c : cases) {
        engine::NavPath path;
        ASSERT_TRUE(navigation_->CalculatePath(c.from, c.to, path)) << c.what;
        EXPECT_EQ(path.status, engine::NavPathStatus::Complete) << c.what;
        EXPECT_LT(path.Length(), c.atMost) << c.what;
    }
}

struct LevelGoal {
    int level = 0;
    glm::vec3 start{0.0f}, endCentre{0.0f}, endSize{0.0f};
};

glm::vec3 Vec3(const nlohmann::json& v) { return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()}; }

// The zone of a win piece among CHILDREN (a component with showLevelComplete set): its world centre
// (the pieces stand unturned, so positions add up) and its box.
bool FindWinPiece(const nlohmann::json& children, const glm::vec3& parentAt, LevelGoal& goal) {
    for (const auto& child : children) {
        glm::vec3 at = parentAt;
        if (child.contains("transform") && child["transform"].contains("position"))
            at += Vec3(child["transform"]["position"]);
        bool wins = false;
        glm::vec3 centre{0.0f}, size{0.0f};
        for (const auto& c : child.value("components", nlohmann::json::array())) {
            if (c.value("showLevelComplete", false) || c.value("shouldLevelComplete", false)) wins = true;
            if (c["type"] == "BoxCollider" && c.value("isTrigger", false)) {
                size = Vec3(c["size"]);
                if (c.contains("center")) centre = Vec3(c["center"]);
            }
        }
        if (wins && size.x > 0.0f) {
            goal.endCentre = at + centre;
            goal.endSize = size;
            return true;
        }
        if (child.contains("children") && FindWinPiece(child["children"], at, goal)) return true;
    }
    return false;
}

// The trigger box of the object named NAME among CHILDREN, placed as FindWinPiece places a piece.
bool FindNamedZone(const nlohmann::json& children, const glm::vec3& parentAt, const std::string& name, LevelGoal& goal) {
    for (const auto& child : children) {
        glm::vec3 at = parentAt;
        if (child.contains("transform") && child["transform"].contains("position"))
            at += Vec3(child["transform"]["position"]);
        if (child.value("name", "") == name) {
            for (const auto& c : child.value("components", nlohmann::json::array())) {
                if (c["type"] != "BoxCollider" || !c.value("isTrigger", false)) continue;
                goal.endCentre = at + (c.contains("center") ? Vec3(c["center"]) : glm::vec3(0.0f));
                goal.endSize = Vec3(c["size"]);
                return true;
            }
        }
        if (child.contains("children") && FindNamedZone(child["children"], at, name, goal)) return true;
    }
    return false;
}

// Levels won once the player has reached a place, after which the rest follows by itself: the
// porch nook, which sends the kid to the opened gate (2), and the wardrobe of the hide tutorial (6).
const std::map<int, std::string> kGoalZones = {{2, "PorchNook"}, {6, "HideTutorialZone"}};

// The player's start and the win trigger of a level template (both children of its root, which
// stands at the origin). A level without the End stand-in wins at a piece that the gameplay scene
// adds to its template (the last pick-up of its route, or the place of kGoalZones).
LevelGoal ReadLevel(int level) {
    char name[64];
    std::snprintf(name, sizeof(name), "/prefabs/levels/level%02d.json", level);
    std::ifstream in(engine::Runtime::DefaultContentRoot() + name);
    const nlohmann::json doc = nlohmann::json::parse(in);
    LevelGoal goal;
    goal.level = level;
    for (const auto& child : doc["object"]["children"]) {
        if (child["name"] == "PlayerStartPosition") goal.start = Vec3(child["transform"]["position"]);
        if (child["name"] != "End") continue;
        goal.endCentre = Vec3(child["transform"]["position"]);
        for (const auto& c : child["components"])
            if (c["type"] == "BoxCollider") goal.endSize = Vec3(c["size"]);
    }
    if (goal.endSize.x > 0.0f) return goal;
    std::ifstream sceneFile(engine::Runtime::DefaultContentRoot() + "/scenes/GamePlay.json");
    const nlohmann::json scene = nlohmann::json::parse(sceneFile);
    std::snprintf(name, sizeof(name), "Level%02d", level);
    const auto zone = kGoalZones.find(level);
    for (const auto& entry : scene["templates"]) {
        if (entry["name"] != name || !entry.contains("children")) continue;
        if (zone != kGoalZones.end()) {
            FindNamedZone(entry["children"], glm::vec3(0.0f), zone->second, goal);
        } else {
            FindWinPiece(entry["children"], glm::vec3(0.0f), goal);
        }
    }
    return goal;
}

bool HasComponent(const nlohmann::json& children, const std::string& type) {
    for (const auto& child : children) {
        for (const auto& c : child.value("components", nlohmann::json::array()))
            if (c["type"] == type) return true;
        if (child.contains("children") && HasComponent(child["children"], type)) return true;
    }
    return false;
}

// Whether the gameplay scene's part of level LEVEL's template holds a component of TYPE.
bool TemplateHas(int level, const std::string& type) {
    std::ifstream sceneFile(engine::Runtime::DefaultContentRoot() + "/scenes/GamePlay.json");
    const nlohmann::json scene = nlohmann::json::parse(sceneFile);
    char name[16];
    std::snprintf(name, sizeof(name), "Level%02d", level);
    for (const auto& entry : scene["templates"])
        if (entry["name"] == name && entry.contains("children") && HasComponent(entry["children"], type)) return true;
    return false;
}

// Levels won by what the enemy does rather than at a place the player walks to: the possessed
// double struck by the sword (7), the bath cut-scene (8), the kid lying down in his bed (10).
const std::map<int, std::string> kEnemyWins = {{7, "EndCutScene"}, {8, "LevelWin"}, {10, "BlanketTrigger"}};

class LevelGoals : public HouseNavigation {
protected:
    void SetUp() override { Load(kShutDoors); }

    // Some spot of the trigger's floor must be reachable (the trigger may reach past a wall or
    // over furniture); standing there, the capsule meets the trigger.
    bool Reachable(const LevelGoal& goal) const {
        const glm::vec3 lo = goal.endCentre - goal.endSize * 0.5f, hi = goal.endCentre + goal.endSize * 0.5f;
        for (float x = lo.x + 0.1f; x < hi.x; x += 0.25f) {
            for (float z = lo.z + 0.1f; z < hi.z; z += 0.25f) {
                engine::NavPath path;
                if (!navigation_->CalculatePath(goal.start, {x, lo.y, z}, path)) continue;
                if (path.status != engine::NavPathStatus::Complete) continue;
                const glm::vec3 last = path.corners.back();
                if (std::abs(last.y - lo.y) < 1.0f && last.x >= lo.x && last.x <= hi.x && last.z >= lo.z &&
                    last.z <= hi.z)
                    return true;
            }
        }
        return false;
    }
};

// Goals that lie past a door only the level's code lock opens: level 2's past the main gate, level
// 13's (the map in the hidden room's locker) past the steel door.
const std::map<int, std::string> kCodeLockedDoors = {{2, "ShutGate"}, {13, "ShutSteelDoor"}};

TEST_F(LevelGoals, EveryLevelsWinTriggerCanBeWalkedToFromItsStartPastOnlyDoorsThePlayerOpens) {
    for (int level = 1; level <= 16; ++level) {
        if (const auto won = kEnemyWins.find(level); won != kEnemyWins.end()) {
            EXPECT_TRUE(TemplateHas(level, won->second)) << "level " << level << " has no " << won->second;
            continue;
        }
        const LevelGoal goal = ReadLevel(level);
        ASSERT_GT(goal.endSize.x, 0.0f) << "level " << level << " has no win trigger";
        const bool locked = kCodeLockedDoors.count(level) > 0;
        EXPECT_EQ(Reachable(goal), !locked)
            << "level " << level << ": the win trigger can" << (locked ? "" : "not") << " be walked to from the start";
    }
}

TEST_F(LevelGoals, TheGoalsPastACodeLockAreReachedThroughTheDoorItsCodeOpens) {
    for (const auto& [level, door] : kCodeLockedDoors) {
        std::string opened = kShutDoors;
        const std::size_t at = opened.find("{\"name\": \"" + door + "\"");
        ASSERT_NE(at, std::string::npos) << door;
        const std::size_t next = opened.find("{\"name\"", at + 1);
        opened.erase(at, next - at);
        Load(opened);
        EXPECT_TRUE(Reachable(ReadLevel(level))) << "level " << level;
    }
}

// Level 8 played through the headless runner, with the dye already in hand: the player opens the
// bedroom door and hides in the wardrobe; the enemy patrols the south of the house, and its first
// encounter walks it to the wardrobe; once it has gone back to its route the player comes out,
// opens the bathroom door, puts the dye in the shower and hides again; the kid is called to his
// bath, turns purple, and the bath cut-scene wins the level.
TEST(GamePlayScenario, LevelEightHidingFromTheEncounterThenTheDyedBathWins) {
    TempDir dir("gameplay-l8");
    const std::string script = dir.File("level8.txt", R"script(# wait for the level to settle, then into the bedroom
8 walkto 0.8 8
on "walkto reached (0.800000, 8.000000)" tap doorOpenButton
on "input: tap doorOpenButton (line 3)" walkto 9.2 5.8
on "walkto reached (9.200000, 5.800000)" tap HideBtn
# out again once the encounter has come and gone
130 tap HideBtn
133 walkto 7 6.2
on "walkto reached (7.000000, 6.200000)" tap doorOpenButton
on "input: tap doorOpenButton (line 9)" walkto 9.3 0.9
on "walkto reached (9.300000, 0.900000)" tap HUD/HUDITems/InventoryTray/ToolTray/Slot0
on "event Is:: Level8:DyePlaced" walkto 7 4
on "walkto reached (7.000000, 4.000000)" walkto 7 6
on "walkto reached (7.000000, 6.000000)" walkto 9.2 5.8
on "walkto reached (9.200000, 5.800000) (line 14)" tap HideBtn
)script");
    const std::string win = "publisher services: native advert shown";
    const auto r = RunProcess(HH_SIM_BIN, {"--scene", "GamePlay", "--level", "8", "--seconds", "280", "--until", win,
                                           "--tools", "6", "--data-dir", dir.path(), "--input", script});
    ASSERT_EQ(r.exitCode, 0) << r.output;
    const std::vector<std::string> lines = r.Lines();
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("error"), std::string::npos) << line;
        EXPECT_EQ(line.find("LevelFail"), std::string::npos) << line;
    }

    // The level starts and the enemy walks its route (an arrival turns its looking on).
    const size_t start = FindLine(lines, "LevelSpawner: level 8 of episode 1");
    ASSERT_LT(start, lines.size()) << r.output;
    ASSERT_LT(FindLine(lines, "Startttt", start), lines.size()) << r.output;
    // Hiding: the enemy stops looking for the player.
    const size_t inWardrobe = FindLine(lines, "input: walkto reached (9.200000, 5.800000)", start);
    const size_t stopped = FindLine(lines, "Stopppp", inWardrobe);
    const size_t hidden = FindLine(lines, "Player Has been in hide state", stopped);
    ASSERT_LT(hidden, lines.size()) << r.output;
    // The encounter walks the enemy to the player's spot; only its arrival there hands the enemy
    // back to its route, whose next waypoint turns its looking on again while the player hides.
    const size_t encounter = FindLine(lines, "Encounter Started Enemy Is coming.", hidden);
    const size_t unhide = FindLine(lines, "input: tap HideBtn (line 7)", encounter);
    ASSERT_LT(unhide, lines.size()) << r.output;
    EXPECT_LT(FindLine(lines, "Startttt", encounter), unhide) << r.output;
    // Out of hiding, the dye in the shower, hidden again; the kid's bath wins the level.
    const size_t out = FindLine(lines, "Alert Component Value is False", unhide);
    const size_t atShower = FindLine(lines, "input: walkto reached (9.300000, 0.900000)", out);
    const size_t dyed = FindLine(lines, "event Is:: Level8:DyePlaced", atShower);
    const size_t bath = FindLine(lines, "/Level08(Clone)/BathCall/PurpleShower (EnableCinematic)", dyed);
    ASSERT_LT(bath, lines.size()) << r.output;
    EXPECT_LT(FindLine(lines, win, bath), lines.size()) << r.output;
}

}  // namespace
