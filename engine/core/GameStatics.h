#pragma once

#include <functional>

namespace engine {

// Process-wide statics of the game (they survive scene loads). Each holder registers how to
// return to its start values; tests call ResetAll between cases.
class GameStatics {
public:
    static void RegisterReset(std::function<void()> reset);
    static void ResetAll();
};

}  // namespace engine
