/*
 * Registers the two on-screen control components with the type registry under their plain class
 * names.
 */
#include "engine/input/InputRegistration.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Joystick.h"
#include "engine/input/TouchPad.h"

namespace engine {

void RegisterInputTypes(TypeRegistry& registry) {
    registry.Add<Joystick>("Joystick");
    registry.Add<TouchPad>("TouchPad");
}

}  // namespace engine
