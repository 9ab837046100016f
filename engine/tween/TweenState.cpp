/*
 * Reduces the specific tween operations to broader kinds, so that variants of one effect can be
 * treated alike.
 */
#include "engine/tween/TweenState.h"

namespace engine {

TweenKind KindOf(TweenOp op) {
    switch (op) {
        case TweenOp::MoveWorld:
        case TweenOp::MoveToObject:
        case TweenOp::MoveLocal:
        case TweenOp::MoveWorldY:
            // World, local, follow-an-object and height-only moves all share one kind.
            return TweenKind::MoveTo;
        case TweenOp::RotateWorld:
        case TweenOp::RotateLocal:
            return TweenKind::RotateTo;
        case TweenOp::RotateBy:
            return TweenKind::RotateBy;
        case TweenOp::ScaleTo:
            return TweenKind::ScaleTo;
        case TweenOp::ShakePosition:
            return TweenKind::ShakePosition;
        case TweenOp::ShakeRotation:
            return TweenKind::ShakeRotation;
        case TweenOp::ShakeScale:
            return TweenKind::ShakeScale;
        case TweenOp::Value:
            return TweenKind::Value;
    }
    // Reached only by a number outside the enum. Without a default case, compilers can warn about
    // an unhandled operation.
    return TweenKind::Value;
}

}  // namespace engine
