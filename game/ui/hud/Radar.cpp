/*
 * Draws a radar with immediate GUI calls and builds the textures it needs at run time. Start fixes
 * the zoom, the size in pixels, the textures and the centre object; OnGUI then paints the
 * background, the blips and the centre mark from that state. SetRadarPosition turns the chosen
 * location into the screen point _radar_Center, which all the drawing is measured from. BlipRect
 * holds the world-to-radar mapping, and DrawBlips feeds it the tagged objects on each pass.
 */
#include "game/ui/hud/Radar.h"

#include "game/core/PreferenceManager.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeBuilder.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Gui.h"
#include "engine/ui/Texture2D.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace engine::reflect {

// A texture field is the name of an image file in scene files; an empty name is none.
template <>
struct Traits<std::shared_ptr<Texture2D>> {
    static constexpr FieldKind kind = FieldKind::String;
    static std::string Name() { return "texture name"; }
    // The returned string is the error message, so an empty one means success. On a value that is
    // not a string, the field keeps what it had.
    static std::string Load(std::shared_ptr<Texture2D>& out, const nlohmann::json& v, FieldLoadContext&) {
        if (!v.is_string()) return "expected a texture name, got " + JsonTypeName(v);
        const std::string name = v.get<std::string>();
        out = name.empty() ? nullptr : Texture2D::FromAsset(name);
        return {};
    }
    static nlohmann::json Save(const std::shared_ptr<Texture2D>& texture) {
        // A texture that is not an asset has no file to name and is saved as an empty name, which
        // Load reads back as none.
        return texture && texture->IsAsset() ? texture->assetName() : std::string();
    }
};

}  // namespace engine::reflect

namespace game {
namespace {

// Side of a blip in screen pixels; it equals the 9 pixel textures made in Start, so they are drawn
// unscaled.
constexpr float kBlipSide = 9.0f;

}  // namespace

void Radar::Reflect(engine::TypeBuilder<Radar>& type) {
    type.Field("Radar_Location", &Radar::Radar_Location)
        .Field("Radar_CustomLocation", &Radar::Radar_CustomLocation)
        .Field("radarType", &Radar::radarType)
        .Field("radarBG_A", &Radar::radarBG_A)
        .Field("radarBG_B", &Radar::radarBG_B)
        .Field("Rdr_Texture", &Radar::Rdr_Texture)
        .Field("Size", &Radar::Size)
        .Field("ZoomLevel", &Radar::ZoomLevel)
        .Field("Is_RdrCenterActive", &Radar::Is_RdrCenterActive)
        .Field("Rdr_CenterColor", &Radar::Rdr_CenterColor)
        .Field("PlayerArrow", &Radar::PlayerArrow)
        .Field("Rdr_CenterTag", &Radar::Rdr_CenterTag)
        .Field("radarBlip1Active", &Radar::radarBlip1Active)
        .Field("radarBlip1Color", &Radar::radarBlip1Color)
        .Field("radarBlip1Tag", &Radar::radarBlip1Tag)
        .Field("radarBlip2Active", &Radar::radarBlip2Active)
        .Field("radarBlip2Color", &Radar::radarBlip2Color)
        .Field("radarBlip2Tag", &Radar::radarBlip2Tag)
        .Field("radarBlip3Active", &Radar::radarBlip3Active)
        .Field("radarBlip3Color", &Radar::radarBlip3Color)
        .Field("radarBlip3Tag", &Radar::radarBlip3Tag)
        .Field("radarBlip4Active", &Radar::radarBlip4Active)
        .Field("radarBlip4Color", &Radar::radarBlip4Color)
        .Field("radarBlip4Tag", &Radar::radarBlip4Tag)
        .Field("_centerObject", &Radar::_centerObject)
        .Field("PlayerCamera", &Radar::PlayerCamera)
        .Field("DEV_MODE", &Radar::DEV_MODE);
}

void Radar::RegisterEnums(engine::TypeRegistry& registry) {
    // The numbers have to stay equal to the enumerators in Radar.h, or a name would select a
    // different location.
    registry.AddEnum<RadarLocations>("RadarLocations", {{"TopLeft", 0},
                                                        {"TopCenter", 1},
                                                        {"TopRight", 2},
                                                        {"BottomLeft", 3},
                                                        {"BottomCenter", 4},
                                                        {"BottomRight", 5},
                                                        {"Left", 6},
                                                        {"Center", 7},
                                                        {"Right", 8},
                                                        {"Custom", 9},
                                                        {"CustomRatios", 10}});
    registry.AddEnum<RadarTypes>("RadarTypes", {{"Textured", 0}, {"Round", 1}, {"Transparent", 2}});
}

std::shared_ptr<engine::Texture2D> Radar::Solid(int side, const engine::Color& color) {
    // RGB24 stores no alpha, so the alpha of the given colour is dropped and the square is opaque.
    auto texture = engine::Texture2D::Create(side, side, engine::TextureFormat::RGB24);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) texture->SetPixel(x, y, color);
    texture->Apply();
    return texture;
}

// A white arrow pointing up (pixel rows run bottom to top), for a radar without PlayerArrow.
std::shared_ptr<engine::Texture2D> Radar::Chevron() {
    constexpr int kSide = 40;
    auto texture = engine::Texture2D::Create(kSide, kSide, engine::TextureFormat::RGBA32);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Distance from the vertical middle, measured at the pixel's centre: columns 19 and 20
            // both give 0.5, so the two halves match. The slope of 0.45 first reaches 0.5 at
            // fromTop 6, where the tip is two pixels wide. At fromTop 30 the outline reaches 11.7
            // and the notch removes everything below 9, leaving two legs.
            const float dx = std::abs(static_cast<float>(x) + 0.5f - kSide * 0.5f);
            const float fromTop = static_cast<float>(kSide - 1 - y);
            // A triangle over the top 30 rows with a notch cut from its base.
            const bool inside = fromTop >= 4.0f && fromTop <= 30.0f && dx <= (fromTop - 4.0f) * 0.45f &&
                                !(fromTop > 20.0f && dx < (fromTop - 20.0f) * 0.9f);
            texture->SetPixel(x, y, inside ? engine::Color{1, 1, 1, 0.9f} : engine::Color::Clear());
        }
    }
    texture->Apply();
    return texture;
}

void Radar::FillDisc(engine::Texture2D& texture, int cx, int cy, int r, const engine::Color& color) {
    for (int x = -r; x < r; ++x) {
        // Half the height of this column, rounded down. With r = 4, column x = 3 gives sqrt(7), so
        // h = 2 and four rows are filled; column x = -4 gives 0 and fills nothing. SetPixel is
        // called without a bounds check here, so the caller picks a disc that fits.
        const int h = static_cast<int>(std::sqrt(static_cast<float>(r * r - x * x)));
        for (int y = cy - h; y < cy + h; ++y) texture.SetPixel(cx + x, y, color);
    }
}

void Radar::Start() {
    // This replaces any ZoomLevel loaded from the scene. For a radar 384 pixels wide, zoom 4
    // reaches 47.75 world units and zoom 8 reaches 23.875.
    ZoomLevel = PreferenceManager::getCurrentLevel() > 9 ? 8.0f : 4.0f;
    const engine::Screen& screen = engine().screen();
    // Both sides come from the screen width: Size 0.2 on a 1920 pixel wide screen gives 384 x 384.
    // This must precede SetRadarPosition, which uses the two sides, and it is not repeated when
    // the screen size changes later.
    _radarWidth = _radarHeight = static_cast<int>(Size * static_cast<float>(screen.width));
    SetRadarPosition();
    // The colours are baked into textures here, so changing a colour field after Start does not
    // alter what is drawn.
    _radar_CenterTexture = Solid(3, Rdr_CenterColor);
    _radarBlip1Texture = Solid(9, radarBlip1Color);
    _radarBlip2Texture = Solid(9, radarBlip2Color);
    _radarBlip3Texture = Solid(9, radarBlip3Color);
    _radarBlip4Texture = Solid(9, radarBlip4Color);
    // Every type but Textured has its Rdr_Texture replaced by a generated one. The width check
    // keeps a zero-sized texture from being created.
    if (radarType != RadarTypes::Textured && _radarWidth > 0) {
        auto background = engine::Texture2D::Create(_radarWidth, _radarHeight, engine::TextureFormat::RGB24);
        for (int y = 0; y < _radarHeight; ++y)
            for (int x = 0; x < _radarWidth; ++x) background->SetPixel(x, y, engine::Color::Black());
        // Ring thickness. At 384 pixels q is 48 and the radii are 192, 144, 96 and 48. Since 4 * q
        // is never more than half the width, the largest disc stays inside the texture; below 8
        // pixels q is 0 and the background stays black.
        const int q = _radarWidth / 8;
        const int cx = _radarWidth / 2;
        const int cy = _radarHeight / 2;
        // Discs are painted from largest to smallest, each covering the middle of the one before.
        // In the opposite order the last disc would hide the others.
        FillDisc(*background, cx, cy, 4 * q, radarBG_A);
        FillDisc(*background, cx, cy, 3 * q, radarBG_B);
        FillDisc(*background, cx, cy, 2 * q, radarBG_A);
        FillDisc(*background, cx, cy, q, radarBG_B);
        background->Apply();
        Rdr_Texture = background;
    }
    if (!PlayerArrow) PlayerArrow = Chevron();
    // The centre object is looked up once. Without a tag or a match the handle is empty and
    // DrawBlips draws nothing.
    _centerObject = Rdr_CenterTag.empty() ? nullptr : scene().FindWithTag(Rdr_CenterTag);
}

void Radar::Update() {
    // Only the position follows the fields here; the side lengths and textures stay as Start made
    // them.
    if (DEV_MODE) SetRadarPosition();
}

void Radar::SetRadarPosition() {
    const engine::Screen& screen = engine().screen();
    const int W = screen.width;
    const int H = screen.height;
    const int w = _radarWidth;
    const int h = _radarHeight;
    // GUI y grows downward, so the bottom locations subtract from H. On a 1920 x 1080 screen with
    // a 384 pixel radar, BottomCenter gives (960, 888). A value that matches no case leaves the
    // previous centre in place.
    switch (Radar_Location) {
        case RadarLocations::TopLeft:
            _radar_Center = {w / 2, h / 2};
            break;
        case RadarLocations::TopCenter:
            _radar_Center = {W / 2, h / 2};
            break;
        case RadarLocations::TopRight:
            // This corner alone has a margin, 20 pixels from the right edge and 10 from the top:
            // the same sizes give (1708, 202).
            _radar_Center = {W - w / 2 - 20, h / 2 + 10};
            break;
        case RadarLocations::BottomLeft:
            _radar_Center = {w / 2, H - h / 2};
            break;
        case RadarLocations::BottomCenter:
            _radar_Center = {W / 2, H - h / 2};
            break;
        case RadarLocations::BottomRight:
            _radar_Center = {W - w / 2, H - h / 2};
            break;
        case RadarLocations::Left:
            _radar_Center = {w / 2, H / 2};
            break;
        case RadarLocations::Center:
            _radar_Center = {W / 2, H / 2};
            break;
        case RadarLocations::Right:
            _radar_Center = {W - w / 2, H / 2};
            break;
        case RadarLocations::Custom:
            // Taken as screen pixels, unlike CustomRatios, where (0.5, 0.25) on a 1920 x 1080
            // screen becomes (960, 270).
            _radar_Center = Radar_CustomLocation;
            break;
        case RadarLocations::CustomRatios:
            _radar_Center = {Radar_CustomLocation.x * static_cast<float>(W), Radar_CustomLocation.y * static_cast<float>(H)};
            break;
    }
}

std::optional<engine::Rect> Radar::BlipRect(const glm::vec3& centre, const glm::vec3& object, float headingDegrees) const {
    const float range = (static_cast<float>(_radarWidth) - 2.0f) * 0.5f / ZoomLevel;
    // The distance includes height, although the blip's place uses only x and z, so an object far
    // above or below the centre can drop out while close on the map.
    if (glm::distance(centre, object) > range) return std::nullopt;
    const float bx = (centre.x - object.x) * ZoomLevel;
    const float bz = (centre.z - object.z) * ZoomLevel;
    const float a = glm::radians(headingDegrees);
    // The offsets run from object to centre, hence the minus in x and the plus in y. At zoom 4 and
    // heading 0, an object 10 units along +z has bz = -40 and lands 40 pixels above the centre. At
    // heading 90, an object 10 units along +x lands there instead. Half a blip is subtracted
    // because the rectangle starts at its top-left corner.
    const float x = _radar_Center.x - (bx * std::cos(a) - bz * std::sin(a)) - kBlipSide * 0.5f;
    const float y = _radar_Center.y + (bx * std::sin(a) + bz * std::cos(a)) - kBlipSide * 0.5f;
    return engine::Rect{x, y, kBlipSide, kBlipSide};
}

void Radar::DrawBlips(const std::string& tag, const std::shared_ptr<engine::Texture2D>& texture) const {
    const engine::GameObject* centre = _centerObject.Get();
    if (!centre || tag.empty()) return;
    const engine::GameObject* camera = PlayerCamera.Get();
    // Without a camera the heading is 0, so world +z points up.
    const float heading = camera ? camera->transform().eulerAngles().y : 0.0f;
    // The tag is searched on each pass, so objects that gain or lose it between passes are picked
    // up.
    for (const engine::GameObject* object : scene().FindGameObjectsWithTag(tag)) {
        if (const auto rect = BlipRect(centre->transform().position(), object->transform().position(), heading))
            engine::Gui::DrawTexture(*rect, texture);
    }
}

void Radar::OnGUI() {
    const float w = static_cast<float>(_radarWidth);
    // Later draws cover earlier ones, so the background has to come first and the centre mark
    // last.
    if (radarType != RadarTypes::Transparent && Rdr_Texture)
        engine::Gui::DrawTexture({_radar_Center.x - w * 0.5f, _radar_Center.y - w * 0.5f, w, w}, Rdr_Texture);
    if (radarBlip1Active) DrawBlips(radarBlip1Tag, _radarBlip1Texture);
    if (radarBlip2Active) DrawBlips(radarBlip2Tag, _radarBlip2Texture);
    if (radarBlip3Active) DrawBlips(radarBlip3Tag, _radarBlip3Texture);
    if (radarBlip4Active) DrawBlips(radarBlip4Tag, _radarBlip4Texture);
    if (Is_RdrCenterActive) {
        engine::Gui::DrawTexture({_radar_Center.x - 1.5f, _radar_Center.y - 1.5f, 3.0f, 3.0f}, _radar_CenterTexture);
        // The arrow's 40 x 40 box ends at the radar centre: it spans 20 pixels to each side and 40
        // pixels up.
        if (PlayerArrow) engine::Gui::DrawTexture({_radar_Center.x - 20.0f, _radar_Center.y - 40.0f, 40.0f, 40.0f}, PlayerArrow);
    }
}

}  // namespace game
