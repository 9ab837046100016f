/*
 * Sets hours on a day-night cycle and checks where they end up: a material tint in
 * SharedMaterials, the hour of the sky and the background colour of its camera. The fixture links
 * cycle, sky and camera on one object and gives the cycle a single tinted material. The last test
 * loads tint records from JSON, once in good form and once with an unknown key.
 */
#include "game/environment/DayNightCycle.h"

#include "tests/game/LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/SharedMaterials.h"
#include "engine/graphics/TimeOfDaySky.h"
#include "engine/scene/SceneLoader.h"

#include <memory>

namespace {

using engine::Color;

class DayNightScene : public level_testing::LevelFixture {
protected:
    void SetUp() override {
        LevelFixture::SetUp();
        materials_ = &Eng().AddModule(std::make_unique<engine::SharedMaterials>());
        GameObject* root = World().CreateGameObject("Sky");
        camera_ = root->AddComponent<engine::Camera>();
        sky_ = root->AddComponent<engine::TimeOfDaySky>();
        sky_->skyCameras = {camera_};
        cycle_ = root->AddComponent<game::DayNightCycle>();
        cycle_->skyManager = sky_;
        game::mMaterialColor wall;
        wall.Mat = "HouseWall";
        // Black, white and black keep the three channels equal, so one channel is enough to read
        // how far a blend has gone.
        wall.colorValues = {Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, Color{0, 0, 0, 1}};
        cycle_->generalMaterialData = {wall};
        Step();
    }
    using GameObject = engine::GameObject;

    engine::SharedMaterials* materials_ = nullptr;
    engine::Camera* camera_ = nullptr;
    engine::TimeOfDaySky* sky_ = nullptr;
    game::DayNightCycle* cycle_ = nullptr;
};

// Start black, peak white, end black: the grey level is the tint's blend.
TEST_F(DayNightScene, TintTakesStartToPeakUpToSixtyPercentOfTheDayThenPeakToEnd) {
    struct Case {
        float hour;
        float grey;
    };
    // The fraction v is hour / 24 and serves as the blend weight in both halves. Hour 6 gives 0.25
    // on the way to white; hour 15 gives 0.625 on the way to black, so 1 - 0.625 = 0.375. The grey
    // therefore steps from 0.6 to about 0.4 as the second half takes over.
    const Case cases[] = {
        {0.0f, 0.0f},     {6.0f, 0.25f},  {14.4f, 0.6f},  // v = 0.6: still the first half
        {15.0f, 0.375f},  // v = 0.625: peak -> end by 0.625
        {24.0f, 0.0f},    {30.0f, 0.0f},  // beyond the day the fraction clamps at 1
    };
    for (const Case& c : cases) {
        cycle_->setTime(c.hour);
        const auto tint = materials_->GetColor("HouseWall");
        ASSERT_TRUE(tint.has_value()) << c.hour;
        EXPECT_NEAR(tint->r, c.grey, 1e-4f) << "hour " << c.hour;
        // The slider keeps the hour as given, 30 included; only the fraction is clamped.
        EXPECT_FLOAT_EQ(cycle_->DayNightSlider, c.hour);
    }
}

TEST_F(DayNightScene, TheSkyTakesTheHourAndColoursTheCamera) {
    cycle_->setTime(12.0f);
    EXPECT_FLOAT_EQ(sky_->hour, 12.0f);
    EXPECT_EQ(camera_->backgroundColor, sky_->daySky);
    cycle_->setTime(23.0f);
    EXPECT_NE(camera_->backgroundColor, sky_->daySky);
    // The other way in: the slider is written directly, and Timeline applies it and returns the
    // day fraction, 6 / 24 = 0.25.
    cycle_->DayNightSlider = 6.0f;
    EXPECT_FLOAT_EQ(cycle_->Timeline(), 0.25f);
    EXPECT_FLOAT_EQ(sky_->hour, 6.0f);
    EXPECT_EQ(camera_->backgroundColor, sky_->dawnSky);
}

TEST_F(DayNightScene, RecordsLoadFromSceneFilesAndUnknownKeysStopTheLoad) {
    const engine::SceneLoader loader("content");
    const nlohmann::json good = {
        {"objects", {{{"name", "Tint"},
                      {"components", {{{"type", "DayNightCycle"},
                                       {"generalMaterialData", {{{"Mat", "Roof"},
                                                                 {"colorValues", {{"colorPeakValue", {1, 0.5, 0.25, 1}}}}}}}}}}}}}};
    ASSERT_TRUE(loader.LoadJson("good.json", good, World()).ok);
    auto* loaded = World().Find("Tint")->GetComponent<game::DayNightCycle>();
    ASSERT_EQ(loaded->generalMaterialData.size(), 1u);
    EXPECT_EQ(loaded->generalMaterialData[0].Mat, "Roof");
    EXPECT_EQ(loaded->generalMaterialData[0].colorValues.colorPeakValue, (Color{1, 0.5f, 0.25f, 1}));
    // The scene leaves this colour out, so it keeps its default.
    EXPECT_EQ(loaded->generalMaterialData[0].colorValues.colorStartValue, Color::Black());

    nlohmann::json bad = good;
    // A copy of the good scene with one extra key deep inside a record, so nothing else in the
    // data can explain the refusal.
    bad["objects"][0]["components"][0]["generalMaterialData"][0]["colourValues"] = nlohmann::json::object();
    allowErrors_ = true;
    EXPECT_FALSE(loader.LoadJson("bad.json", bad, World()).ok);
}

}  // namespace
