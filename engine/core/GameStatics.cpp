/*
 * Keeps reset callbacks in a list built on first use, so registering works even during static
 * initialisation, and runs them in registration order.
 */
#include "engine/core/GameStatics.h"

#include <vector>

namespace engine {
namespace {

std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

}  // namespace

void GameStatics::RegisterReset(std::function<void()> reset) { Resets().push_back(std::move(reset)); }

void GameStatics::ResetAll() {
    for (auto& reset : Resets()) reset();
}

}  // namespace engine
