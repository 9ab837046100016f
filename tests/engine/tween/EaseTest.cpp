/*
 * Checks EaseValue and the registered names of Ease against one shared table. The first test feeds
 * each row's curve fixed times and compares the results. The second looks up each row's name in
 * the TypeRegistry and compares the number with the enum value, so a row ties name, value and
 * shape together.
 */
#include "engine/core/TypeRegistry.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenRegistration.h"

#include <gtest/gtest.h>

#include <string>
#include <typeindex>

using namespace engine;

namespace {

struct EaseCase {
    const char* name;  // the scene-file name
    Ease ease;
    // Expected EaseValue at t = 0.25; for InCubic that is 0.25 * 0.25 * 0.25 = 0.015625.
    float quarter;
    float half;
};

// Reference values of the usual closed forms at t = 0.25 and 0.5.
const EaseCase kCases[] = {
    {"Linear", Ease::Linear, 0.25f, 0.5f},
    {"InQuad", Ease::InQuad, 0.0625f, 0.25f},
    {"OutQuad", Ease::OutQuad, 0.4375f, 0.75f},
    {"InOutQuad", Ease::InOutQuad, 0.125f, 0.5f},
    {"InCubic", Ease::InCubic, 0.015625f, 0.125f},
    {"OutCubic", Ease::OutCubic, 0.578125f, 0.875f},
    {"InOutCubic", Ease::InOutCubic, 0.0625f, 0.5f},
    {"InSine", Ease::InSine, 0.0761205f, 0.2928932f},
    {"OutSine", Ease::OutSine, 0.3826834f, 0.7071068f},
    {"InOutSine", Ease::InOutSine, 0.1464466f, 0.5f},
    {"InExpo", Ease::InExpo, 0.0055243f, 0.03125f},
    {"OutExpo", Ease::OutExpo, 0.8232233f, 0.96875f},
    {"InOutExpo", Ease::InOutExpo, 0.015625f, 0.5f},
    {"OutBack", Ease::OutBack, 0.8174097f, 1.0876975f},
    {"OutElastic", Ease::OutElastic, 0.9116117f, 1.015625f},
    {"InBounce", Ease::InBounce, 0.0273438f, 0.234375f},
    {"OutBounce", Ease::OutBounce, 0.4726563f, 0.765625f},
};

TEST(Ease, CurvesHitTheirReferenceValuesAndEndExactly) {
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        // The ends are compared exactly because a bare formula can miss them: 2^(10t - 10) is
        // about 0.00098 at t = 0, not 0.
        EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
        EXPECT_NEAR(EaseValue(c.ease, 0.25f), c.quarter, 1e-5f);
        EXPECT_NEAR(EaseValue(c.ease, 0.5f), c.half, 1e-5f);
        // Times outside 0 to 1 must give the value of the nearer end.
        EXPECT_EQ(EaseValue(c.ease, -2.0f), 0.0f);
        EXPECT_EQ(EaseValue(c.ease, 3.0f), 1.0f);
    }
}

TEST(Ease, SceneFilesSelectEveryCurveByName) {
    RegisterTweenTypes(TypeRegistry::Instance());
    const auto* info = TypeRegistry::Instance().FindEnum(std::type_index(typeid(Ease)));
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->name, "Ease");
    for (const EaseCase& c : kCases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(info->ValueOf(c.name), static_cast<int>(c.ease));
    }
    EXPECT_EQ(kDefaultEase, Ease::OutExpo);
}

}  // namespace
