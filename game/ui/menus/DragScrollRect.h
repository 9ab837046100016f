#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/PointerHandlers.h"

namespace engine {
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

class Paging;

// Turns swipes over the storyboard's scroll area into page steps: a release to the left of the
// press goes to the next page, to the right to the previous one, at the same x nowhere.
class DragScrollRect final : public engine::Component, public engine::DragHandler {
public:
    static void Reflect(engine::TypeBuilder<DragScrollRect>& type);

    engine::Handle<Paging> _paing;
    float startPoint = 0.0f;  // screen x
    float endPoint = 0.0f;

    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;
};

}  // namespace game
