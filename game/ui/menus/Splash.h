#pragma once

#include "engine/core/Component.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The splash scene's start: clears the whole saved store when deletePref is set (a debug
// switch, off in shipping builds), asks the publisher layer for the native icon advert, logs
// "Splash" and loads the menu.
class Splash final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Splash>& type);

    bool deletePref = false;

    void Start() override;
};

}  // namespace game
