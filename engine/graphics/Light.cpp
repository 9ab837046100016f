/*
 * Binds the settings of a light, and of the scene-wide ambient colour and fog, to their reflected
 * names. The strings are separate from the members, so renaming a member in C++ does not rename
 * its reflected field.
 */
#include "engine/graphics/Light.h"

namespace engine {

void Light::Reflect(TypeBuilder<Light>& builder) {
    builder.Field("lightType", &Light::type)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range)
        .Field("spotAngle", &Light::spotAngle)
        .Field("shadows", &Light::shadows);
}

void RenderSettings::Reflect(TypeBuilder<RenderSettings>& type) {
    type.Field("ambient", &RenderSettings::ambient)
        .Field("fog", &RenderSettings::fog)
        .Field("fogColor", &RenderSettings::fogColor)
        .Field("fogStart", &RenderSettings::fogStart)
        .Field("fogEnd", &RenderSettings::fogEnd)
        .Field("fogDensity", &RenderSettings::fogDensity);
}

}  // namespace engine
