#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A cup that pours, each time it is activated: the drip `Particle` goes, the cup tips 60 degrees
// further about its x axis over 0.7 s, the poured `Sauce` shows at 0.5 s ("ShowSauce") and 1.5 s
// after that ("EndPour") the sauce goes and the object switches itself off.
class PourCup final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PourCup>& type);

    static constexpr float kTipDegrees = 60.0f;
    static constexpr float kTipSeconds = 0.7f;
    static constexpr float kSauceSeconds = 0.5f;
    static constexpr float kEndSeconds = 1.5f;

    engine::Handle<engine::GameObject> Particle;
    engine::Handle<engine::GameObject> Sauce;

    void OnEnable() override;

    void ShowSauce();
    void EndPour();
};

}  // namespace game
