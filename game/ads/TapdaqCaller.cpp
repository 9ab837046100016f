/*
 * Adds one to Constant::playIteration whenever an instance starts, and takes a handle to the
 * scene's TapdaqManager. The counter lives outside the component, so it outlasts each instance.
 */
#include "game/ads/TapdaqCaller.h"

#include "game/ads/TapdaqManager.h"
#include "game/core/Constant.h"

#include "engine/core/Scene.h"
#include "engine/core/TypeBuilder.h"

namespace game {

void TapdaqCaller::Reflect(engine::TypeBuilder<TapdaqCaller>& type) {
    type.Field("TagForLevelDivisibleBy2", &TapdaqCaller::TagForLevelDivisibleBy2)
        .Field("TagForNotLevelDivisibleBy2", &TapdaqCaller::TagForNotLevelDivisibleBy2);
}

void TapdaqCaller::Start() {
    adManager = TapdaqManager::Instance(scene());
    ++Constant::playIteration;
}

}  // namespace game
