/*
 * Turns a finished drag into one page step by comparing its press and release x.
 */
#include "game/ui/menus/DragScrollRect.h"

#include "game/ui/menus/Paging.h"

#include "engine/core/TypeBuilder.h"

namespace game {

void DragScrollRect::Reflect(engine::TypeBuilder<DragScrollRect>& type) {
    type.Field("_paing", &DragScrollRect::_paing)
        .Field("startPoint", &DragScrollRect::startPoint)
        .Field("endPoint", &DragScrollRect::endPoint);
}

// Taken from the press, so movement before the drag began counts too.
void DragScrollRect::OnBeginDrag(const engine::PointerEventData& event) { startPoint = event.pressPosition.x; }

void DragScrollRect::OnEndDrag(const engine::PointerEventData& event) {
    endPoint = event.position.x;
    Paging* pager = _paing.Get();
    if (!pager) return;
    // There is no minimum distance: 400 to 401 goes back a page, 401 to 400 goes forward.
    if (endPoint > startPoint) pager->JumpToPreviousPage();
    else if (endPoint < startPoint) pager->JumpToNextPage();
}

}  // namespace game
