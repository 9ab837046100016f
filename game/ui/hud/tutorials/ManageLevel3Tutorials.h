#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class ReachKeyRoom;
class ToolPlacer;

// The third level's tutorials, which depend on the stored marks: the hint tutorial zone
// (showHintTutorialObj) is offered only after the level was failed at least once while the key
// room is unreached and no guide arrow is up; reaching the key room offers the inventory
// tutorial, which, after the next hint given, makes the ladder spot show its placing tutorial.
class ManageLevel3Tutorials final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ManageLevel3Tutorials>& type);

    engine::Handle<ReachKeyRoom> reachKeyRoomManager;
    engine::Handle<engine::GameObject> showHintTutorialObj;
    engine::Handle<ToolPlacer> ladderPacerTutorial;

    void OnEnable() override;
    void OnDestroy() override;

    // Switches the key-room trigger on, points the hint button at the key room when no guide
    // arrow is up, and shows the hint tutorial zone after a fail (see the class note). Also
    // called by the HUD after a revive.
    void Manage();
    // The key room was reached: shows the hint tutorial zone, points the hint button at the
    // inventory record (1) and waits for the next hint given.
    void ShowHintForInventory();
    // After that hint: the ladder spot's box doubles in x and z and it shows its tutorial.
    void ShowInventoryTutorial();

private:
    [[nodiscard]] bool GuideArrowShown() const;
};

}  // namespace game
