#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <cstdint>

namespace engine {
class GameObject;
class Text;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// One digit wheel of a code panel: each tap turns `count` on by one (0 after 9), shows it in
// NumberText and plays the wheel's own sound. Taps are ignored while the hint tutorial panel
// shows; the first tap hides the typing pointer (PassTutorial) with its design event.
class UpdateNumber final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<UpdateNumber>& type);

    engine::Handle<engine::Text> NumberText;
    int32_t count = 0;  // the digit 0-9
    engine::Handle<engine::GameObject> PassTutorial;

    // Shows the digit whenever the wheel shows.
    void OnEnable() override;
    // The wheel's button.
    void OnTap();

private:
    void ShowCount();
};

}  // namespace game
