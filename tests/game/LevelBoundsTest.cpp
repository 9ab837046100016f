/*
 * Checks two limits on where the player can go: doors locked according to the stored level, and a
 * barrier that stays until the enemy passes a trigger. The door test sets the episode and level
 * before attaching the area, which reads them as it joins the world. The barrier test moves a real
 * capsule against a real box, but calls the remover's contact hook directly.
 */
#include "game/player/LevelBoundedArea.h"
#include "game/player/RemoveBoundary.h"

#include "game/core/Constant.h"
#include "game/core/PreferenceManager.h"
#include "game/interaction/DoorManual.h"
#include "tests/game/LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/PhysicsSystem.h"

#include <memory>
#include <vector>

namespace {

using engine::GameObject;
using game::Constant;

class BoundsScene : public level_testing::LevelFixture {};

// In episode 1, levels 1 to 4 each lock the list of the same number, so level 3 locks only
// doorsGameObjects3. Level 5 and the episode 2 cases lock none.
TEST_F(BoundsScene, TheStoredLevelOfEpisodeOnePicksTheDoorsToLock) {
    struct Case {
        int episode;
        int level;
        int lockedList;  // 1-4, 0 for none
    };
    const Case cases[] = {{1, 1, 1}, {1, 2, 2}, {1, 3, 3}, {1, 4, 4}, {1, 5, 0}, {2, 3, 0}, {2, 1, 0}};
    for (const Case& c : cases) {
        Constant::CurrEP = c.episode;
        game::PreferenceManager::setCurrentLevel(c.level);
        // Kept detached until its four lists are filled. The checks follow Attach with no Step, so
        // the locking has to happen during Attach.
        GameObject* bounds = World().CreateDetached("LevelBoundedArea");
        auto* area = bounds->AddComponent<game::LevelBoundedArea>();
        std::vector<game::DoorManual*> doors;
        std::vector<engine::Handle<GameObject>>* lists[] = {&area->doorsGameObjects, &area->doorsGameObjects2,
                                                            &area->doorsGameObjects3, &area->doorsGameObjects4};
        for (auto* list : lists) {
            GameObject* door = World().CreateGameObject("Door");
            doors.push_back(door->AddComponent<game::DoorManual>());
            list->emplace_back(door);
        }
        World().Attach(*bounds);
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(doors[static_cast<std::size_t>(i)]->isClosedDoor, c.lockedList == i + 1)
                << "episode " << c.episode << " level " << c.level << " list " << i + 1;
    }
}

// A walled lane: the player's capsule walks along +z into the player-only barrier; the enemy's
// collider passes the remover's trigger.
TEST_F(BoundsScene, TheBarrierStopsThePlayerUntilTheEnemyPassesTheRemover) {
    Eng().AddModule(std::make_unique<engine::PhysicsSystem>());
    GameObject* barrier = World().CreateGameObject("Boundary");
    barrier->transform().SetPosition({0, 1, 5});
    // Centred on z 5 and 0.2 thick, the box has its near face at z 4.9, the limit used in the
    // checks below.
    barrier->AddComponent<engine::BoxCollider>()->size = {4, 2, 0.2f};
    GameObject* remover = World().CreateGameObject("BoundaryRemover");
    remover->AddComponent<engine::BoxCollider>()->isTrigger = true;
    auto* remove = remover->AddComponent<game::RemoveBoundary>();
    remove->Boundary = barrier;

    GameObject* player = World().CreateGameObject("Player");
    player->SetTag(Constant::TAG::PLAYER);
    auto* capsule = player->AddComponent<engine::CharacterController>();
    capsule->center = {0, 1, 0};
    GameObject* enemy = World().CreateGameObject("Neighbor");
    enemy->SetTag(Constant::TAG::ENEMY);
    auto* enemyBody = enemy->AddComponent<engine::BoxCollider>();
    Step();

    // Each second asked for is 60 moves of 3 * kFrame, so walk(3.0f) makes 180. The Step after
    // each move lets the world keep pace with the capsule.
    auto walk = [&](float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
            capsule->Move({0, 0, 3.0f * kFrame});
            Step();
        }
    };
    walk(3.0f);
    EXPECT_LT(player->transform().position().z, 4.9f);
    // The lower bound shows that the player really walked up to the barrier; standing still at z 0
    // would also satisfy the upper one.
    EXPECT_GT(player->transform().position().z, 4.0f);

    remove->OnTriggerEnter(*capsule);  // the player does not lift it
    walk(0.5f);
    EXPECT_TRUE(barrier->activeSelf());
    EXPECT_LT(player->transform().position().z, 4.9f);

    remove->OnTriggerEnter(*enemyBody);
    EXPECT_FALSE(barrier->activeSelf());
    walk(1.0f);
    // The far face is at z 5.1, so a position beyond 6 means the player has gone right through
    // where the barrier stood.
    EXPECT_GT(player->transform().position().z, 6.0f);
}

}  // namespace
