#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A hiding spot's trigger zone. While the player is inside it shows the HUD's hide button and
// tells the game manager (on the object tagged "Manager") where the camera rig would hide. From
// level 7 on the button starts hidden; in level 6 it stays hidden until the hide tutorial has
// been played, though the hiding target is still set.
class PlayerCheck final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayerCheck>& type);

    engine::Handle<engine::GameObject> hideBtn;
    engine::Handle<engine::GameObject> hidePos;  // where the camera rig goes when hiding here
    engine::Handle<engine::GameObject> TutorialPanel;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // UI buttons: pause (time scale 0) and show TutorialPanel; resume (time scale 1) and hide it.
    void ShowTutorialPanel();
    void HideTutorialPanel();
    void HideTutorialExit();
};

}  // namespace game
