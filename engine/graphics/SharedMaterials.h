#pragma once

#include "engine/core/Color.h"
#include "engine/core/EngineModule.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class MeshRenderer;

// Colours of the shared material assets, by the name renderers give in `sharedMaterial`.
// A renderer naming an entry draws in the entry's colour instead of its own, so one SetColor
// changes every renderer using that material at once, including renderers created later.
// A name with no entry yet draws each renderer's own colour. Entries are process-wide asset
// state: they outlive scene loads, as edits of a material asset do.
// Find it with engine.GetModule<SharedMaterials>().
class SharedMaterials final : public EngineModule {
public:
    void SetColor(std::string_view name, const Color& color);
    [[nodiscard]] std::optional<Color> GetColor(std::string_view name) const;
    // Drops every entry: each renderer draws its own colour again.
    void Clear() { colors_.clear(); }

    // The colour `renderer` draws with.
    [[nodiscard]] Color ColorFor(const MeshRenderer& renderer) const;

private:
    std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace engine
