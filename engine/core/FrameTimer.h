#pragma once

#include <cstdint>

namespace engine {

class EngineModule;

// Told how long each part of a frame took, for benchmarks that split the frame cost by system.
// The engine times nothing unless one is set (Engine::SetFrameTimer).
class FrameTimer {
public:
    virtual ~FrameTimer() = default;
    // One module's hook in one phase; `module` is null for the scene's own passes (queued
    // starts, fixed updates, updates, delayed calls and waits, late updates, destructions, GUI).
    virtual void Add(const EngineModule* module, std::int64_t nanoseconds) = 0;
};

}  // namespace engine
