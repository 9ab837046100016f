/*
 * Exposes the box's centre and size to reflection by name.
 */
#include "engine/graphics/IndoorVolume.h"

namespace engine {

void IndoorVolume::Reflect(TypeBuilder<IndoorVolume>& type) {
    type.Field("center", &IndoorVolume::center).Field("size", &IndoorVolume::size);
}

}  // namespace engine
