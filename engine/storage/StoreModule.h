#pragma once

#include "engine/core/EngineModule.h"

namespace engine {

class KeyValueStore;

// Commits the saved-data store's held writes when the application pauses, loses focus or quits.
class StoreModule final : public EngineModule {
public:
    explicit StoreModule(KeyValueStore& store) : store_(store) {}

    [[nodiscard]] KeyValueStore& store() const { return store_; }
    void OnPause() override;
    void OnQuit() override;

private:
    KeyValueStore& store_;
};

}  // namespace engine
