#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Collider;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// Outdoor <-> indoor ambience at a door's inner side: a "Player" collider entering hides the
// exterior sound's object and shows the interior sound's; leaving does the reverse.
class EnvironmentSoundChange final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<EnvironmentSoundChange>& type);

    engine::Handle<engine::AudioSource> exteriorSound;
    engine::Handle<engine::AudioSource> interiorSound;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void SetIndoors(bool indoors);
};

}  // namespace game
