#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/TypeBuilder.h"

namespace engine {

enum class LightType { Directional = 0, Point = 1, Spot = 2 };

// A light that follows its object: switched by the object's active state and its enabled flag.
class Light final : public Component {
public:
    // Written "lightType" in scene files ("type" names the component there).
    LightType type = LightType::Point;
    Color color = Color::White();
    float intensity = 1.0f;
    float range = 10.0f;
    float spotAngle = 30.0f;
    // Spot and directional lights: casts shadows (the window gives one such light a shadow map).
    bool shadows = false;

    static void Reflect(TypeBuilder<Light>& builder);
};

enum class FogMode { Off = 0, Linear = 1, Exponential = 2 };

// Scene-wide lighting settings: ambient colour and fog. The first live one in the scene applies.
class RenderSettings final : public Component {
public:
    Color ambient{0.34f, 0.36f, 0.46f, 1.0f};
    FogMode fog = FogMode::Linear;
    Color fogColor{0.05f, 0.06f, 0.09f, 1.0f};
    float fogStart = 6.0f;
    float fogEnd = 40.0f;
    float fogDensity = 0.05f;

    static void Reflect(TypeBuilder<RenderSettings>& type);
};

}  // namespace engine
