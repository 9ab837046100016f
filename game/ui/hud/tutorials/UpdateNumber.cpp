/*
 * Steps one digit of a code panel per tap and mirrors it in a text. OnEnable only writes out the
 * current count, while OnTap changes it and then writes it.
 */
#include "game/ui/hud/tutorials/UpdateNumber.h"

#include "game/core/Constant.h"
#include "game/core/DesignEvents.h"
#include "game/ui/hud/tutorials/TutorialSupport.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Text.h"

#include <string>

namespace game {

namespace {
// A tap at 8 gives 9 and at 9 wraps to 0; a stray 12 or -3 also goes to 0.
constexpr int32_t kDigits = 10;
}

void UpdateNumber::Reflect(engine::TypeBuilder<UpdateNumber>& type) {
    type.Field("NumberText", &UpdateNumber::NumberText)
        .Field("count", &UpdateNumber::count)
        .Field("PassTutorial", &UpdateNumber::PassTutorial);
    type.Method("OnTap", &UpdateNumber::OnTap);
}

void UpdateNumber::OnEnable() { ShowCount(); }

void UpdateNumber::ShowCount() {
    if (engine::Text* text = NumberText.Get()) text->SetText(std::to_string(count));
}

void UpdateNumber::OnTap() {
    // Checked first, so a blocked tap leaves the count and the pointer alone and plays no sound.
    if (TutorialSupport::HintTutorialShown(*this)) return;
    // The pointer's own active flag marks the first tap: once it is hidden, later taps skip the
    // event.
    if (engine::GameObject* pointer = PassTutorial.Get(); pointer && pointer->activeSelf()) {
        Constant::LogDesignEvent(DesignEvents::LevelStep(Constant::CurrLevel, DesignEvents::kStartEnteringPassword));
        pointer->SetActive(false);
    }
    // A count set out of range in the scene still lands on a digit.
    count = count >= kDigits - 1 || count < 0 ? 0 : count + 1;
    ShowCount();
    if (auto* sound = gameObject()->GetComponent<engine::AudioSource>()) sound->Play();
}

}  // namespace game
