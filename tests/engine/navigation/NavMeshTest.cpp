/*
 * Bakes navigation meshes from the geometry of TwoRooms() and checks path queries, point snapping,
 * failed bakes, the content hash and the file round trip. One fixture bakes the rooms with default
 * settings before the test body runs, and a second builds on it with a temporary folder for saved
 * files. Tests that need a sealed partition or bad input bake a mesh of their own. Expected
 * positions are worked out from the room constants, with tolerances for the cell grid and the
 * agent radius.
 */
#include "engine/navigation/NavMesh.h"

#include "engine/core/Log.h"
#include "tests/engine/navigation/TwoRooms.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

class NavMeshTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // A fatal failure here makes googletest skip the test body, so the tests can take a baked
        // mesh for granted.
        ASSERT_TRUE(mesh.Bake(testing::TwoRooms(), NavMeshBuildSettings{}, error)) << error;
    }

    NavMesh mesh;
};

// Z of the segment a-b where it crosses x, or NAN when it does not cross.
float CrossingZ(const glm::vec3& a, const glm::vec3& b, float x) {
    // The product is positive when both ends lie on the same side of x. An end exactly on x gives
    // 0 and still counts as crossing. The second check keeps the division below from dividing by
    // zero.
    if ((a.x - x) * (b.x - x) > 0.0f || a.x == b.x) {
        return NAN;
    }
    // The fraction of the way from a to b at which x is reached. From (4, 0, 1) to (8, 0, 3) with
    // x = 6, t is 0.5 and the result is z = 2.
    const float t = (x - a.x) / (b.x - a.x);
    return a.z + t * (b.z - a.z);
}

TEST_F(NavMeshTest, PathAroundTheWallTurnsThroughTheDoorway) {
    const glm::vec3 from(2.0f, 0.0f, 1.0f);
    const glm::vec3 to(10.0f, 0.0f, 1.0f);
    NavPath path;
    ASSERT_EQ(mesh.FindPath(from, to, path), NavPathStatus::Complete);
    // At z = 1 the straight line would hit the partition, whose doorway starts at z = 2.2, so
    // there has to be at least one turn between the two ends.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_LT(glm::distance(path.corners.front(), from), 0.05f);
    EXPECT_LT(glm::distance(path.corners.back(), to), 0.05f);
    int crossings = 0;
    for (std::size_t i = 1; i < path.corners.size(); ++i) {
        const float z = CrossingZ(path.corners[i - 1], path.corners[i], testing::kPartitionX);
        if (std::isnan(z)) {
            continue;
        }
        ++crossings;
        // The crossing must lie between z = 2.4 and 3.6, because the agent's radius keeps its
        // centre away from the door edges.
        EXPECT_GT(z, testing::kDoorMinZ + 0.2f) << "segment " << i << " runs through the wall";
        EXPECT_LT(z, testing::kDoorMaxZ - 0.2f) << "segment " << i << " runs through the wall";
    }
    EXPECT_EQ(crossings, 1);
    // Leaves out the first and last corner, which are the query ends. The turns between them must
    // have x from 5 to 7.
    for (std::size_t i = 1; i + 1 < path.corners.size(); ++i) {
        EXPECT_NEAR(path.corners[i].x, testing::kPartitionX, 1.0f) << "turn " << i << " is not at the doorway";
    }
    // At least the way past the doorway's edge kept clear of the wall, and not much longer.
    const glm::vec3 door(testing::kPartitionX, 0.0f, testing::kDoorMinZ + 0.2f);
    // Both legs span 4 m in x and 1.4 m in z, about 4.24 m each, so the bound is about 8.48 and
    // lengths between roughly 8.38 and 8.88 pass.
    const float lowerBound = glm::distance(from, door) + glm::distance(door, to);
    EXPECT_GT(path.Length(), lowerBound - 0.1f);
    EXPECT_LT(path.Length(), lowerBound + 0.4f);
}

TEST_F(NavMeshTest, QueryEndsSnapOnlyWithinOneUnitAcrossAndTwoUp) {
    // Where the walkable floor ends near the x = 0 wall (its face plus the agent radius).
    const std::optional<glm::vec3> edgePoint = mesh.NearestPoint({0.0f, 0.0f, 3.0f});
    ASSERT_TRUE(edgePoint);
    // The edge is measured rather than written down, since it depends on the agent radius and cell
    // rounding. The cases below place their points relative to it.
    const float edge = edgePoint->x;
    ASSERT_GT(edge, 0.3f);
    ASSERT_LT(edge, 0.8f);
    struct Case {
        const char* name;
        glm::vec3 point;
        bool found;
    };
    // Reach across is measured as a distance, not per axis: 0.75 along both x and z is about 1.06
    // away and so out of reach, though each part alone would be within 1. The z = 0 wall is as
    // thick as the x = 0 wall, so the same edge serves for both axes.
    const Case cases[] = {
        {"on the floor", {3.0f, 0.0f, 3.0f}, true},
        {"1.9 above the floor", {3.0f, 1.9f, 3.0f}, true},
        {"2.3 above the floor", {3.0f, 2.3f, 3.0f}, false},
        {"1.5 below the floor", {3.0f, -1.5f, 3.0f}, true},
        {"0.8 beyond the edge", {edge - 0.8f, 0.0f, 3.0f}, true},
        {"1.2 beyond the edge", {edge - 1.2f, 0.0f, 3.0f}, false},
        {"0.75 beyond a corner along both axes", {edge - 0.75f, 0.0f, edge - 0.75f}, false},
        {"two metres outside the house", {14.0f, 0.0f, 3.0f}, false},
    };
    for (const Case& c : cases) {
        const std::optional<glm::vec3> nearest = mesh.NearestPoint(c.point);
        EXPECT_EQ(nearest.has_value(), c.found) << c.name;
        if (nearest) {
            // The result must lie on the floor, not at the height of the query point.
            EXPECT_NEAR(nearest->y, 0.0f, 0.25f) << c.name;
        }
    }
}

TEST_F(NavMeshTest, AnEndOffTheMeshFailsWithNoCornersAndClearsAReusedPath) {
    struct Case {
        const char* name;
        glm::vec3 from;
        glm::vec3 to;
    };
    // One end is out of reach in each case while the other is on the floor, so a failure at either
    // end is covered.
    const Case cases[] = {
        {"end above the reach", {2.0f, 0.0f, 1.0f}, {10.0f, 3.0f, 1.0f}},
        {"end outside the house", {2.0f, 0.0f, 1.0f}, {14.0f, 0.0f, 3.0f}},
        {"start outside the house", {-2.0f, 0.0f, 3.0f}, {10.0f, 0.0f, 1.0f}},
    };
    for (const Case& c : cases) {
        NavPath path;
        // Fills the path with corners first. Without this the checks below would pass even if a
        // failed query left its output untouched.
        ASSERT_EQ(mesh.FindPath({2.0f, 0.0f, 1.0f}, {4.0f, 0.0f, 4.0f}, path), NavPathStatus::Complete);
        EXPECT_EQ(mesh.FindPath(c.from, c.to, path), NavPathStatus::Failed) << c.name;
        EXPECT_EQ(path.status, NavPathStatus::Failed) << c.name;
        EXPECT_TRUE(path.corners.empty()) << c.name;
        EXPECT_EQ(path.Length(), 0.0f) << c.name;
    }
}

TEST(NavMesh, AnUnreachableEndGivesAPartialPathToTheNearestReachablePoint) {
    NavMesh sealed;
    std::string error;
    // Passing false replaces the two partition pieces with one wall over the full depth, so no
    // route joins the rooms.
    ASSERT_TRUE(sealed.Bake(testing::TwoRooms(false), NavMeshBuildSettings{}, error)) << error;
    NavPath path;
    ASSERT_EQ(sealed.FindPath({2.0f, 0.0f, 1.5f}, {10.0f, 0.0f, 1.5f}, path), NavPathStatus::Partial);
    ASSERT_GE(path.corners.size(), 2u);
    const glm::vec3 end = path.corners.back();
    // The reachable floor ends the agent radius (rounded up to cells) short of the partition.
    EXPECT_GT(end.x, testing::kPartitionX - 0.75f);
    // With the partition at x = 6 the end must fall between 5.25 and 5.9, the latter being the
    // near face of the wall.
    EXPECT_LT(end.x, testing::kPartitionX - 0.1f);
    EXPECT_NEAR(end.z, 1.5f, 0.3f);
    // The length equals the straight distance between the ends, so the path makes no detour on its
    // way to the wall.
    EXPECT_NEAR(path.Length(), glm::distance(path.corners.front(), end), 1e-3f);
}

TEST(NavMesh, FailedBakesSayWhyAndLeaveTheMeshEmpty) {
    NavMeshInput wallOnly;
    // Its top face is level but just 0.2 wide, which leaves no room for the agent.
    wallOnly.AddBox({0.0f, 1.0f, 0.0f}, {0.2f, 2.0f, 4.0f});
    NavMeshInput steepRamp;
    steepRamp.AddBox({0.0f, 0.0f, 0.0f}, {4.0f, 0.1f, 4.0f}, glm::angleAxis(glm::radians(60.0f), glm::vec3(1, 0, 0)));
    NavMeshBuildSettings zeroCell;
    zeroCell.cellSize = 0.0f;
    struct Case {
        const char* name;
        NavMeshInput input;
        NavMeshBuildSettings settings;
        const char* errorPart;
    };
    const Case cases[] = {
        {"no geometry", NavMeshInput{}, NavMeshBuildSettings{}, "no triangles"},
        {"too narrow to stand on", wallOnly, NavMeshBuildSettings{}, "no walkable surface"},
        {"too steep to walk", steepRamp, NavMeshBuildSettings{}, "no walkable surface"},
        {"zero cell size", testing::TwoRooms(), zeroCell, "cellSize"},
    };
    for (const Case& c : cases) {
        NavMesh mesh;
        std::string error;
        // Starts from a good bake, so the checks after the failed one show that the earlier mesh
        // is dropped. Load behaves differently: it keeps the current mesh when it fails.
        ASSERT_TRUE(mesh.Bake(testing::TwoRooms(), NavMeshBuildSettings{}, error)) << error;
        EXPECT_FALSE(mesh.Bake(c.input, c.settings, error)) << c.name;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.name << ": " << error;
        EXPECT_FALSE(mesh.IsReady()) << c.name;
        NavPath path;
        // Both points lie on the floor of the mesh baked first, so a leftover mesh would answer
        // this query.
        EXPECT_EQ(mesh.FindPath({2, 0, 1}, {3, 0, 1}, path), NavPathStatus::Failed) << c.name;
    }
}

TEST(NavMesh, ContentHashChangesWithGeometryAndSettings) {
    const NavMeshInput base = testing::TwoRooms();
    const NavMeshBuildSettings settings;
    const std::uint64_t hash = NavMesh::ContentHash(base, settings);
    // Input built a second time gives the same hash, so the hash depends on content and not on
    // which object holds it.
    EXPECT_EQ(NavMesh::ContentHash(testing::TwoRooms(), NavMeshBuildSettings{}), hash);
    EXPECT_NE(NavMesh::ContentHash(testing::TwoRooms(false), settings), hash);
    NavMeshInput moved = base;
    moved.AddTriangle({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    EXPECT_NE(NavMesh::ContentHash(moved, settings), hash);
    // Changes a single field of a copy, so a differing hash can be put down to that field. The new
    // value must differ from the default, or the hashes would match.
    NavMeshBuildSettings wider = settings;
    wider.agentRadius = 0.5f;
    EXPECT_NE(NavMesh::ContentHash(base, wider), hash);
    NavMeshBuildSettings fewerVerts = settings;
    fewerVerts.maxVertsPerPoly = 3;
    EXPECT_NE(NavMesh::ContentHash(base, fewerVerts), hash);
}

class NavMeshFileTest : public NavMeshTest {
protected:
    void SetUp() override {
        // The override hides the base version, which has to be called here because it bakes the
        // mesh that the file tests save.
        NavMeshTest::SetUp();
        dir = std::filesystem::temp_directory_path() /
              ("hh-navmesh-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run may have left behind if it ended before TearDown.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
};

TEST_F(NavMeshFileTest, SavedMeshLoadsBackWithTheSamePathsAndHash) {
    const std::string file = (dir / "rooms.bin").string();
    std::string error;
    ASSERT_TRUE(mesh.Save(file, error)) << error;
    NavMesh loaded;
    ASSERT_TRUE(loaded.Load(file, error)) << error;
    EXPECT_EQ(loaded.SourceHash(), mesh.SourceHash());
    // The hash stored in the file matches one computed from the input alone, so a file can be
    // compared with its source geometry without baking.
    EXPECT_EQ(loaded.SourceHash(), NavMesh::ContentHash(testing::TwoRooms(), NavMeshBuildSettings{}));
    EXPECT_EQ(loaded.PolygonCount(), mesh.PolygonCount());
    NavPath original;
    NavPath reloaded;
    ASSERT_EQ(mesh.FindPath({2, 0, 1}, {10, 0, 1}, original), NavPathStatus::Complete);
    ASSERT_EQ(loaded.FindPath({2, 0, 1}, {10, 0, 1}, reloaded), NavPathStatus::Complete);
    // Fatal on purpose, since the loop below indexes both lists by the size of one.
    ASSERT_EQ(reloaded.corners.size(), original.corners.size());
    for (std::size_t i = 0; i < original.corners.size(); ++i) {
        // Compared without tolerance: loading must restore the data exactly, not approximately.
        EXPECT_EQ(reloaded.corners[i], original.corners[i]);
    }
}

TEST_F(NavMeshFileTest, DamagedFilesAreRefusedAndKeepTheCurrentMesh) {
    const std::string file = (dir / "rooms.bin").string();
    std::string error;
    ASSERT_TRUE(mesh.Save(file, error)) << error;
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::string flipped = bytes;
    // XOR with a nonzero value is sure to change the byte while the file keeps its length, so the
    // size checks cannot catch this damage and the checksum has to.
    flipped[bytes.size() / 2] = static_cast<char>(flipped[bytes.size() / 2] ^ 0x5a);
    struct Case {
        const char* name;
        std::string content;
        const char* errorPart;
    };
    // The contents fail at different checks. The 5 bytes of "hello" are too short, while 200 bytes
    // of 'x' are long enough to get past that and be refused as a foreign format.
    const Case cases[] = {
        {"truncated", bytes.substr(0, bytes.size() - 10), "truncated"},
        {"flipped byte", flipped, "checksum"},
        {"not a mesh", "hello", "too short"},
        {"foreign file", std::string(200, 'x'), "not a navigation mesh"},
    };
    NavMesh other;
    // Baked from the sealed rooms, so its hash differs from that of the saved file and a load that
    // replaced the mesh would show up below.
    ASSERT_TRUE(other.Bake(testing::TwoRooms(false), NavMeshBuildSettings{}, error)) << error;
    const std::uint64_t otherHash = other.SourceHash();
    for (const Case& c : cases) {
        const std::string damaged = (dir / "damaged.bin").string();
        {
            // The inner scope closes the stream, so the bytes are written out before Load opens
            // the file.
            std::ofstream out(damaged, std::ios::binary | std::ios::trunc);
            out << c.content;
        }
        EXPECT_FALSE(other.Load(damaged, error)) << c.name;
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << c.name << ": " << error;
        EXPECT_TRUE(other.IsReady()) << c.name;
        EXPECT_EQ(other.SourceHash(), otherHash) << c.name;
    }
    EXPECT_FALSE(other.Load((dir / "missing.bin").string(), error));
}

}  // namespace
}  // namespace engine
