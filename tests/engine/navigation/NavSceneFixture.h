/*
 * Sets up an engine with physics and navigation for scene tests and builds the two rooms out of
 * game objects with box colliders. SetUp registers the component types, adds both modules and
 * points the navigation system at an empty cache folder. A test then calls BuildRooms, adds agents
 * or extra boxes, and drives baking through Navigation() or a scene load.
 */
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Layers.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/navigation/NavMeshAgent.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/navigation/NavigationRegistration.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsRegistration.h"
#include "engine/physics/PhysicsSystem.h"
#include "tests/engine/navigation/TwoRooms.h"
#include "tests/support/EngineFixture.h"

#include <unistd.h>

#include <filesystem>
#include <string>

namespace engine::testing {

struct SceneBox {
    glm::vec3 centre;
    glm::vec3 size;
};

// The boxes of TwoRooms(): a floor, four outer walls and the partition with its doorway.
inline std::vector<SceneBox> TwoRoomBoxes() {
    // Must agree with TwoRooms() number for number. The partition pieces are centred at z = 1.1
    // and 4.9 and are 2.2 long, so they cover 0 to 2.2 and 3.8 to 6 and leave the 1.6 doorway.
    return {
        {{6.0f, -0.1f, 3.0f}, {12.0f, 0.2f, 6.0f}},
        {{6.0f, 1.25f, 0.0f}, {12.2f, 2.5f, 0.2f}},
        {{6.0f, 1.25f, 6.0f}, {12.2f, 2.5f, 0.2f}},
        {{0.0f, 1.25f, 3.0f}, {0.2f, 2.5f, 6.0f}},
        {{12.0f, 1.25f, 3.0f}, {0.2f, 2.5f, 6.0f}},
        {{kPartitionX, 1.25f, kDoorMinZ / 2.0f}, {0.2f, 2.5f, kDoorMinZ}},
        {{kPartitionX, 1.25f, (6.0f + kDoorMaxZ) / 2.0f}, {0.2f, 2.5f, 6.0f - kDoorMaxZ}},
    };
}

// An engine with physics and navigation, a cache folder of its own, and helpers that build the
// two rooms out of BoxColliders on the "House" layer.
class NavSceneFixture : public testing_support::EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterPhysicsTypes(TypeRegistry::Instance());
        RegisterNavigationTypes(TypeRegistry::Instance());
        Eng().AddModule(std::make_unique<PhysicsSystem>());
        navigation_ = &Eng().AddModule(std::make_unique<NavigationSystem>());
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // Suite, test name and process id together keep test processes that run side by side out
        // of each other's cache.
        cacheDir_ = std::filesystem::temp_directory_path() /
                    ("hh-navc-" + std::string(test->test_suite_name()) + "-" + test->name() + "-" +
                     std::to_string(::getpid()));
        // A leftover cache file would let a first load skip the bake that tests expect to see.
        std::filesystem::remove_all(cacheDir_);
        navigation_->SetCacheDirectory(cacheDir_.string());
    }
    void TearDown() override {
        EngineFixture::TearDown();
        // Removed last, after the base class has finished its own teardown.
        std::filesystem::remove_all(cacheDir_);
    }

    NavigationSystem& Navigation() { return *navigation_; }

    GameObject* AddBox(Scene& scene, GameObject* parent, const SceneBox& box, const char* layer = "House") {
        GameObject* object = scene.CreateGameObject("Box", parent);
        object->SetLayer(Layers::NameToLayer(layer));
        object->transform().SetPosition(box.centre);
        object->AddComponent<BoxCollider>()->size = box.size;
        return object;
    }

    // The rooms and a surface, in SCENE (the live one unless a scene builder passes its own).
    void BuildRooms(Scene& scene) {
        GameObject* house = scene.CreateGameObject("House");
        // The surface sits on the parent of the boxes. Leaving it out, as one test does by adding
        // the boxes itself, gives a scene without a mesh.
        house->AddComponent<NavMeshSurface>();
        for (const SceneBox& box : TwoRoomBoxes()) AddBox(scene, house, box);
    }

    NavMeshAgent& AddAgent(const glm::vec3& position, const char* name = "Agent") {
        GameObject* object = World().CreateGameObject(name);
        // Placed before the component is added, so the agent starts out at its position.
        object->transform().SetPosition(position);
        return *object->AddComponent<NavMeshAgent>();
    }

private:
    // Not owned: the engine holds the module, and this pointer is set in SetUp.
    NavigationSystem* navigation_ = nullptr;
    std::filesystem::path cacheDir_;
};

}  // namespace engine::testing
