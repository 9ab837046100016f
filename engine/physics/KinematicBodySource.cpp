/*
 * Defines the interface's virtual destructor out of line, in one translation unit.
 */
#include "engine/physics/KinematicBodySource.h"

namespace engine {

KinematicBodySource::~KinematicBodySource() = default;

}  // namespace engine
