#include "game/interaction/SwitchOnOff.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeBuilder.h"
#include "engine/graphics/MeshRenderer.h"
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
        if (!target) continue;
        // On a canvas the image is an Image; in the house it is the object's renderer.
        if (auto* image = target->GetComponent<engine::Image>()) {
            image->SetEnabled(!image->enabled());
        } else if (auto* renderer = target->GetComponent<engine::MeshRenderer>()) {
            renderer->SetEnabled(!renderer->enabled());
        }
    }
}

}  // namespace game
