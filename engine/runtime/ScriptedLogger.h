#pragma once

#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

#include <string>
#include <vector>

namespace engine {

// A scene-authored logger for demos and content tests: logs a line on start, another after a
// delay through a delayed call, and a list of lines from a timed sequence with waits between.
class ScriptedLogger final : public Component {
public:
    std::string onStart;
    std::string delayed;
    float delay = 1.0f;
    std::vector<std::string> sequence;
    float interval = 0.5f;
    bool waitForEndOfFrame = false;

    static void Reflect(TypeBuilder<ScriptedLogger>& type);

    void Start() override;
    void LogDelayed();

private:
    Task RunSequence();
};

}  // namespace engine
