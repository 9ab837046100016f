/*
 * Starts the hint tutorial when the player bumps into this object: it stops the player, logs the
 * start event and opens the panel through the hint manager.
 */
#include "game/ui/hud/tutorials/ShowTutorialHint.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/core/PreferenceManager.h"
#include "game/ui/hud/HintManager.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/core/TypeBuilder.h"
#include "engine/physics/Collider.h"

namespace game {

namespace {
// The hint tutorial panel's text.
constexpr const char* kHintTutorialText = "门是锁着的。。。\n\n使用提示按钮获取线索。。！！！";
}  // namespace

void ShowTutorialHint::Reflect(engine::TypeBuilder<ShowTutorialHint>& type) {
    type.Field("isHintTutorialShow", &ShowTutorialHint::isHintTutorialShow);
}

void ShowTutorialHint::OnCollisionEnter(engine::Collider& other) {
    if (!other.CompareTag(Constant::TAG::PLAYER)) return;
    // Either mark is enough to skip the tutorial. The stored value is only read here; the flag is
    // what stops repeated bumps against this object.
    if (PreferenceManager::getHintTutorialValue() != 0 || isHintTutorialShow) return;
    isHintTutorialShow = true;
    TutorialSupport::StopPlayer(*this);
    Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kHintTutorialStart));
    if (HintManager* hints = TutorialSupport::Hints(*this)) {
        // Set before the panel opens, so the hint index is already 0 when it shows.
        hints->hintIndex = 0;
        hints->ShowHintTutorial(kHintTutorialText);
    }
}

}  // namespace game
