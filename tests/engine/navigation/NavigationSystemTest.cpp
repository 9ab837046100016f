/*
 * Tests the navigation system on live scenes: which colliders go into a bake, when the cache
 * replaces a bake, and what happens without a surface. The scenes come from the fixture's room
 * helpers, and results are read from path queries, the last bake report and the captured log.
 * Changes to colliders are followed by an explicit Rebake(), while a scene load brings its own
 * mesh.
 */
#include "engine/physics/Rigidbody.h"
#include "tests/engine/navigation/NavSceneFixture.h"

#include <filesystem>

namespace engine::testing {
namespace {

using NavigationSystemTest = NavSceneFixture;

// Six faces of two triangles.
constexpr int kTrianglesPerBox = 12;
// The two room centres. The line between them at z = 3 runs through the middle of the doorway, so
// the direct way is open unless something plugs it.
const glm::vec3 kWest(3.0f, 0.0f, 3.0f);
const glm::vec3 kEast(9.0f, 0.0f, 3.0f);

TEST_F(NavigationSystemTest, BakesOnlyStaticSolidCollidersOnTheSurfaceLayers) {
    BuildRooms(World());
    // Doorway blockers that must not count.
    const SceneBox plug{{kPartitionX, 1.25f, 3.0f}, {0.2f, 2.5f, 1.6f}};
    AddBox(World(), nullptr, plug)->GetComponent<BoxCollider>()->isTrigger = true;
    AddBox(World(), nullptr, plug, "Default");
    AddBox(World(), nullptr, plug)->AddComponent<Rigidbody>()->isKinematic = true;
    GameObject* carried = World().CreateGameObject("Carrier");
    carried->AddComponent<Rigidbody>()->isKinematic = true;
    // The box has no body itself; the Rigidbody on its parent is what makes it count as moving.
    AddBox(World(), carried, plug);
    AddBox(World(), nullptr, plug)->GetComponent<BoxCollider>()->SetEnabled(false);
    AddBox(World(), nullptr, plug)->SetActive(false);

    const NavMeshSurface* surface = World().FindObjectOfType<NavMeshSurface>();
    ASSERT_NE(surface, nullptr);
    // Seven boxes of 12 triangles make 84, with none of the six plugs included.
    EXPECT_EQ(Navigation().GatherGeometry(*surface).TriangleCount(), TwoRoomBoxes().size() * kTrianglesPerBox);
    Navigation().Rebake();
    NavPath open;
    ASSERT_TRUE(Navigation().CalculatePath(kWest, kEast, open));
    EXPECT_EQ(open.status, NavPathStatus::Complete);

    // A static solid house box does count: the doorway closes.
    AddBox(World(), nullptr, plug);
    Navigation().Rebake();
    EXPECT_TRUE(Navigation().lastBake().baked);
    NavPath closed;
    // A partial path still returns true, so the status has to be checked to tell whether the
    // target is reached.
    ASSERT_TRUE(Navigation().CalculatePath(kWest, kEast, closed));
    EXPECT_EQ(closed.status, NavPathStatus::Partial);
}

TEST_F(NavigationSystemTest, ASecondLoadOfTheSameSceneSkipsTheBake) {
    Eng().SetSceneBuilder([this](const std::string&, Scene& scene) {
        // Builds into the scene passed in rather than World(), since the builder runs while that
        // scene is being loaded.
        BuildRooms(scene);
        scene.CreateGameObject("Walker")->AddComponent<NavMeshAgent>()->transform().SetPosition(kWest);
        return true;
    });
    for (const bool firstLoad : {true, false}) {
        SCOPED_TRACE(firstLoad ? "first load" : "second load");
        // Drops the messages of the previous round so that the counts below belong to this load
        // alone.
        log_.Clear();
        ASSERT_TRUE(Eng().LoadSceneNow("Rooms"));
        const NavBakeReport& report = Navigation().lastBake();
        EXPECT_TRUE(report.hasMesh);
        // Both rounds build identical geometry, so the second finds the file written by the first
        // and does not bake.
        EXPECT_EQ(report.baked, firstLoad);
        EXPECT_TRUE(std::filesystem::exists(report.cacheFile));
        EXPECT_EQ(log_.Count(firstLoad ? "mesh of scene 'Rooms' baked in " : "mesh of scene 'Rooms' loaded from the cache in "), 1);
        EXPECT_EQ(log_.CountLevel(LogLevel::Warning), 0) << "agents made during the load are placed after the bake";

        // The scene's agent became live before the mesh existed and stands on it now.
        NavMeshAgent* agent = World().FindObjectOfType<NavMeshAgent>();
        ASSERT_NE(agent, nullptr);
        EXPECT_TRUE(agent->isOnNavMesh());
        ASSERT_TRUE(agent->SetDestination(kEast));
        // The walk is 6 m, straight through the doorway, and must be finished within these four
        // seconds.
        RunFor(4.0f);
        EXPECT_LT(glm::distance(agent->transform().position(), kEast), 0.05f);
    }
}

TEST_F(NavigationSystemTest, WithoutASurfaceThereIsNoMeshAndAgentsWarnOnce) {
    // Same boxes as BuildRooms, but the parent gets no NavMeshSurface.
    GameObject* house = World().CreateGameObject("House");
    for (const SceneBox& box : TwoRoomBoxes()) AddBox(World(), house, box);
    Navigation().Rebake();
    EXPECT_FALSE(Navigation().HasMesh());
    NavPath path;
    EXPECT_FALSE(Navigation().CalculatePath(kWest, kEast, path));
    EXPECT_TRUE(path.corners.empty());

    NavMeshAgent& first = AddAgent(kWest, "First");
    NavMeshAgent& second = AddAgent(kEast, "Second");
    EXPECT_FALSE(first.isOnNavMesh());
    EXPECT_FALSE(second.isOnNavMesh());
    // Two agents are added but one message is expected, so the warning is not repeated per agent.
    EXPECT_EQ(log_.Count("has no NavMeshSurface"), 1);
    EXPECT_EQ(first.transform().position(), kWest) << "an agent off the mesh leaves its object alone";
}

}  // namespace
}  // namespace engine::testing
