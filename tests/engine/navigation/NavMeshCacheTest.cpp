/*
 * Tests the disk cache that spares a navigation mesh from being baked again when its input has not
 * changed. LoadOrBuild is called repeatedly with one directory, and its result tells whether the
 * mesh was baked or read and which file stands for it. That file is named after a hash of geometry
 * and settings together, so a change in either leads to another file. The tests also put wrong
 * bytes and a wrong mesh under the expected name, and let a bake fail.
 */
#include "engine/navigation/NavMeshCache.h"

#include "engine/core/Log.h"
#include "tests/engine/navigation/TwoRooms.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace engine {
namespace {

class NavMeshCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The name holds the test's own name, so tests of this fixture don't share a directory.
        dir = std::filesystem::temp_directory_path() /
              ("hh-navcache-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an interrupted run may have left. An old cache file would make the first
        // load a hit where the tests expect a bake.
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    std::filesystem::path dir;
    const NavMeshInput rooms = testing::TwoRooms();
};

TEST_F(NavMeshCacheTest, SecondLoadReadsTheCacheInsteadOfBaking) {
    // The directory does not exist yet; the first load makes it.
    NavMesh first;
    const NavMeshCacheResult baked = NavMeshCache::LoadOrBuild(rooms, NavMeshBuildSettings{}, dir.string(), first);
    ASSERT_TRUE(baked.ok) << baked.error;
    EXPECT_TRUE(baked.baked);
    EXPECT_EQ(std::filesystem::path(baked.file).filename().string(),
              NavMeshCache::FileName(NavMesh::ContentHash(rooms, NavMeshBuildSettings{})));
    ASSERT_TRUE(std::filesystem::exists(baked.file));

    NavMesh second;
    const NavMeshCacheResult cached = NavMeshCache::LoadOrBuild(rooms, NavMeshBuildSettings{}, dir.string(), second);
    ASSERT_TRUE(cached.ok) << cached.error;
    EXPECT_FALSE(cached.baked);
    EXPECT_EQ(cached.file, baked.file);
    NavPath a;
    NavPath b;
    ASSERT_EQ(first.FindPath({2, 0, 1}, {10, 0, 1}, a), NavPathStatus::Complete);
    ASSERT_EQ(second.FindPath({2, 0, 1}, {10, 0, 1}, b), NavPathStatus::Complete);
    // The same query on the baked mesh and on the one read back must give identical corners, not
    // merely close ones.
    EXPECT_EQ(a.corners, b.corners);

    // Other settings are other content: a bake and a second file.
    NavMeshBuildSettings wider;
    // The geometry is unchanged, so only the settings can account for the new file name.
    wider.agentRadius = 0.5f;
    NavMesh third;
    const NavMeshCacheResult rebaked = NavMeshCache::LoadOrBuild(rooms, wider, dir.string(), third);
    ASSERT_TRUE(rebaked.ok) << rebaked.error;
    EXPECT_TRUE(rebaked.baked);
    EXPECT_NE(rebaked.file, baked.file);
}

TEST_F(NavMeshCacheTest, DamagedOrMisnamedCacheFilesAreRebakedWithAWarning) {
    NavMesh mesh;
    const NavMeshCacheResult baked = NavMeshCache::LoadOrBuild(rooms, NavMeshBuildSettings{}, dir.string(), mesh);
    ASSERT_TRUE(baked.ok) << baked.error;
    const std::string file = baked.file;
    // A mesh of other content under this content's name.
    NavMesh sealed;
    // The same rooms without the doorway: a valid mesh file, but its content hash belongs to other
    // input.
    std::string error;
    ASSERT_TRUE(sealed.Bake(testing::TwoRooms(false), NavMeshBuildSettings{}, error)) << error;
    const std::string sealedFile = (dir / "sealed.bin").string();
    ASSERT_TRUE(sealed.Save(sealedFile, error)) << error;

    // The first case cannot be read as a mesh at all. The second reads well and can be told apart
    // only by the hash stored inside it.
    for (const char* damage : {"garbage", "other content"}) {
        if (std::string(damage) == "garbage") {
            std::ofstream(file, std::ios::binary | std::ios::trunc) << "not a mesh at all, just some bytes";
        } else {
            std::filesystem::copy_file(sealedFile, file, std::filesystem::copy_options::overwrite_existing);
        }
        LogCapture log;
        NavMesh again;
        const NavMeshCacheResult result = NavMeshCache::LoadOrBuild(rooms, NavMeshBuildSettings{}, dir.string(), again);
        ASSERT_TRUE(result.ok) << damage << ": " << result.error;
        EXPECT_TRUE(result.baked) << damage;
        EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1) << damage;
        EXPECT_TRUE(log.Contains(file)) << damage;
        // For the second case this shows that the mesh returned is the one for the open rooms, not
        // the sealed one found under their name.
        EXPECT_EQ(again.SourceHash(), NavMesh::ContentHash(rooms, NavMeshBuildSettings{})) << damage;

        NavMesh reread;
        // A second load must be a hit, which proves that the repaired file replaced the damaged
        // one. The next case then damages that good file again.
        EXPECT_FALSE(NavMeshCache::LoadOrBuild(rooms, NavMeshBuildSettings{}, dir.string(), reread).baked)
            << damage << ": the rebaked file was not written back";
    }
}

TEST_F(NavMeshCacheTest, AFailedBakeIsAnErrorAndWritesNothing) {
    LogCapture log;
    NavMesh mesh;
    // Empty geometry makes the bake fail. The result still names the file it would have used,
    // which lets the last check confirm that nothing was written there.
    const NavMeshCacheResult result = NavMeshCache::LoadOrBuild(NavMeshInput{}, NavMeshBuildSettings{}, dir.string(), mesh);
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("no triangles"), std::string::npos) << result.error;
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
    EXPECT_FALSE(std::filesystem::exists(result.file));
}

}  // namespace
}  // namespace engine
