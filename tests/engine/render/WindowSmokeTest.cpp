#include "engine/core/Log.h"
#include "engine/platform/Window.h"
#include "engine/render/LitProgramCache.h"
#include "engine/render/Renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <glm/ext/matrix_transform.hpp>

#include <cstdlib>
#include <optional>
#include <set>
#include <string>

namespace engine {
namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;
const glm::vec4 kClear(0.02f, 0.02f, 0.035f, 1.0f);
// Must stay a colour that the main view does not come within 3 steps of, because the check expects
// no such pixel to the right of the inset.
const glm::vec4 kPipClear(0.10f, 0.25f, 0.30f, 1.0f);
const glm::vec4 kTextColor(1.0f, 0.85f, 0.2f, 1.0f);
const glm::vec4 kTextRect(20.0f, 20.0f, 600.0f, 60.0f);        // canvas pixels, origin bottom-left
const glm::vec4 kGuiRect(560.0f, 10.0f, 60.0f, 60.0f);         // GUI pixels, origin top-left
const glm::vec4 kBarRect(20.0f, 100.0f, 200.0f, 16.0f);
const glm::vec4 kDialRect(250.0f, 90.0f, 60.0f, 60.0f);
// Fractions of the window: at 640 x 360 this is a 192 x 108 area starting at (0, 252), the
// top-left corner.
const glm::vec4 kPipViewport(0.0f, 0.7f, 0.3f, 0.3f);

bool HasDisplay() {
    return std::getenv("DISPLAY") != nullptr || std::getenv("WAYLAND_DISPLAY") != nullptr;
}

// A camera at `eye` looking at `target`, in the engine's axes (+x is right of +z).
RenderCamera LookAt(glm::vec3 eye, glm::vec3 target, glm::vec3 up) {
    const glm::vec3 forward = glm::normalize(target - eye);
    // up x forward gives +x for up +y and forward +z. `up` must not be parallel to the view
    // direction, or the cross product is zero and cannot be normalized.
    const glm::vec3 right = glm::normalize(glm::cross(up, forward));
    RenderCamera camera;
    camera.position = eye;
    // The matrix columns are right, up and forward. Up is computed again from the other two, so
    // the axes are perpendicular even when the given `up` leans.
    camera.rotation = glm::quat_cast(glm::mat3(right, glm::cross(forward, right), forward));
    return camera;
}

glm::mat4 Trs(glm::vec3 position, glm::vec3 scale, float yawDegrees = 0.0f) {
    // Each glm call multiplies on the right, so a point is scaled first, then turned about y, then
    // moved.
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = glm::rotate(m, glm::radians(yawDegrees), glm::vec3(0.0f, 1.0f, 0.0f));
    return glm::scale(m, scale);
}

MeshDrawItem Item(PrimitiveKind kind, glm::mat4 model, glm::vec3 color) {
    MeshDrawItem item;
    item.primitive = kind;
    item.model = model;
    item.material.color = glm::vec4(color, 1.0f);
    return item;
}

// A dim room at night: floor, back wall, a few lit boxes and the other primitives, a warm
// lamp, a cool spot and faint moonlight, fog; a picture-in-picture view from above; UI on top.
RenderFrame BuildFrame(TextureId guiTexture) {
    RenderFrame frame;
    RenderCamera main = LookAt({0.0f, 1.7f, -4.5f}, {0.0f, 0.6f, 0.5f}, {0.0f, 1.0f, 0.0f});
    main.clearColor = kClear;
    // This camera looks straight down, so +y cannot serve as its up vector; +z is passed instead
    // and points to the top of the inset.
    RenderCamera pip = LookAt({0.0f, 14.0f, 0.0f}, glm::vec3(0.0f), {0.0f, 0.0f, 1.0f});
    pip.viewport = kPipViewport;
    pip.clearColor = kPipClear;
    pip.depth = 1.0f;
    // Listed first but drawn second: cameras draw by depth.
    frame.cameras = {pip, main};

    // RenderAndCheck reads the visibility results by position: the first item must be one that is
    // in view, and the last must be the box that is not.
    frame.items.push_back(Item(PrimitiveKind::Plane, Trs({0, 0, 0}, {10, 1, 10}), {0.42f, 0.38f, 0.33f}));
    frame.items.push_back(Item(PrimitiveKind::Box, Trs({0, 1.5f, 4.0f}, {10, 3, 0.2f}), {0.55f, 0.52f, 0.48f}));
    frame.items.push_back(Item(PrimitiveKind::Box, Trs({-1.2f, 0.4f, 0.5f}, glm::vec3(0.8f), 20), {0.7f, 0.32f, 0.2f}));
    frame.items.push_back(Item(PrimitiveKind::Box, Trs({0.3f, 0.35f, 1.2f}, glm::vec3(0.7f), -15), {0.3f, 0.42f, 0.62f}));
    MeshDrawItem outlined = Item(PrimitiveKind::Box, Trs({1.5f, 0.3f, 0.2f}, glm::vec3(0.6f), 40), {0.45f, 0.6f, 0.35f});
    // Set before the push, which stores a copy of the item.
    outlined.material.SetFloat(Material::kOutline, 1.0f);
    frame.items.push_back(outlined);
    frame.items.push_back(Item(PrimitiveKind::Sphere, Trs({-0.4f, 0.25f, -0.6f}, glm::vec3(0.5f)), {0.8f, 0.78f, 0.7f}));
    frame.items.push_back(Item(PrimitiveKind::Cylinder, Trs({2.6f, 0.5f, 1.6f}, {0.5f, 1.0f, 0.5f}), {0.6f, 0.5f, 0.4f}));
    frame.items.push_back(Item(PrimitiveKind::Capsule, Trs({-2.6f, 0.9f, 2.0f}, {0.7f, 0.9f, 0.7f}), {0.5f, 0.35f, 0.55f}));
    frame.items.push_back(Item(PrimitiveKind::Wedge, Trs({-3.0f, 0.5f, -0.2f}, glm::vec3(1.0f), 90), {0.5f, 0.45f, 0.3f}));
    // Behind the main camera and outside the view from above.
    frame.items.push_back(Item(PrimitiveKind::Box, Trs({0.0f, 1.0f, -30.0f}, glm::vec3(1.0f)), {1.0f, 1.0f, 1.0f}));

    RenderLight lamp;
    lamp.position = {0.0f, 2.6f, 0.5f};
    lamp.color = {1.0f, 0.78f, 0.5f};
    lamp.intensity = 1.6f;
    lamp.range = 7.0f;
    RenderLight torch;
    torch.kind = RenderLight::Kind::Spot;
    torch.position = {-2.5f, 2.5f, -2.5f};
    // Target minus position: the spot aims at the centre of the first small box. The vector is
    // passed on without being normalized.
    torch.direction = glm::vec3(-1.2f, 0.4f, 0.5f) - torch.position;
    torch.color = {0.65f, 0.75f, 1.0f};
    torch.intensity = 1.4f;
    torch.range = 10.0f;
    torch.spotAngleDegrees = 40.0f;
    RenderLight moon;
    moon.kind = RenderLight::Kind::Directional;
    moon.direction = {0.3f, -1.0f, 0.6f};
    moon.color = {0.45f, 0.5f, 0.75f};
    moon.intensity = 0.35f;
    // Sits where the lamp is. A renderer that ignored `enabled` would flood the room with red at
    // intensity 50.
    RenderLight off = lamp;
    off.enabled = false;
    off.color = {1.0f, 0.0f, 0.0f};
    off.intensity = 50.0f;
    frame.lights = {lamp, torch, moon, off};
    frame.fog.mode = RenderFog::Mode::Linear;
    // Linear fog runs from none at 6 units to full at 25; a point 15.5 units away is half fogged,
    // as (15.5 - 6) / 19 = 0.5.
    frame.fog.start = 6.0f;
    frame.fog.end = 25.0f;

    UiQuad panel;
    panel.rect = kTextRect;
    panel.color = {0.0f, 0.0f, 0.0f, 0.55f};
    // Added before the text on the same rectangle, so the half-transparent panel lies behind the
    // letters and does not dim them.
    frame.ui.Add(panel);
    UiText text;
    text.rect = kTextRect;
    text.text = "找到钥匙，打开门";
    text.style.pixelSize = 32.0f;
    text.style.bold = true;
    text.style.horizontal = TextHAlign::Center;
    text.style.vertical = TextVAlign::Middle;
    text.color = kTextColor;
    frame.ui.Add(text);
    UiQuad bar;
    bar.rect = kBarRect;
    bar.color = {1.0f, 0.0f, 0.0f, 1.0f};
    bar.fill = UiQuad::Fill::Horizontal;
    // Half of 200 pixels: the bar should be red from x 20 to 120 and absent from there to 220.
    bar.fillAmount = 0.5f;
    frame.ui.Add(bar);
    UiQuad dial;
    dial.rect = kDialRect;
    dial.color = {0.0f, 1.0f, 0.0f, 1.0f};
    dial.fill = UiQuad::Fill::Radial360;
    // Start angle and direction are left at their defaults; the pixel checks depend on these being
    // the top and clockwise.
    dial.fillAmount = 0.25f;
    frame.ui.Add(dial);
    // Takes its rectangle in GUI coordinates, with y down, unlike the quads and the text above.
    frame.ui.AddGuiTexture(kGuiRect, guiTexture);
    return frame;
}

// Pixel access in canvas coordinates (origin bottom-left) on a picture stored top row first.
glm::ivec3 At(const Bitmap& image, int x, int yUp) {
    // yUp 0 is the last stored row, height - 1, and yUp height - 1 is row 0.
    const std::uint8_t* p = image.Pixel(x, image.height - 1 - yUp);
    return {p[0], p[1], p[2]};
}

bool Near(glm::ivec3 a, glm::vec4 expected, int tolerance) {
    // Adding 0.5 before the cut to integer rounds to the nearest step: 0.85 * 255 = 216.75 becomes
    // 217. Alpha is not compared.
    const glm::ivec3 e(glm::vec3(expected) * 255.0f + 0.5f);
    return std::abs(a.x - e.x) <= tolerance && std::abs(a.y - e.y) <= tolerance && std::abs(a.z - e.z) <= tolerance;
}

// Counts matching pixels in a rectangle given as x, y, width, height from the bottom-left. The
// right and top edges are exclusive and nothing is clamped, so the rectangle must lie inside the
// image.
int CountNear(const Bitmap& image, glm::vec4 rect, glm::vec4 color, int tolerance) {
    int count = 0;
    for (int y = static_cast<int>(rect.y); y < static_cast<int>(rect.y + rect.w); ++y) {
        for (int x = static_cast<int>(rect.x); x < static_cast<int>(rect.x + rect.z); ++x) {
            count += Near(At(image, x, y), color, tolerance) ? 1 : 0;
        }
    }
    return count;
}

class WindowSmoke : public ::testing::Test {
protected:
    // Opens the window and renderer, or says why the test cannot run.
    std::optional<std::string> Start(GlApi api) {
        if (!HasDisplay()) {
            return "no display (DISPLAY and WAYLAND_DISPLAY unset); ctest runs this under xvfb-run";
        }
        WindowOptions options;
        options.title = "render smoke test";
        options.width = kWidth;
        options.height = kHeight;
        options.resizable = false;
        options.highDpi = false;
        options.vsync = false;
        options.api = api;
        const WindowResult result = window_.Open(options);
        // A display may simply lack ES 3.0, so for that API a failed open is a reason to skip.
        if (result != WindowResult::Ok && api == GlApi::Es) {
            return "no OpenGL ES 3.0 context on this display";
        }
        // With the core API a failed open is recorded as a failure first; the skip that the caller
        // then makes does not undo it.
        EXPECT_EQ(result, WindowResult::Ok);
        if (result != WindowResult::Ok) {
            return "the window did not open";
        }
        RendererOptions rendererOptions;
        // Follows the context that was really created, not the one asked for.
        rendererOptions.gles = window_.IsGles();
        EXPECT_TRUE(renderer_.Initialize(rendererOptions));
        if (!renderer_.IsInitialized()) {
            return "the renderer did not start";
        }
        return std::nullopt;
    }

    void TearDown() override {
        // The renderer goes first, while the window's GL context still exists. TearDown also runs
        // after a skip, so both calls are made on a window that may never have opened.
        renderer_.Shutdown();
        window_.Close();
    }

    // Renders the test frame and checks from the picture what each part drew.
    void RenderAndCheck(const std::string& pngPath) {
        Bitmap magenta;
        magenta.width = magenta.height = 4;
        magenta.rgba.assign(4 * 4 * 4, 0);
        // Sets red, blue and alpha of each four-byte pixel and leaves green at the 0 from the line
        // above.
        for (std::size_t i = 0; i < magenta.rgba.size(); i += 4) {
            magenta.rgba[i] = 255;
            magenta.rgba[i + 2] = 255;
            magenta.rgba[i + 3] = 255;
        }
        const TextureId guiTexture = renderer_.CreateTexture(magenta, {.smooth = false});
        // 0 is the id of no texture, so here it means that creation failed.
        ASSERT_NE(guiTexture, 0u);
        const RenderFrame frame = BuildFrame(guiTexture);
        const glm::ivec2 size = window_.DrawableSize();
        // The sample points below are window pixels, so they hold only if the drawable has exactly
        // this size.
        ASSERT_EQ(size, glm::ivec2(kWidth, kHeight));
        renderer_.Render(frame, size);
        // Taken before the swap, because the back buffer's contents are undefined afterwards.
        ASSERT_TRUE(renderer_.WriteScreenshot(pngPath, size));
        window_.SwapBuffers();

        const RenderStats& stats = renderer_.LastStats();
        // One entry per item, in the order of frame.items; this has to hold before the first and
        // last entries are read.
        ASSERT_EQ(stats.itemSeen.size(), frame.items.size());
        EXPECT_TRUE(stats.itemSeen.front());
        EXPECT_FALSE(stats.itemSeen.back()) << "the box behind the camera passed the view test";

        // The checks run on the saved file, so writing and loading the picture are covered as
        // well.
        const Bitmap image = Bitmap::Load(pngPath);
        ASSERT_EQ(image.width, kWidth);
        ASSERT_EQ(image.height, kHeight);

        // 3D: most of the middle of the view is lit geometry, not the clear colour.
        int geometry = 0, middle = 0;
        // The middle third is 213 x 120 = 25560 pixels, so more than 12780 of them must differ
        // from the clear colour.
        for (int y = kHeight / 3; y < 2 * kHeight / 3; ++y) {
            for (int x = kWidth / 3; x < 2 * kWidth / 3; ++x) {
                ++middle;
                geometry += Near(At(image, x, y), kClear, 12) ? 0 : 1;
            }
        }
        EXPECT_GT(geometry, middle / 2);

        // Picture-in-picture: its clear colour shows inside its viewport and nowhere else.
        const glm::vec4 pipRect(kPipViewport.x * kWidth, kPipViewport.y * kHeight, kPipViewport.z * kWidth,
                                kPipViewport.w * kHeight);
        // The inset has 192 * 108 = 20736 pixels and more than 2073 must show its clear colour;
        // the low share leaves room for the geometry drawn there.
        EXPECT_GT(CountNear(image, pipRect, kPipClear, 3), static_cast<int>(pipRect.z * pipRect.w) / 10);
        // Looks at the full height from x 194 to the right edge. The 2 pixel gap keeps the inset's
        // border out of the count.
        EXPECT_EQ(CountNear(image, {pipRect.z + 2, 0, kWidth - pipRect.z - 2, kHeight}, kPipClear, 3), 0);

        // Text: solid pixels of the text colour inside its rectangle.
        EXPECT_GT(CountNear(image, kTextRect, kTextColor, 40), 300);

        // GUI texture: GUI y runs down from the top, so it lands in the top-right corner.
        const int guiX = static_cast<int>(kGuiRect.x + kGuiRect.z / 2);
        // The centre is 10 + 30 = 40 rows below the top, which is 360 - 1 - 40 = 319 from the
        // bottom.
        const int guiYUp = kHeight - 1 - static_cast<int>(kGuiRect.y + kGuiRect.w / 2);
        EXPECT_TRUE(Near(At(image, guiX, guiYUp), {1, 0, 1, 1}, 2));

        // Horizontal fill at 0.5 covers the left half only.
        const int barY = static_cast<int>(kBarRect.y + kBarRect.w / 2);
        // Samples x 70, inside the filled half, and x 170, outside it. The second check has the
        // wider tolerance, so even a faint mix of near-red there fails.
        EXPECT_TRUE(Near(At(image, static_cast<int>(kBarRect.x + kBarRect.z * 0.25f), barY), {1, 0, 0, 1}, 2));
        EXPECT_FALSE(Near(At(image, static_cast<int>(kBarRect.x + kBarRect.z * 0.75f), barY), {1, 0, 0, 1}, 40));

        // Radial fill at 0.25 from 12 o'clock clockwise covers the top-right quarter only.
        const int dialTop = static_cast<int>(kDialRect.y + kDialRect.w * 0.75f);
        const int dialBottom = static_cast<int>(kDialRect.y + kDialRect.w * 0.25f);
        const int dialRight = static_cast<int>(kDialRect.x + kDialRect.z * 0.75f);
        const int dialLeft = static_cast<int>(kDialRect.x + kDialRect.z * 0.25f);
        // The samples lie 15 pixels in from the dial's edges: (295, 135) must be green, while
        // (265, 135) and (295, 105) must not be.
        EXPECT_TRUE(Near(At(image, dialRight, dialTop), {0, 1, 0, 1}, 2));
        EXPECT_FALSE(Near(At(image, dialLeft, dialTop), {0, 1, 0, 1}, 40));
        EXPECT_FALSE(Near(At(image, dialRight, dialBottom), {0, 1, 0, 1}, 40));
    }

    Window window_;
    Renderer renderer_;
};

std::string OutputPath(const std::string& name) {
    return ::testing::TempDir() + name;
}

TEST_F(WindowSmoke, RendersLitRoomPictureInPictureAndChineseText) {
    // Created before Start, so that messages from opening the window and starting the renderer are
    // counted too.
    LogCapture capture;
    if (auto reason = Start(GlApi::Core)) {
        GTEST_SKIP() << *reason;
    }
    // HH_RENDER_SCREENSHOT names where to keep the picture for people to look at.
    const char* keep = std::getenv("HH_RENDER_SCREENSHOT");
    RenderAndCheck(keep != nullptr ? std::string(keep) : OutputPath("render-smoke.png"));
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0);
    EXPECT_EQ(capture.CountLevel(LogLevel::Warning), 0);
}

TEST_F(WindowSmoke, GlyphCacheStartsAfreshWhenFullAndLaterTextStillDraws) {
    LogCapture capture;
    if (auto reason = Start(GlApi::Core)) {
        GTEST_SKIP() << *reason;
    }
    // More distinct large glyphs than one atlas holds, clipped to a single pixel.
    std::u32string many;
    // 1500 consecutive ideographs, no two alike, so no glyph can be reused. At 64 x 64 pixels each
    // they would need about 6.1 million pixels.
    for (char32_t c = 0x4E00; c < 0x4E00 + 1500; ++c) {
        many.push_back(c);
    }
    RenderFrame frame;
    UiText flood;
    flood.rect = {0.0f, 0.0f, static_cast<float>(kWidth), static_cast<float>(kHeight)};
    flood.text = TextLayout::EncodeUtf8(many);
    flood.style.pixelSize = 64.0f;
    // The test counts on clipped glyphs still being put into the atlas: only one pixel of them may
    // show, yet the atlas must fill up.
    flood.clip = {0.0f, 0.0f, 1.0f, 1.0f};
    frame.ui.Add(flood);
    UiText line;
    line.rect = kTextRect;
    line.text = "找到钥匙，打开门";
    line.style.pixelSize = 32.0f;
    line.color = kTextColor;
    // Added after the flood, so its glyphs are needed when the atlas has already been filled.
    frame.ui.Add(line);

    const glm::ivec2 size = window_.DrawableSize();
    renderer_.Render(frame, size);
    const Bitmap image = renderer_.CaptureFramebuffer(size);
    window_.SwapBuffers();
    // Without at least one reset the flood was too small, and the text check below would say
    // nothing about a full atlas.
    EXPECT_GE(renderer_.LastStats().glyphAtlasResets, 1);
    EXPECT_GT(CountNear(image, kTextRect, kTextColor, 40), 200);
    // A strip over x 2 to 638 and y 2 to 18: beside and above the one clipped pixel, and below the
    // text rectangle that starts at y 20.
    EXPECT_EQ(CountNear(image, {2.0f, 2.0f, kWidth - 4.0f, kTextRect.y - 4.0f}, {1, 1, 1, 1}, 60), 0)
        << "the clipped text drew outside its clip";
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0);
}

// The 3D scene drawn at half the window's size and stretched over it: the same picture, the
// picture-in-picture in its corner, the HUD's text and bars at full size on top.
TEST_F(WindowSmoke, SceneDrawnAtHalfSizeStillFillsTheWindow) {
    LogCapture capture;
    if (auto reason = Start(GlApi::Core)) {
        GTEST_SKIP() << *reason;
    }
    renderer_.SetSceneScale(0.5f);
    RenderAndCheck(OutputPath("render-smoke-half.png"));
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0);
}

TEST_F(WindowSmoke, OpenGlEsContextRendersTheSameFrame) {
    LogCapture capture;
    if (auto reason = Start(GlApi::Es)) {
        GTEST_SKIP() << *reason;
    }
    // The renderer took its mode from the window, so both must report ES before the shared checks
    // mean anything for it.
    EXPECT_TRUE(window_.IsGles());
    EXPECT_TRUE(renderer_.IsGles());
    RenderAndCheck(OutputPath("render-smoke-es.png"));
    EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0);
}

// The lit shader is put together per draw from the lights, maps and material it needs; every
// such combination must build on both APIs, or the draws needing it would silently be skipped.
TEST_F(WindowSmoke, EveryLitShaderVariantBuilds) {
    using Kind = LitVariant::LightKind;
    for (const GlApi api : {GlApi::Core, GlApi::Es}) {
        SCOPED_TRACE(api == GlApi::Es ? "OpenGL ES" : "OpenGL");
        LogCapture capture;
        if (auto reason = Start(api)) {
            if (api == GlApi::Es) continue;  // no ES context on this display
            GTEST_SKIP() << *reason;
        }
        LitProgramCache cache;
        ASSERT_TRUE(cache.Initialize(window_.IsGles(), 0, 1));
        std::set<std::uint32_t> keys;
        int n = 0;
        // Every light list the renderer makes (kinds in order, up to four), each with a different
        // material, fog, sky and shadow setting.
        for (int combo = 0; combo < 256; ++combo) {
            LitVariant v;
            int count = 0;
            bool ordered = true;
            for (int k = 0; k < 4; ++k) {
                const int kind = (combo >> (2 * k)) & 3;
                v.lights[static_cast<std::size_t>(k)] = static_cast<Kind>(kind);
                if (kind != 0) {
                    ordered = ordered && count == k && (k == 0 || kind >= (combo >> (2 * k - 2) & 3));
                    ++count;
                }
            }
            if (!ordered) continue;  // the renderer fills slots from the first, directional before point before spot
            if (count > 0 && n % 2 == 0) v.shadowMap[0] = 0;
            if (count > 1 && n % 3 == 0) v.shadowMap[static_cast<std::size_t>(count - 1)] = 1;
            v.texture = static_cast<LitVariant::TextureMode>(n % 3);
            v.worldTiling = v.texture != LitVariant::TextureMode::None && n % 2 == 1;
            v.fog = n % 3;
            v.skyPerVertex = v.lights[0] == Kind::Directional && n % 2 == 0;
            v.rim = n % 4 == 0;
            v.limbs = n % 5 == 0;
            EXPECT_NE(cache.Get(v), nullptr) << "variant " << v.Key();
            keys.insert(v.Key());
            ++n;
        }
        EXPECT_EQ(n, 35);
        // One program per distinct variant (plus the one Initialize checks): no two share a key.
        EXPECT_EQ(keys.size(), static_cast<std::size_t>(n));
        EXPECT_EQ(capture.CountLevel(LogLevel::Error), 0);
        cache.Release();
        TearDown();
    }
}

}  // namespace
}  // namespace engine
