#include "game/ui/hud/Radar.h"

#include "game/core/PreferenceManager.h"
#include "tests/game/LevelFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiSystem.h"

#include <memory>

namespace {

using engine::GameObject;

// A 1080 x 720 screen, the player (centre tag) with its camera, and the radar at the top right
// tracking "Enemy" (set 1) and "Dog" (set 2).
class RadarScene : public level_testing::LevelFixture {
protected:
    void Build(int storedLevel) {
        game::PreferenceManager::setCurrentLevel(storedLevel);
        Eng().screen() = engine::Screen{1080, 720};
        ui_ = &Eng().AddModule(std::make_unique<engine::UiSystem>());
        player_ = World().CreateGameObject("Player");
        player_->SetTag("Player");
        player_->transform().SetPosition({3, 0, -2});
        camera_ = World().CreateGameObject("PlayerCam", player_);
        GameObject* hud = World().CreateGameObject("Radar");
        radar_ = hud->AddComponent<game::Radar>();
        radar_->Radar_Location = game::RadarLocations::TopRight;
        radar_->Rdr_CenterTag = "Player";
        radar_->PlayerCamera = camera_;
        radar_->radarBlip1Active = true;
        radar_->radarBlip1Tag = "Enemy";
        radar_->radarBlip2Active = true;
        radar_->radarBlip2Tag = "Dog";
        Step();
    }
    GameObject* Tagged(const char* tag, glm::vec3 at) {
        GameObject* object = World().CreateGameObject(tag);
        object->SetTag(tag);
        object->transform().SetPosition(at);
        return object;
    }
    int BlipsDrawn() {
        int count = 0;
        for (const auto& command : ui_->DrawList())
            if (command.rect.width == 9.0f) ++count;
        return count;
    }

    engine::UiSystem* ui_ = nullptr;
    GameObject* player_ = nullptr;
    GameObject* camera_ = nullptr;
    game::Radar* radar_ = nullptr;
};

TEST_F(RadarScene, SizeZoomAndRangeFollowTheScreenAndTheStoredLevel) {
    struct Case {
        int level;
        float zoom;
        float range;  // (216 - 2) / 2 / zoom
    };
    for (const Case c : {Case{9, 4.0f, 26.75f}, Case{10, 8.0f, 13.375f}}) {
        Build(c.level);
        EXPECT_EQ(radar_->_radarWidth, 216);
        EXPECT_FLOAT_EQ(radar_->ZoomLevel, c.zoom);
        // Top right: (W - w/2 - 20, h/2 + 10).
        EXPECT_FLOAT_EQ(radar_->_radar_Center.x, 1080 - 108 - 20);
        EXPECT_FLOAT_EQ(radar_->_radar_Center.y, 118);
        const glm::vec3 centre{0, 0, 0};
        EXPECT_TRUE(radar_->BlipRect(centre, {c.range, 0, 0}, 0.0f).has_value()) << c.level;
        EXPECT_FALSE(radar_->BlipRect(centre, {c.range + 0.01f, 0, 0}, 0.0f).has_value()) << c.level;
        World().Destroy(*radar_->gameObject());
        World().Destroy(*player_);
        Step();
    }
}

TEST_F(RadarScene, PointsAroundThePlayerLandAtTheirAngleAndDistanceOnTheDisc) {
    Build(4);  // zoom 4
    const glm::vec2 c = radar_->_radar_Center;
    struct Case {
        glm::vec3 offset;  // from the centre object, world x and z
        float heading;     // camera yaw in degrees
        glm::vec2 drawn;   // blip centre relative to the radar centre, GUI pixels (y down)
    };
    const Case cases[] = {
        {{0, 0, 5}, 0.0f, {0, -20}},    // ahead: above the centre
        {{0, 0, -5}, 0.0f, {0, 20}},    // behind: below
        {{5, 0, 0}, 0.0f, {20, 0}},     // east while facing north: right
        {{-5, 0, 0}, 0.0f, {-20, 0}},   // west: left
        {{5, 0, 0}, 90.0f, {0, -20}},   // facing east, east is ahead
        {{0, 0, 5}, 90.0f, {-20, 0}},   // facing east, north is on the left
        {{0, 0, 5}, 180.0f, {0, 20}},   // facing south, north is behind
        {{3, 0, 4}, 0.0f, {12, -16}},   // 5 units at 37 degrees right of ahead
        {{0, 4, 5}, 0.0f, {0, -20}},    // height counts for the range only
    };
    const glm::vec3 centre{3, 0, -2};
    for (const Case& k : cases) {
        const auto rect = radar_->BlipRect(centre, centre + k.offset, k.heading);
        ASSERT_TRUE(rect.has_value());
        EXPECT_NEAR(rect->x + 4.5f - c.x, k.drawn.x, 1e-3f) << k.offset.x << "," << k.offset.z << " @" << k.heading;
        EXPECT_NEAR(rect->y + 4.5f - c.y, k.drawn.y, 1e-3f) << k.offset.x << "," << k.offset.z << " @" << k.heading;
        EXPECT_FLOAT_EQ(rect->width, 9.0f);
    }
}

TEST_F(RadarScene, DrawsTheRingsEveryActiveSetAndOnlyObjectsInRange) {
    Build(4);
    Tagged("Enemy", {3, 0, 8});     // 10 units ahead
    Tagged("Enemy", {3, 0, 40});    // out of range
    Tagged("Dog", {-5, 0, -2});     // 8 units west
    GameObject* npc = Tagged("NPC", {3, 0, 0});  // no active set carries its tag
    (void)npc;
    Step();
    EXPECT_EQ(BlipsDrawn(), 2);
    radar_->radarBlip2Active = false;
    Step();
    EXPECT_EQ(BlipsDrawn(), 1);

    // The round background: rings of q = 27 pixels alternating B (innermost) and A, black corners.
    const auto& rings = radar_->Rdr_Texture;
    ASSERT_TRUE(rings);
    EXPECT_EQ(rings->width(), 216);
    EXPECT_EQ(rings->format(), engine::TextureFormat::RGB24);
    const auto at = [&](int x) { return rings->GetPixel(108 + x, 108); };
    EXPECT_EQ(at(0), (engine::Color{0, 1, 1, 1}));    // inside q: B
    EXPECT_EQ(at(40), (engine::Color{1, 1, 0, 1}));   // q..2q: A
    EXPECT_EQ(at(70), (engine::Color{0, 1, 1, 1}));   // 2q..3q: B
    EXPECT_EQ(at(100), (engine::Color{1, 1, 0, 1}));  // 3q..4q: A
    EXPECT_EQ(rings->GetPixel(0, 0), engine::Color::Black());
}

TEST(RadarDisc, FillsTheColumnsAndRowsOfItsRadius) {
    auto texture = engine::Texture2D::Create(10, 10, engine::TextureFormat::RGB24);
    game::Radar::FillDisc(*texture, 5, 5, 2, engine::Color{1, 0, 0, 1});
    // Columns 3..6; column offset -2 has h = 0 (nothing), -1 and 0 have h = 1 and 2.
    EXPECT_EQ(texture->GetPixel(3, 5), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(4, 4), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(4, 6), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(5, 3), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(5, 6), (engine::Color{1, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(5, 7), (engine::Color{0, 0, 0, 1}));
    EXPECT_EQ(texture->GetPixel(7, 5), (engine::Color{0, 0, 0, 1}));
}

}  // namespace
