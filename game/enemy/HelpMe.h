#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Task.h"

namespace engine {
class AudioSource;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

// A voice calling for help: from the first time its object is active, every 25 s (the first
// after 25 s) helpMe plays while isEnable is set.
class HelpMe final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<HelpMe>& type);

    static constexpr float kIntervalSeconds = 25.0f;

    engine::Handle<engine::AudioSource> helpMe;
    bool isEnable = false;

    void Start() override;

private:
    engine::Task CallForHelp();
};

}  // namespace game
