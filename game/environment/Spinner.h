#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}

namespace game {

// The loading spinner: from when it starts it turns -10 full turns about z every 10 s, linear, for ever.
class Spinner final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Spinner>& type);

    void Start() override;
};

}  // namespace game
