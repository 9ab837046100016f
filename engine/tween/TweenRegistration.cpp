/*
 * Gives the type registry the names and numbers of the tween enums, so that scene files can refer
 * to their values by name.
 */
#include "engine/tween/TweenRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenState.h"

namespace engine {

void RegisterTweenTypes(TypeRegistry& registry) {
    // The names are what scene files contain, so renaming one breaks files that use it. The
    // numbers come from the enumerators themselves (Linear is 0, OutBounce 16) and follow a
    // reordering of the enum without edits here. A new curve needs its own entry before a scene
    // can name it.
    registry.AddEnum<Ease>("Ease", {{"Linear", static_cast<int>(Ease::Linear)},
                                    {"InQuad", static_cast<int>(Ease::InQuad)},
                                    {"OutQuad", static_cast<int>(Ease::OutQuad)},
                                    {"InOutQuad", static_cast<int>(Ease::InOutQuad)},
                                    {"InCubic", static_cast<int>(Ease::InCubic)},
                                    {"OutCubic", static_cast<int>(Ease::OutCubic)},
                                    {"InOutCubic", static_cast<int>(Ease::InOutCubic)},
                                    {"InSine", static_cast<int>(Ease::InSine)},
                                    {"OutSine", static_cast<int>(Ease::OutSine)},
                                    {"InOutSine", static_cast<int>(Ease::InOutSine)},
                                    {"InExpo", static_cast<int>(Ease::InExpo)},
                                    {"OutExpo", static_cast<int>(Ease::OutExpo)},
                                    {"InOutExpo", static_cast<int>(Ease::InOutExpo)},
                                    {"OutBack", static_cast<int>(Ease::OutBack)},
                                    {"OutElastic", static_cast<int>(Ease::OutElastic)},
                                    {"InBounce", static_cast<int>(Ease::InBounce)},
                                    {"OutBounce", static_cast<int>(Ease::OutBounce)}});
    // Registered the same way: a loop type added to the enum stays unknown to scene files until it
    // is listed here.
    registry.AddEnum<LoopType>("LoopType", {{"None", static_cast<int>(LoopType::None)},
                                            {"Restart", static_cast<int>(LoopType::Restart)},
                                            {"PingPong", static_cast<int>(LoopType::PingPong)}});
}

}  // namespace engine
