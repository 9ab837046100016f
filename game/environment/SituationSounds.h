#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>
#include <string_view>

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// The enemy's voice lines for its animation events: each operation puts its clip (a clip name)
// on mAudioSource and plays it.
class SituationSounds final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<SituationSounds>& type);

    engine::Handle<engine::AudioSource> mAudioSource;
    std::string pinReaction;
    std::string shoutBeforeLeave;
    std::string shoutInFear;
    std::string snoring;
    std::string missTScreem;
    std::string animalTrap;
    std::string animalTrapAfter;
    std::string mouseTrap;
    std::string mouseTrapAfter;

    void PinReaction();
    void ShoutBeforeLeave();
    void ShoutInFear();
    void Snoring();
    void MissTScreem();
    void AnimalTrap();
    void AnimalTrapAfter();
    void MouseTrap();
    void MouseTrapAfter();

private:
    void Say(std::string_view clip);
};

}  // namespace game
