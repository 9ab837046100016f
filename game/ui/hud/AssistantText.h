#pragma once

#include <string>
#include <vector>

namespace game {

// The level objectives typed by the objective popup. A static holder: no instances. Only the
// first episode has texts; its table serves every episode.
class AssistantText {
public:
    AssistantText() = delete;

    static const std::vector<std::string> InstructionEp1;  // entry n-1: the objective of level n
    static const std::vector<std::string> InstructionEp2;  // empty
    static const std::vector<std::string> InstructionEp3;  // empty

    // Entry LEVEL-1 of InstructionEp1; the empty text outside levels 1 to 16.
    [[nodiscard]] static const std::string& Objective(int level);
};

}  // namespace game
