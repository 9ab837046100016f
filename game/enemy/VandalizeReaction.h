#pragma once

#include "game/enemy/EnemyInteraction.h"

#include "engine/core/Handle.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class HUD;

// An enemy reaction that wins the level: the first arrival plays the angry shout and the dialogue
// 1 s later, disables the player's controls on level 2, fits the secondary camera (object tagged
// "SecondaryCamera") and enables this object's AngryAnimation; every arrival schedules the level
// win Anim_time seconds later.
class VandalizeReaction final : public EnemyInteraction {
public:
    static void Reflect(engine::TypeBuilder<VandalizeReaction>& type);

    static constexpr float kDialogueSeconds = 1.0f;
    static constexpr int kControlsOffLevel = 2;

    engine::Handle<HUD> mHud;  // found by tag "HUD" at start
    engine::Handle<engine::AudioSource> vandalizeReact;
    engine::Handle<engine::AudioSource> dialogue;
    bool once = false;
    float Anim_time = 8.0f;

    void Start() override;
    void OnInteraction() override;

    // Delayed steps (invoked by name).
    void DialogueCall();
    void LevelComplete();
};

}  // namespace game
