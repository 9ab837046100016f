#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// When it starts, its object's own active flag becomes that of `btn`.
class SetActive final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SetActive>& type);

    engine::Handle<engine::GameObject> btn;

    void Start() override;
};

}  // namespace game
