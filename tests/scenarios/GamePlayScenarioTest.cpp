#include "engine/core/Engine.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/navigation/NavPath.h"
#include "engine/runtime/Runtime.h"
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>
#include <glm/glm.hpp>

#include <string>
#include <vector>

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

// Loads the house shell and its furniture alone (engine types only) and bakes their mesh.
class HouseNavigation : public testing::Test {
protected:
    void SetUp() override {
        engine::RuntimeOptions options;
        options.dataDirOption = data_.path();
        runtime_ = std::make_unique<engine::Runtime>(std::move(options));
        const std::string scene = data_.File("HouseOnly.json", R"({"scene": "HouseOnly", "objects": [
            {"name": "House", "template": "prefabs/house.json"},
            {"name": "InnerHouse", "children": [{"name": "Furniture", "template": "prefabs/inner-house.json"}]}]})");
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

}  // namespace
