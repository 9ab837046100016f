/*
 * Steps small hand-built scenes through time and checks three effects by what they leave behind: a
 * flash's alpha, the position of a footprint highlight and the speed of a fan. Each test wires up
 * its components, then alternates runs of frames with expectations. Times add up within a test, so
 * a change to one run shifts the checks after it.
 */
#include "game/environment/FadeInOut.h"
#include "game/environment/FootprintsBlinking.h"
#include "game/environment/FootprintsDisable.h"
#include "game/environment/Rotate.h"
#include "game/environment/StopWindmill.h"
#include "game/environment/windMillFanControl.h"

#include "tests/game/LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

#include <glm/geometric.hpp>

namespace {

using engine::GameObject;

class EffectsScene : public level_testing::LevelFixture {};

TEST_F(EffectsScene, FadeInOutRisesInAFifthOfASecondHoldsAndFallsBack) {
    GameObject* canvas = World().CreateGameObject("Flash");
    auto* image = canvas->AddComponent<engine::Image>();
    image->color = engine::Color{1, 1, 1, 0};
    GameObject* border = World().CreateGameObject("Border");
    border->SetActive(false);
    auto* fade = canvas->AddComponent<game::FadeInOut>();
    fade->flash = image;
    fade->Border = border;  // startDelay 2, speed 5

    // 0.05 s before the 2 s delay ends, neither the border nor the alpha may have changed.
    RunFor(1.95f);
    EXPECT_FALSE(border->activeSelf());
    EXPECT_FLOAT_EQ(image->color.a, 0.0f);
    RunFor(0.1f);  // 2.05 s
    EXPECT_TRUE(border->activeSelf());
    // Speed 5 fills the alpha in 1 / 5 = 0.2 s, so 0.05 s into the rise it is near 0.25.
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    RunFor(0.2f);  // 2.25 s: full, holding
    EXPECT_GE(image->color.a, 1.0f);
    RunFor(0.3f);  // 2.55 s: still holding
    EXPECT_GE(image->color.a, 1.0f);
    RunFor(0.15f);  // 2.7 s: falling
    EXPECT_GT(image->color.a, 0.0f);
    EXPECT_LT(image->color.a, 1.0f);
    RunFor(0.25f);  // 2.95 s: gone
    // The fall ends slightly below zero, not on it; the last run shows that the alpha then stays
    // put.
    EXPECT_LT(image->color.a, 0.0f);
    const float after = image->color.a;
    RunFor(1.0f);
    EXPECT_FLOAT_EQ(image->color.a, after);
}

TEST_F(EffectsScene, FootprintTrailHighlightsEachPrintInTurnAndHandsOver) {
    GameObject* trail = World().CreateGameObject("Trail1");
    trail->SetActive(false);
    GameObject* highlight = World().CreateGameObject("Highlight", trail);
    auto* blinking = trail->AddComponent<game::FootprintsBlinking>();
    for (int i = 0; i < 3; ++i) {
        GameObject* print = World().CreateGameObject("Print", trail);
        print->transform().SetPosition({static_cast<float>(i), 0, 0});
        blinking->footprints.emplace_back(print);
    }
    blinking->highlightedFootstep = highlight;
    GameObject* shed = World().CreateGameObject("ShedCheck");
    GameObject* next = World().CreateGameObject("Trail2");
    next->SetActive(false);
    GameObject* handover = World().CreateGameObject("Trail1Switch");
    auto* disable = handover->AddComponent<game::FootprintsDisable>();
    disable->relatedObject = shed;
    disable->nextFootprints = next;

    trail->SetActive(true);
    Step();
    // Three prints at x = 0, 1, 2: the highlight moves on one print per 0.2 s and wraps to the
    // first after the third.
    const float expected[] = {0, 1, 2, 0, 1};
    for (float x : expected) {
        EXPECT_FLOAT_EQ(highlight->transform().position().x, x);
        RunFor(0.2f);
    }
    RunFor(1.0f);
    // About 2 s have passed, over three rounds of 0.6 s, so it is not time but the hiding of the
    // shed object that hands over.
    EXPECT_FALSE(next->activeSelf());
    shed->SetActive(false);
    Step();
    EXPECT_TRUE(next->activeSelf());
    EXPECT_FALSE(handover->activeSelf());
}

TEST_F(EffectsScene, FanStandsStillThenWindsUpWhileItsControlIsEnabled) {
    GameObject* fans = World().CreateGameObject("Fans");
    auto* rotate = fans->AddComponent<game::Rotate>();
    rotate->rotateAngle = {0, 90, 0};
    rotate->speed = 1.0f;
    fans->AddComponent<game::StopWindmill>();
    Step();
    EXPECT_FLOAT_EQ(rotate->speed, 0.0f);

    GameObject* spin = World().CreateGameObject("FanSpin");
    auto* control = spin->AddComponent<game::windMillFanControl>();
    control->speed = 0.5f;
    Step();
    RunFor(2.0f);
    // 0.5 a second for 2 s winds the speed from 0 to 1.0.
    EXPECT_NEAR(rotate->speed, 1.0f, 0.02f);
    control->SetEnabled(false);
    RunFor(1.0f);
    // Disabling the control freezes the speed where it is; it does not wind down.
    EXPECT_NEAR(rotate->speed, 1.0f, 0.02f);
    // At speed 1 the fan turns 90 degrees a second about its own y axis.
    const glm::vec3 before = fans->transform().forward();
    RunFor(1.0f);
    // After a quarter turn the two forward vectors are perpendicular, so their dot product is 0; a
    // fan standing still would give 1.
    EXPECT_NEAR(glm::dot(before, fans->transform().forward()), 0.0f, 0.05f);
}

}  // namespace
