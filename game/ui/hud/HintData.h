#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// One hint record of a level (a component on an object of the level template): the text the
// instruction bar shows when the hint is given and, optionally, where the direction guide leads.
class HintData final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HintData>& type);

    std::string Hint;
    bool IsRedirectionRequired = false;
    // The guide's destination; its object is a visible marker shown while the hint is followed.
    engine::Handle<engine::GameObject> RedirectPosition;

    // Starts the direction guide of the player (object tagged "Player") toward RedirectPosition;
    // nothing without a player or its PlayerController.
    void StartRedirection();
};

}  // namespace game
