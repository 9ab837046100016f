#pragma once

#include "game/interaction/ToolPlacerAsDoor.h"

namespace engine {
class AudioSource;
}

namespace game {

// The coffin in the crypt: placing its tool plays a cut-in instead of the base use. At once the
// instruction advances, the objective button and the item bar hide, the effects swap, the spell
// sound plays and the zone switches off; at 0.5 s the book rises and the player's camera makes
// way for the cut-in camera; the lid sounds at 4 s and swings open at 5 s (smoke 0.5 s later);
// at 8.5 s the cut-in's animator gets "End", and at 8.8 s the HUD and the player's camera come
// back and the cut-in's holder switches off.
class OpenCoffin final : public ToolPlacerAsDoor {
public:
    static void Reflect(engine::TypeBuilder<OpenCoffin>& type);

    engine::Handle<engine::GameObject> Cinematic;  // the cut-in (animator); its parent holds it
    engine::Handle<engine::GameObject> bookObj;
    engine::Handle<engine::GameObject> coffinParticleEffect;
    engine::Handle<engine::AudioSource> magicSpell;
    engine::Handle<engine::AudioSource> doorOpen;

    void OnToolPlaced() override;

    // The timeline's steps, invoked by name.
    void RaiseBook();
    void LidSound();
    void OpenLid();
    void ShowSmoke();
    void EndCutIn();
    void RestoreView();

private:
    void ShowHudItems(bool shown);
    void ShowPlayerCamera(bool shown);
};

}  // namespace game
