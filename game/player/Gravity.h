#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Collider;
class GameObject;
class Rigidbody;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;

// The falling-chandelier trap: when an object named "Neighbor" enters its trigger while `cat` is
// shown, `point` is hidden, the chandelier (the body of the object tagged "Chandler") falls and
// the level is won 3 s later ("ShowLevelWin").
class Gravity final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Gravity>& type);

    engine::Handle<engine::GameObject> cat;
    engine::Handle<engine::GameObject> point;
    engine::Handle<engine::Rigidbody> chandler;  // found when created
    engine::Handle<HUD> mhud;                    // found when created

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ShowLevelWin();
};

}  // namespace game
