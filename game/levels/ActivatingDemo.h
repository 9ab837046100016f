#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A tip card that hands over to the next: `time` seconds after it starts ("ShowNext") nextObj is
// shown and the object switches itself off.
class ActivatingDemo final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ActivatingDemo>& type);

    engine::Handle<engine::GameObject> nextObj;
    float time = 5.0f;

    void Start() override;

    void ShowNext();
};

}  // namespace game
