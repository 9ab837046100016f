#include "engine/navigation/NavMesh.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

namespace engine {
namespace {

// A 3 x 2 grid of 6 m rooms with doorways, furniture, a ramp up to a platform and a low step,
// so the walkable area falls into many contours of different sizes and heights.
NavMeshInput Apartment() {
    NavMeshInput input;
    input.AddBox({9.0f, -0.1f, 6.0f}, {18.4f, 0.2f, 12.4f});
    for (int i = 0; i <= 3; ++i) {
        const float x = 6.0f * static_cast<float>(i);
        input.AddBox({x, 1.25f, 1.3f}, {0.2f, 2.5f, 2.6f});
        input.AddBox({x, 1.25f, 4.7f}, {0.2f, 2.5f, 2.6f});
        input.AddBox({x, 1.25f, 7.3f}, {0.2f, 2.5f, 2.6f});
        input.AddBox({x, 1.25f, 10.7f}, {0.2f, 2.5f, 2.6f});
    }
    for (int j = 0; j <= 2; ++j) {
        const float z = 6.0f * static_cast<float>(j);
        for (int i = 0; i < 3; ++i) {
            const float x = 6.0f * static_cast<float>(i);
            input.AddBox({x + 1.3f, 1.25f, z}, {2.6f, 2.5f, 0.2f});
            input.AddBox({x + 4.7f, 1.25f, z}, {2.6f, 2.5f, 0.2f});
        }
    }
    // Furniture, some of it turned.
    input.AddBox({2.0f, 0.4f, 2.0f}, {1.6f, 0.8f, 0.9f});
    input.AddBox({8.5f, 0.45f, 3.5f}, {1.2f, 0.9f, 2.0f}, glm::angleAxis(0.6f, glm::vec3(0, 1, 0)));
    input.AddBox({15.0f, 0.5f, 2.5f}, {0.8f, 1.0f, 0.8f}, glm::angleAxis(0.3f, glm::vec3(0, 1, 0)));
    input.AddBox({3.5f, 0.35f, 9.0f}, {2.4f, 0.7f, 1.0f});
    // A ramp up to a platform in the last room, and a low step beside it.
    input.AddBox({14.0f, 0.3f, 9.0f}, {3.0f, 0.2f, 1.6f}, glm::angleAxis(0.2f, glm::vec3(0, 0, 1)));
    input.AddBox({16.6f, 0.5f, 9.0f}, {2.4f, 0.2f, 3.0f});
    input.AddBox({9.0f, 0.1f, 9.5f}, {2.0f, 0.2f, 2.0f});
    return input;
}

std::string SavedBytes(const NavMesh& mesh, const std::string& name) {
    const std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("hh-polymesh-" + name + "-" + std::to_string(::getpid()));
    std::string error;
    EXPECT_TRUE(mesh.Save(path.string(), error)) << error;
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(path);
    return bytes;
}

// Building the polygons contour by contour on worker threads gives the very mesh one thread does.
TEST(PolyMeshBuild, PiecesOnWorkerThreadsGiveTheSameMeshAsOneThread) {
    const int saved = NavMesh::BakeThreads();
    const NavMeshInput input = Apartment();
    for (const NavMeshBuildSettings& settings : {NavMeshBuildSettings{}, [] {
             NavMeshBuildSettings coarse;
             coarse.cellSize = 0.3f;
             coarse.maxVertsPerPoly = 4;
             return coarse;
         }()}) {
        std::string error;
        NavMesh single;
        NavMesh::SetBakeThreads(1);
        ASSERT_TRUE(single.Bake(input, settings, error)) << error;
        EXPECT_FALSE(single.BakedInPieces());
        NavMesh pieces;
        NavMesh::SetBakeThreads(4);
        ASSERT_TRUE(pieces.Bake(input, settings, error)) << error;
        EXPECT_TRUE(pieces.BakedInPieces());
        EXPECT_GT(single.PolygonCount(), 20);
        EXPECT_EQ(pieces.PolygonCount(), single.PolygonCount());
        EXPECT_EQ(SavedBytes(pieces, "pieces"), SavedBytes(single, "single"));
    }
    NavMesh::SetBakeThreads(saved);
}

}  // namespace
}  // namespace engine
