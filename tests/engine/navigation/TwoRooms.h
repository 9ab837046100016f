#pragma once

#include "engine/navigation/NavMeshInput.h"

namespace engine::testing {

// Two 6 x 6 m rooms side by side (x 0..6 and 6..12, z 0..6, floor top at y = 0) with 2.5 m
// walls 0.2 m thick. The partition at x = 6 has a 1.6 m doorway for z 2.2..3.8 unless sealed.
inline constexpr float kDoorMinZ = 2.2f;
inline constexpr float kDoorMaxZ = 3.8f;
inline constexpr float kPartitionX = 6.0f;

inline NavMeshInput TwoRooms(bool doorway = true) {
    NavMeshInput input;
    input.AddBox({6.0f, -0.1f, 3.0f}, {12.0f, 0.2f, 6.0f});
    input.AddBox({6.0f, 1.25f, 0.0f}, {12.2f, 2.5f, 0.2f});
    input.AddBox({6.0f, 1.25f, 6.0f}, {12.2f, 2.5f, 0.2f});
    input.AddBox({0.0f, 1.25f, 3.0f}, {0.2f, 2.5f, 6.0f});
    input.AddBox({12.0f, 1.25f, 3.0f}, {0.2f, 2.5f, 6.0f});
    if (doorway) {
        input.AddBox({kPartitionX, 1.25f, kDoorMinZ / 2.0f}, {0.2f, 2.5f, kDoorMinZ});
        input.AddBox({kPartitionX, 1.25f, (6.0f + kDoorMaxZ) / 2.0f}, {0.2f, 2.5f, 6.0f - kDoorMaxZ});
    } else {
        input.AddBox({kPartitionX, 1.25f, 3.0f}, {0.2f, 2.5f, 6.0f});
    }
    return input;
}

}  // namespace engine::testing
