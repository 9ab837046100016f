/*
 * Lays out a group's children in a row or column. One pass measures the children and gathers all
 * inputs into a signature; if that equals the stored one and nothing set dirty_, the pass ends
 * there. Otherwise the children are placed along a cursor on the main axis and aligned one by one
 * on the other.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <cmath>

namespace engine {

void LayoutGroup::LayoutIfNeeded() {
    RectTransform* own = gameObject()->GetComponent<RectTransform>();
    if (!own) return;
    const Rect rect = own->Frame().rect;

    struct Placed {
        RectTransform* rt;
        glm::vec2 size;   // before its scale
        glm::vec2 extent; // after it
    };
    std::vector<Placed> placed;
    // Any new setting that affects placement must be added here, or changing it will not trigger a
    // layout. Child positions are not part of it, so moving a child by hand does not either.
    std::vector<double> signature{rect.width, rect.height, padding.x, padding.y, padding.z, padding.w, spacing,
                                  static_cast<double>(childAlignment), vertical_ ? 1.0 : 0.0,
                                  reverseArrangement ? 1.0 : 0.0};
    for (GameObject* child : gameObject()->children()) {
        if (!child->activeSelf()) continue;
        RectTransform* rt = child->GetComponent<RectTransform>();
        if (!rt) continue;
        const glm::vec2 size = rt->size();
        const glm::vec3 scale = child->transform().localScale();
        // A mirrored child (negative scale) still takes up positive room.
        const glm::vec2 extent(size.x * std::abs(scale.x), size.y * std::abs(scale.y));
        placed.push_back({rt, size, extent});
        signature.insert(signature.end(), {static_cast<double>(child->Id().index), static_cast<double>(child->Id().generation),
                                           size.x, size.y, scale.x, scale.y, rt->pivot().x, rt->pivot().y});
    }
    if (!dirty_ && signature == signature_) return;
    if (reverseArrangement) std::reverse(placed.begin(), placed.end());
    dirty_ = false;
    signature_ = std::move(signature);

    const float availableW = rect.width - padding.x - padding.y;
    const float availableH = rect.height - padding.z - padding.w;
    float total = 0.0f;
    for (const Placed& p : placed) total += vertical_ ? p.extent.y : p.extent.x;
    // Gaps lie only between children: three with spacing 10 add 20. The empty check keeps the
    // unsigned size() - 1 from wrapping round.
    if (!placed.empty()) total += spacing * static_cast<float>(placed.size() - 1);
    // The free space is shared out by these fractions: with 100 available, 60 used and a middle
    // alignment, the cursor starts 20 past the padding. Children that need too much room make the
    // difference negative and stick out.
    const float hFraction = HorizontalFraction(childAlignment);
    const float fromTopFraction = 1.0f - VerticalFraction(childAlignment);

    // Main-axis cursor: from the left edge (horizontal) or down from the top edge (vertical).
    float cursor = vertical_ ? padding.z + (availableH - total) * fromTopFraction : padding.x + (availableW - total) * hFraction;
    for (const Placed& p : placed) {
        float left = 0.0f;
        float top = 0.0f;
        if (vertical_) {
            top = cursor;
            left = padding.x + (availableW - p.extent.x) * hFraction;
            cursor += p.extent.y + spacing;
        } else {
            left = cursor;
            top = padding.z + (availableH - p.extent.y) * fromTopFraction;
            cursor += p.extent.x + spacing;
        }
        const glm::vec2 pivot = p.rt->pivot();
        p.rt->SetAnchors(glm::vec2(0.0f, 1.0f), glm::vec2(0.0f, 1.0f));
        p.rt->SetSizeDelta(p.size);
        // The position is that of the pivot, with y up from the top-left corner, hence the minus
        // sign and 1 - pivot.y. A 100x40 child at left 10, top 20 with a centred pivot lands at
        // (60, -40).
        p.rt->SetAnchoredPosition(glm::vec2(left + pivot.x * p.extent.x, -(top + (1.0f - pivot.y) * p.extent.y)));
    }
}

}  // namespace engine
