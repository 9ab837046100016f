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

class WayPoint;

// A noisy thing the player can bump (the dog's bark): every solid collision with an object
// tagged "Player" plays audioSource and counts on a counter shared by every PlayAudio; the second
// bump sends the enemy running to pos (Distract with Run at agent speed 2), switches pos's box
// collider on (its arrival resumes the patrol) and resets the counter. The counter lives for the
// whole run of the program.
class PlayAudio final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<PlayAudio>& type);

    static int count;

    engine::Handle<engine::AudioSource> audioSource;
    engine::Handle<WayPoint> pos;

    void OnCollisionEnter(engine::Collider& other) override;
};

}  // namespace game
