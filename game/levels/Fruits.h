#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A fruit of the throwing game. A tap on it, while the game is allowed (shouldShoot, set by the
// fruit cinematic), hides `hand` and has the scene's ThrowStoneToObject throw from startPoint at
// `target`; the shared turn count rises, and past 3 turns the level is won 1.5 s later. The two
// shared values start at false / 0 when the program starts and are never reset.
class Fruits final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Fruits>& type);

    static constexpr int kTurnsToWin = 3;
    static constexpr float kWinSeconds = 1.5f;

    static bool shouldShoot;
    static int Turns;

    engine::Handle<engine::GameObject> hand;
    engine::Handle<engine::GameObject> startPoint;
    engine::Handle<engine::GameObject> target;

    void OnMouseDown() override;
};

}  // namespace game
