#pragma once

#include "engine/core/Engine.h"
#include "engine/core/GameStatics.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <memory>

namespace testing_support {

// A headless engine stepped at a fixed 1/60 s; fails the test on any unexpected error line.
class EngineFixture : public ::testing::Test {
public:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        engine::GameStatics::ResetAll();
        engine::Random::Seed(1234);
        engine_ = std::make_unique<engine::Engine>();
    }
    void TearDown() override {
        engine_.reset();
        if (!allowErrors_) {
            for (const auto& line : log_.Lines())
                EXPECT_NE(line.level, engine::LogLevel::Error) << "unexpected error line: " << line.text;
        }
    }

    engine::Engine& Eng() { return *engine_; }
    engine::Scene& World() { return engine_->scene(); }
    void Step(int frames = 1, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i) engine_->Frame(seconds);
    }
    // Steps until `seconds` of real time have passed.
    void RunFor(float seconds, float frame = kFrame) {
        const int frames = static_cast<int>(seconds / frame + 0.5f);
        Step(frames, frame);
    }

    engine::LogCapture log_;
    bool allowErrors_ = false;
    std::unique_ptr<engine::Engine> engine_;
};

}  // namespace testing_support
