#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The air-conditioner giving way, each time it is activated: `AC` tilts 10 degrees further about
// x (its pitch lowered by 10).
class ACBreak final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<ACBreak>& type);

    engine::Handle<engine::GameObject> AC;

    void OnEnable() override;
};

}  // namespace game
