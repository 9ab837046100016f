#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A scene marker for the wallet set piece; it has no behaviour of its own.
class StealWallet final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StealWallet>& type);
};

}  // namespace game
