/*
 * Stateless helpers that find scene objects by tag and read Constant::CurrLevel at the moment of
 * the call. They take the calling component for its scene, its own object and its name in
 * warnings, and a missing object or component comes back as null for the caller to check.
 */
#include "game/levels/LevelScriptSupport.h"

#include "game/core/Constant.h"
#include "game/enemy/EnemyAnimationController.h"
#include "game/ui/hud/HintManager.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace game {

// In level 3 the text "Door" gives "Level3:Door".
std::string LevelScriptSupport::LevelEvent(std::string_view text) {
    return "Level" + std::to_string(Constant::CurrLevel) + ":" + std::string(text);
}

HintManager* LevelScriptSupport::Hints(const engine::Component& requester) {
    engine::GameObject* object = requester.scene().FindWithTag(Constant::TAG::HINT);
    // Unlike EnemyAnimation, a miss is silent here, so the caller gets no trace in the log.
    return object ? object->GetComponent<HintManager>() : nullptr;
}

EnemyAnimationController* LevelScriptSupport::EnemyAnimation(const engine::Component& requester) {
    engine::GameObject* enemy = requester.scene().FindWithTag(Constant::TAG::ENEMY);
    auto* animation = enemy ? enemy->GetComponent<EnemyAnimationController>() : nullptr;
    if (!animation) engine::Log::Warning(requester.Describe() + ": no enemy animation (object tagged Enemy)");
    return animation;
}

void LevelScriptSupport::SwitchOffInLevel(const engine::Component& requester, int level) {
    if (Constant::CurrLevel == level) requester.gameObject()->SetActive(false);
}

engine::GameObject* LevelScriptSupport::ShowFirstChildOfTagged(const engine::Component& requester, const char* tag) {
    engine::GameObject* holder = requester.scene().FindWithTag(tag);
    engine::GameObject* first = holder ? holder->GetChild(0) : nullptr;
    // One test covers both a missing holder and a null first child.
    if (!first) {
        engine::Log::Warning(requester.Describe() + ": no first child of an object tagged " + tag + " to show");
        return nullptr;
    }
    first->SetActive(true);
    return first;
}

}  // namespace game
