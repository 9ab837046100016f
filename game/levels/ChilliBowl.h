#pragma once

#include "game/enemy/EnemyInteraction.h"

#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

// The chilli bowl the enemy is sent to. At his first arrival only: the secondary camera (tagged
// "SecondaryCamera") is resized, the bowl's collider goes off and the reaction runs: 3 s, the cup
// goes; 2 s, it comes back with `dialogue`; 4 s, the bowl's waypoint plays Run with no wait, the
// time scale rises by 2, the enemy runs, and the level is won 15 s later ("Finish"). Reaction
// (bound to a scene control) starts the same reaction 20 s later.
class ChilliBowl final : public EnemyInteraction {
public:
    static void Reflect(engine::TypeBuilder<ChilliBowl>& type);

    static constexpr float kCupGoneSeconds = 3.0f;
    static constexpr float kCupBackSeconds = 2.0f;
    static constexpr float kRunSeconds = 4.0f;
    static constexpr float kTimeScaleRise = 2.0f;
    static constexpr float kWinSeconds = 15.0f;
    static constexpr float kLateReactionSeconds = 20.0f;

    engine::Handle<engine::GameObject> Cup;
    engine::Handle<engine::AudioSource> dialogue;
    bool once = true;

    void OnInteraction() override;

    void Reaction();
    void StartReaction();
    void Finish();

private:
    engine::Task React();
};

}  // namespace game
