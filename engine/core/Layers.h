#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 named layers. Built in: 0 "Default", 1 "TransparentFX", 2 "Ignore Raycast", 4 "Water",
// 5 "UI"; the game's: 8 "House", 9 "Player", 10 "Enemy".
class Layers {
public:
    static constexpr int kCount = 32;
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
    // Every layer except "Ignore Raycast".
    static constexpr uint32_t kDefaultRaycastMask = kAllLayers & ~(1u << kIgnoreRaycast);

    // -1 for an unknown name.
    [[nodiscard]] static int NameToLayer(std::string_view name);
    // Empty text for an unnamed layer.
    [[nodiscard]] static std::string LayerToName(int layer);
    // Bit mask of the named layers; unknown names are skipped.
    [[nodiscard]] static uint32_t GetMask(std::initializer_list<std::string_view> names);
};

}  // namespace engine
