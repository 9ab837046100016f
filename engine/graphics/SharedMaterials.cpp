/*
 * Resolves shared material names to colours at the moment of asking; nothing is copied into the
 * renderers, so a changed entry takes effect at the next ColorFor call.
 */
#include "engine/graphics/SharedMaterials.h"

#include "engine/core/Log.h"
#include "engine/graphics/MeshRenderer.h"

namespace engine {

void SharedMaterials::SetColor(std::string_view name, const Color& color) {
    // An empty `sharedMaterial` means "no shared material", so an entry under "" would never show.
    if (name.empty()) {
        Log::Warning("shared materials: SetColor was given an empty material name; nothing changes");
        return;
    }
    // The map compares with std::less<>, so find takes the string_view directly and a std::string
    // key is built only for a new entry.
    auto it = colors_.find(name);
    if (it == colors_.end()) {
        colors_.emplace(std::string(name), color);
        return;
    }
    it->second = color;
}

std::optional<Color> SharedMaterials::GetColor(std::string_view name) const {
    auto it = colors_.find(name);
    if (it == colors_.end()) {
        return std::nullopt;
    }
    return it->second;
}

Color SharedMaterials::ColorFor(const MeshRenderer& renderer) const {
    if (renderer.sharedMaterial.empty()) {
        return renderer.color;
    }
    auto it = colors_.find(renderer.sharedMaterial);
    return it == colors_.end() ? renderer.color : it->second;
}

}  // namespace engine
