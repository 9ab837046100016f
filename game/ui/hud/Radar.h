#pragma once

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Rect.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
class Texture2D;
class TypeRegistry;
template <class T>
class TypeBuilder;
}  // namespace engine

namespace game {

enum class RadarLocations : int {
    TopLeft = 0,
    TopCenter = 1,
    TopRight = 2,
    BottomLeft = 3,
    BottomCenter = 4,
    BottomRight = 5,
    Left = 6,
    Center = 7,
    Right = 8,
    Custom = 9,
    CustomRatios = 10,
};

enum class RadarTypes : int { Textured = 0, Round = 1, Transparent = 2 };

// A radar drawn every GUI pass over the level: the objects of up to four tagged blip sets around
// the centre object (tagged Rdr_CenterTag), turned with PlayerCamera's heading so that up is
// where the camera faces. Set up once when it starts: ZoomLevel (screen pixels per world unit)
// is 8 when the stored current level is above 9, else 4; the radar is Size x screen width pixels
// square at Radar_Location; the Round background is four rings in radarBG_A / radarBG_B. An
// object farther than (side - 2) / 2 / ZoomLevel is not drawn. With DEV_MODE the screen position
// is recomputed every frame. Colours given with 255 components act as full intensity.
class Radar final : public engine::Component {
public:
    static void Reflect(engine::TypeBuilder<Radar>& type);
    // Registers the enums "RadarLocations" and "RadarTypes".
    static void RegisterEnums(engine::TypeRegistry& registry);

    RadarLocations Radar_Location = RadarLocations::BottomCenter;
    glm::vec2 Radar_CustomLocation{0.0f};
    RadarTypes radarType = RadarTypes::Round;
    engine::Color radarBG_A{255.0f, 255.0f, 0.0f, 1.0f};
    engine::Color radarBG_B{0.0f, 255.0f, 255.0f, 1.0f};
    std::shared_ptr<engine::Texture2D> Rdr_Texture;  // a texture name in scene files (Textured)
    float Size = 0.2f;
    float ZoomLevel = 0.6f;
    bool Is_RdrCenterActive = false;
    engine::Color Rdr_CenterColor{255.0f, 255.0f, 255.0f, 1.0f};
    std::shared_ptr<engine::Texture2D> PlayerArrow;  // a texture name; none: a drawn chevron
    std::string Rdr_CenterTag;
    bool radarBlip1Active = false;
    engine::Color radarBlip1Color{0.0f, 0.0f, 255.0f, 1.0f};
    std::string radarBlip1Tag;
    bool radarBlip2Active = false;
    engine::Color radarBlip2Color{0.0f, 255.0f, 0.0f, 1.0f};
    std::string radarBlip2Tag;
    bool radarBlip3Active = false;
    engine::Color radarBlip3Color{255.0f, 0.0f, 0.0f, 1.0f};
    std::string radarBlip3Tag;
    bool radarBlip4Active = false;
    engine::Color radarBlip4Color{255.0f, 0.0f, 255.0f, 1.0f};
    std::string radarBlip4Tag;
    engine::Handle<engine::GameObject> _centerObject;
    int _radarWidth = 0;
    int _radarHeight = 0;
    glm::vec2 _radar_Center{0.0f};
    std::shared_ptr<engine::Texture2D> _radar_CenterTexture;
    std::shared_ptr<engine::Texture2D> _radarBlip1Texture;
    std::shared_ptr<engine::Texture2D> _radarBlip2Texture;
    std::shared_ptr<engine::Texture2D> _radarBlip3Texture;
    std::shared_ptr<engine::Texture2D> _radarBlip4Texture;
    engine::Handle<engine::GameObject> PlayerCamera;
    bool DEV_MODE = false;

    void Start() override;
    void Update() override;
    void OnGUI() override;

    // _radar_Center for the current screen size.
    void SetRadarPosition();
    // Where the blip of an object at OBJECT goes (GUI coordinates, 9 x 9) with the centre object
    // at CENTRE and the camera heading HEADINGDEGREES; none beyond the radar's range.
    [[nodiscard]] std::optional<engine::Rect> BlipRect(const glm::vec3& centre, const glm::vec3& object,
                                                       float headingDegrees) const;

    // Fills the disc of radius R at (CX, CY) in TEXTURE: columns cx - r .. cx + r - 1, each over
    // rows cy - h .. cy + h - 1 with h the whole part of sqrt(r^2 - x^2).
    static void FillDisc(engine::Texture2D& texture, int cx, int cy, int r, const engine::Color& color);

private:
    void DrawBlips(const std::string& tag, const std::shared_ptr<engine::Texture2D>& texture) const;
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> Solid(int side, const engine::Color& color);
    [[nodiscard]] static std::shared_ptr<engine::Texture2D> Chevron();
};

}  // namespace game
