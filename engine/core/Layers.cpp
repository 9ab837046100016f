/*
 * Translates layer names and numbers through one table whose positions are the layer numbers, and
 * builds bit masks from the name lookup.
 */
#include "engine/core/Layers.h"

#include <array>

namespace engine {
namespace {

constexpr std::array<std::string_view, Layers::kCount> kNames = {
    "Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI", "", "",
    "House", "Player", "Enemy", "", "", "", "", "",
    "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", ""};

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    if (name.empty()) return -1;
    for (int i = 0; i < kCount; ++i)
        if (kNames[i] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer >= kCount) return {};
    return std::string(kNames[layer]);
}

uint32_t Layers::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        // Unknown names give -1, which must not reach the shift. "Player" and "Enemy" set bits 9
        // and 10, so the mask is 0x600.
        if (layer >= 0) mask |= 1u << layer;
    }
    return mask;
}

}  // namespace engine
