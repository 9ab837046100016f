#include "engine/render/ResolutionScale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using engine::ResolutionScale;

namespace {

constexpr float kBudget = 1.0f / 30.0f;

float Feed(ResolutionScale& s, float frameSeconds, int frames) {
    for (int i = 0; i < frames; ++i) s.Update(frameSeconds);
    return s.scale();
}

TEST(ResolutionScale, StepsDownWhileOverBudgetAndBackUpWithRoomToSpare) {
    ResolutionScale s(kBudget, 0.5f);
    EXPECT_EQ(s.scale(), 1.0f);
    // Over budget: down step by step (not at once), and never below the minimum.
    const float after = Feed(s, 2.0f * kBudget, 12);
    EXPECT_LT(after, 1.0f);
    EXPECT_GT(after, 0.5f);
    EXPECT_EQ(Feed(s, 2.0f * kBudget, 400), 0.5f);
    // Within budget but without room for a step up: it holds.
    EXPECT_EQ(Feed(s, 0.85f * kBudget, 400), 0.5f);
    // Plenty of room: back up to full size, never above it.
    EXPECT_EQ(Feed(s, 0.3f * kBudget, 600), 1.0f);
    // At full size just over the budget for a frame or two (a hitch): the average absorbs it.
    Feed(s, 0.5f * kBudget, 30);
    Feed(s, 3.0f * kBudget, 1);
    EXPECT_EQ(Feed(s, 0.5f * kBudget, 30), 1.0f);
}

TEST(ResolutionScale, FixedKeepsItsScaleAndBadTimesAreIgnored) {
    ResolutionScale s(kBudget, 0.5f);
    s.Fix(0.75f);
    EXPECT_TRUE(s.fixed());
    EXPECT_EQ(Feed(s, 5.0f * kBudget, 200), 0.75f);
    s.Fix(0.1f);
    EXPECT_EQ(s.scale(), 0.5f) << "clamped to the minimum";
    s.Fix(1.0f);
    s.Adapt();
    EXPECT_EQ(Feed(s, std::numeric_limits<float>::quiet_NaN(), 100), 1.0f);
    EXPECT_EQ(Feed(s, -1.0f, 100), 1.0f);
    EXPECT_LT(Feed(s, 2.0f * kBudget, 100), 1.0f) << "adapts again";
}

}  // namespace
