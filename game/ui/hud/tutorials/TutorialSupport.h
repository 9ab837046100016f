#pragma once

#include "engine/core/Handle.h"

#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class HintManager;
class PlayerController;

// Small steps shared by the tutorial pieces.
class TutorialSupport {
public:
    TutorialSupport() = delete;

    // The controller on the object tagged "Player"; null when there is none.
    [[nodiscard]] static PlayerController* Player(const engine::Component& requester);
    // The hint manager on the object tagged "Hint"; null when there is none.
    [[nodiscard]] static HintManager* Hints(const engine::Component& requester);
    // UpdateInstruction() of the hint manager, when there is one.
    static void AdvanceInstruction(const engine::Component& requester);
    // The step pair of a tutorial chain: "Level" L + ENDING, then "Level" L + BEGINNING.
    static void SendStepPair(std::string_view ending, std::string_view beginning);
    // Stops the player's movement and both look speeds (nothing without a player).
    static void StopPlayer(const engine::Component& requester);
    // The player's stored speeds written back (nothing without a player).
    static void RestorePlayer(const engine::Component& requester);
    // Switches off the first collider on the requester's object.
    static void DisableOwnCollider(const engine::Component& requester);
    static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
    // The hint tutorial panel of the hint manager is on screen.
    [[nodiscard]] static bool HintTutorialShown(const engine::Component& requester);
};

}  // namespace game
