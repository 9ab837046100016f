#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The look of a level button, set each time it is shown from the stored "LevelLocked" L: a
// level below L is open (no badge, no marker), level L is the current one (its marker shows), a
// level above L is locked (its lock badge shows).
class LevelScreen final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<LevelScreen>& type);

    int index = 0;
    engine::Handle<engine::GameObject> LockedObj;
    engine::Handle<engine::GameObject> currentObj;

    void OnEnable() override;
};

}  // namespace game
