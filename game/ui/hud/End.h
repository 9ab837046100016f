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

// A level's win trigger: when a collider tagged "Player" enters it, relatedEffects (if set) is
// hidden and levelCompleteTime seconds later the HUD (object tagged "HUD") shows the level win.
// It may fire again; the HUD lets only the first win of a level count.
class End final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<End>& type);

    engine::Handle<engine::GameObject> relatedEffects;
    float levelCompleteTime = 2.0f;

    void OnTriggerEnter(engine::Collider& other) override;
    // The delayed step (invoked by name "ShowLevelWin"): the HUD's level win.
    void ShowLevelWin();
};

}  // namespace game
