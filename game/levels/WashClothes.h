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

// The washing machine, run when the player's camera rig (tag "PlayerCam") passes: the dirty
// laundry shows and the door and laundry animators start; at 0.5 s the laundry goes in and the
// door closes (its "Anim" 1); 1 s later the machine runs; 2 s later the door opens ("Anim" 0);
// 0.8 s later the clean laundry comes out (shown, animated) with its `place`, the door's animator
// stops and the dirty laundry stays hidden. An entry during a wash starts nothing more.
class WashClothes final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<WashClothes>& type);

    engine::Handle<engine::GameObject> DirtyCloth;
    engine::Handle<engine::GameObject> CleanCloth;
    engine::Handle<engine::GameObject> door;
    engine::Handle<engine::GameObject> Machine;
    engine::Handle<engine::GameObject> place;

    void OnTriggerEnter(engine::Collider& other) override;

    void LoadMachine();
    void RunMachine();
    void OpenDoor();
    void Unload();

private:
    bool washing_ = false;
};

}  // namespace game
