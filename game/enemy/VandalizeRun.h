#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// Raises runAnim (when it has listeners) the first time its object is active.
class VandalizeRun final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<VandalizeRun>& type);

    static engine::BasicCallBack runAnim;

    void Start() override;
};

}  // namespace game
