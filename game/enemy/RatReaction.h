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

// An enemy reaction: 0.8 s after the enemy arrives, the first time only, the scream plays and the
// dialogue 1.1 s after it; every arrival schedules the level win 5 s later.
class RatReaction final : public EnemyInteraction {
public:
    static void Reflect(engine::TypeBuilder<RatReaction>& type);

    static constexpr float kReactSeconds = 0.8f;
    static constexpr float kDialogueSeconds = 1.1f;
    static constexpr float kWinSeconds = 5.0f;

    engine::Handle<HUD> mHud;  // found by tag "HUD" at start
    engine::Handle<engine::AudioSource> vandalizeReact;
    engine::Handle<engine::AudioSource> dialogue;

    void Start() override;
    void OnInteraction() override;

    // Delayed steps (invoked by name).
    void ChangeAnimation();
    void DialogueCall();
    void LevelComplete();

private:
    bool once = false;
};

}  // namespace game
