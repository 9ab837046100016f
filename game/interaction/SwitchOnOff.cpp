#include "game/interaction/SwitchOnOff.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/ui/Image.h"

namespace game {

void SwitchOnOff::Reflect(engine::TypeBuilder<SwitchOnOff>& type) {
    type.Field("speed", &SwitchOnOff::speed).Field("obj", &SwitchOnOff::obj);
}

void SwitchOnOff::Start() { StartCoroutine(Flip()); }

engine::Task SwitchOnOff::Flip() {
    while (true) {
        co_await engine::WaitSeconds(speed);
        engine::GameObject* target = obj.Get();
        if (auto* image = target ? target->GetComponent<engine::Image>() : nullptr) image->SetEnabled(!image->enabled());
    }
}

}  // namespace game
