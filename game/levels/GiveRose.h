#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The butler taking the flower, each time it is enabled: `Rose` shows, the object's
// Animation_Controller plays Take_Flower, and thankYouVoice plays 1.5 s later ("ThankYou").
class GiveRose final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<GiveRose>& type);

    static constexpr float kThanksSeconds = 1.5f;

    engine::Handle<engine::GameObject> Rose;
    engine::Handle<engine::AudioSource> thankYouVoice;

    void OnEnable() override;

    void ThankYou();
};

}  // namespace game
