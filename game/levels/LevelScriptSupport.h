#pragma once

#include <string>
#include <string_view>

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

class EnemyAnimationController;
class HintManager;

// Small steps shared by the level trigger scripts.
class LevelScriptSupport {
public:
    LevelScriptSupport() = delete;

    // "Level" + the current level + ":" + TEXT, as the level scripts send their design events.
    [[nodiscard]] static std::string LevelEvent(std::string_view text);
    // The hint manager on the object tagged "Hint"; null when there is none.
    [[nodiscard]] static HintManager* Hints(const engine::Component& requester);
    // The animation controller of the object tagged "Enemy"; null (with a warning naming
    // REQUESTER) when there is none.
    [[nodiscard]] static EnemyAnimationController* EnemyAnimation(const engine::Component& requester);
    // Switches the requester's object off when the current level is LEVEL.
    static void SwitchOffInLevel(const engine::Component& requester, int level);
    // Switches on the first child of the object tagged TAG; returns it (null when missing).
    static engine::GameObject* ShowFirstChildOfTagged(const engine::Component& requester, const char* tag);
};

}  // namespace game
