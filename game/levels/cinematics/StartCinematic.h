#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
class Collider;
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;

// A cinematic played when the player walks into its trigger. When it starts the shared
// sound-once flag is cleared and its camera hidden. On the player's entry the cinematic is shown
// and the HUD's objective button and item bar hidden; at 0.9 s the camera comes on ("EnableCam",
// hiding disableObj if set); cinematicStartTime seconds after that ("EndCinematic") its own object
// and the cinematic go off, the player moves to playerChangedPos if set, and with
// shouldLevelComplete the level is won (without it the HUD stays hidden). At 4 s after the entry
// ("ChangeDonkey") a donkeyMesh, if set, takes zonkeyMaterial, and donkeySound plays the first
// time for all instances. An entry while a run is under way starts nothing more.
class StartCinematic final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<StartCinematic>& type);

    static constexpr float kCameraSeconds = 0.9f;
    static constexpr float kDonkeySeconds = 4.0f;

    static bool isPlayed;

    engine::Handle<engine::GameObject> cam;
    engine::Handle<engine::GameObject> cinematic;
    engine::Handle<engine::GameObject> disableObj;        // optional
    engine::Handle<engine::GameObject> playerChangedPos;  // optional
    bool shouldLevelComplete = true;
    float cinematicStartTime = 4.0f;
    engine::Handle<engine::GameObject> donkeyMesh;  // optional: its renderer takes zonkeyMaterial
    engine::Handle<engine::AudioSource> donkeySound;
    engine::Color zonkeyMaterial = engine::Color::White();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

    void EnableCam();
    void EndCinematic();
    void ChangeDonkey();

private:
    engine::Handle<HUD> hud_;
    bool running_ = false;
};

}  // namespace game
