#pragma once

#include "engine/model/ModelAsset.h"

#include <string>
#include <vector>

namespace engine {

class ModelCache;

// The credits of the models a cache holds: every model whose licence asks for credit (CC-BY),
// once each, in catalog and title order; the public-domain ones apart.
struct ModelCredits {
    std::vector<ModelCredit> attributed;
    std::vector<ModelCredit> publicDomain;

    [[nodiscard]] static ModelCredits Of(const ModelCache& cache);

    // CREDITS.md: a line per credited model ("Title" by creator, catalog, licence).
    [[nodiscard]] std::string Markdown() const;
    // The same list as JSON for the game's Credits panel:
    // {"models": [{"title", "creator", "catalog", "license"}...], "publicDomain": [...]}
    [[nodiscard]] std::string Json() const;
    // "Fridge — Scopia — CC BY 3.0": one short line of the panel.
    [[nodiscard]] static std::string Line(const ModelCredit& credit);
};

}  // namespace engine
