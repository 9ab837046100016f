#pragma once

#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Component;
class GameObject;
}  // namespace engine

namespace game {

class HUD;
class WayPointMovement;

// Small steps shared by the distractions and the enemy's reaction set pieces.
class ReactionSupport {
public:
    ReactionSupport() = delete;

    // The patrol of the object tagged "Enemy"; null (with a warning naming `requester`) when
    // there is none.
    [[nodiscard]] static WayPointMovement* EnemyPatrol(const engine::Component& requester);
    // The HUD on the object tagged "HUD"; null (with a warning naming `requester`) when none.
    [[nodiscard]] static HUD* Hud(const engine::Component& requester);
    // Plays or stops the source; an empty handle is skipped.
    static void Play(const engine::Handle<engine::AudioSource>& source);
    static void Stop(const engine::Handle<engine::AudioSource>& source);
    // Shows or hides the object; an empty handle is skipped.
    static void SetShown(const engine::Handle<engine::GameObject>& object, bool shown);
};

}  // namespace game
