#include "engine/render/LightSelection.h"
#include "engine/render/ShadowMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace engine;

namespace {

RenderLight Point(glm::vec3 at, float range, float intensity = 1.0f) {
    RenderLight l;
    l.kind = RenderLight::Kind::Point;
    l.position = at;
    l.range = range;
    l.intensity = intensity;
    return l;
}

std::vector<int> Selected(const LightSelection& selection, glm::vec3 centre, float radius) {
    LightSelection::Slots slots{};
    const int n = selection.Select(centre, radius, slots);
    return std::vector<int>(slots.begin(), slots.begin() + n);
}

TEST(LightSelection, EachItemGetsTheLightsThatReachItStrongestFirst) {
    std::vector<RenderLight> lights;
    RenderLight moon;
    moon.kind = RenderLight::Kind::Directional;
    moon.intensity = 0.2f;
    lights.push_back(moon);                                 // 0: reaches everything
    lights.push_back(Point({0, 2, 0}, 5));                  // 1: the room's lamp
    lights.push_back(Point({30, 2, 0}, 5));                 // 2: another room
    lights.push_back(Point({3, 2, 0}, 5, 2.0f));            // 3: brighter, but further: weaker here
    RenderLight spot;
    spot.kind = RenderLight::Kind::Spot;
    spot.position = {0, 2, -3};
    spot.direction = {0, 0, -1};                            // 4: shines away from the item
    spot.range = 10;
    spot.spotAngleDegrees = 40;
    lights.push_back(spot);
    RenderLight off = Point({0, 2, 0}, 5);
    off.enabled = false;
    lights.push_back(off);                                  // 5: switched off

    LightSelection selection;
    selection.Reset(lights);
    EXPECT_EQ(Selected(selection, {0, 1, 0}, 0.5f), (std::vector<int>{0, 1, 3}));
    EXPECT_EQ(Selected(selection, {30, 1, 0}, 0.5f), (std::vector<int>{0, 2}));
    // A large item reaches the far lamp through its bounds.
    EXPECT_EQ(Selected(selection, {20, 1, 0}, 6.0f), (std::vector<int>{0, 2}));
    // Ahead of the spot it is lit by it.
    const std::vector<int> ahead = Selected(selection, {0, 1.5f, -8}, 0.5f);
    EXPECT_NE(std::find(ahead.begin(), ahead.end(), 4), ahead.end());

    // Past RenderFrame::kMaxLights reaching lights the weakest ones drop out.
    std::vector<RenderLight> many;
    for (int i = 0; i < 12; ++i) many.push_back(Point({0, 2, 0}, 10, 1.0f + static_cast<float>(i)));
    selection.Reset(many);
    std::vector<int> strongest;
    for (int i = 0; i < RenderFrame::kMaxLights; ++i) strongest.push_back(11 - i);
    EXPECT_EQ(Selected(selection, {0, 0, 0}, 1), strongest);
}

TEST(ShadowViews, TheSunAndTheNearestSpotHoldingTheCameraCastShadows) {
    RenderFrame frame;
    RenderCamera camera;
    camera.position = {0, 1.6f, 0};
    frame.cameras.push_back(camera);
    RenderLight sun;
    sun.kind = RenderLight::Kind::Directional;
    sun.direction = {0.3f, -1, 0.2f};
    sun.shadows = true;
    RenderLight far;
    far.kind = RenderLight::Kind::Spot;
    far.position = {6, 2.8f, 0};
    far.range = 10;
    far.shadows = true;
    RenderLight near = far;
    near.position = {2, 2.8f, 0};
    RenderLight plain = near;
    plain.position = {0.5f, 2.8f, 0};
    plain.shadows = false;
    frame.lights = {plain, far, sun, near};

    const std::vector<ShadowView> views = ChooseShadowViews(frame, 1024);
    ASSERT_EQ(views.size(), 2u);
    EXPECT_EQ(views[0].light, 2);
    EXPECT_EQ(views[1].light, 3);
    // The sun's map holds the ground under the camera.
    const glm::vec4 clip = views[0].viewProj * glm::vec4(0, 0, 0, 1);
    EXPECT_LT(std::abs(clip.x / clip.w), 1.0f);
    EXPECT_LT(std::abs(clip.y / clip.w), 1.0f);
    EXPECT_LT(std::abs(clip.z / clip.w), 1.0f);

    // Out of every spot's range only the sun casts.
    frame.cameras[0].position = {40, 1.6f, 0};
    const std::vector<ShadowView> outside = ChooseShadowViews(frame, 1024);
    ASSERT_EQ(outside.size(), 1u);
    EXPECT_EQ(outside[0].light, 2);

    // Indoors the sun casts no shadow map; the hall spot still does.
    frame.cameras[0].position = {0, 1.6f, 0};
    frame.indoors.push_back({{-5, -1, -5}, {5, 3, 5}});
    const std::vector<ShadowView> inside = ChooseShadowViews(frame, 1024);
    ASSERT_EQ(inside.size(), 1u);
    EXPECT_EQ(inside[0].light, 3);
}

}  // namespace
