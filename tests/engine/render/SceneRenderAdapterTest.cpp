/*
 * Checks that the adapter turns the live scene into a render frame holding cameras, lights,
 * ambient, fog and mesh draw items. A test sets up components, calls Frame() to run a whole engine
 * frame and reads the result, so changes to a component show only after the next call. Texture
 * uploads go to callbacks that record sizes and released ids in the fixture, which lets the tests
 * count uploads without a GPU. Image files are read from a temporary content directory.
 */
#include "engine/core/GameObject.h"
#include "engine/core/MathUtil.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SharedMaterials.h"
#include "engine/render/Renderer.h"
#include "engine/render/SceneRenderAdapter.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/ProcessRun.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

using namespace engine;

namespace {

// The adapter on a headless engine, with texture uploads recorded instead of sent to a GPU.
class SceneRenderAdapterTest : public testing_support::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        TextureUploads uploads;
        uploads.create = [this](const Bitmap& image, const TextureOptions&) {
            uploadedSizes_.push_back({image.width, image.height});
            // The size is stored first, so the first id is 101. Ids never come out as 0, which the
            // tests take to mean that an item has no texture.
            return static_cast<TextureId>(100 + uploadedSizes_.size());
        };
        uploads.update = [](TextureId, const Bitmap&) { return true; };
        uploads.destroy = [this](TextureId id) { destroyed_.push_back(id); };
        adapter_ = &Eng().AddModule(std::make_unique<SceneRenderAdapter>(std::move(uploads), content_.path()));
    }

    // Builds the frame the way a window frame does: at the end of a whole engine frame.
    const RenderFrame& Frame() {
        Step();
        // The reference points at the adapter's own frame, so values needed after another call to
        // Frame() should be copied first.
        return adapter_->frame();
    }

    GameObject* Make(const std::string& name, GameObject* parent = nullptr) { return World().CreateGameObject(name, parent); }

    testing_support::TempDir content_{"adapter_content"};
    SceneRenderAdapter* adapter_ = nullptr;
    std::vector<glm::ivec2> uploadedSizes_;
    std::vector<TextureId> destroyed_;
};

// Comparing each component on its own makes a failure show which axis is off. Rotated values carry
// rounding errors, hence the tolerance.
void ExpectNear(glm::vec3 actual, glm::vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(SceneRenderAdapterTest, CamerasCarryWorldPoseViewAndOnlyLiveOnesDraw) {
    // A parent turned a quarter to the right: the child's local +z ends up along world +x.
    GameObject* rig = Make("Rig");
    rig->transform().SetPosition({1, 0, 0});
    rig->transform().SetEulerAngles({0, 90, 0});
    GameObject* eye = Make("Eye", rig);
    // The parent's quarter turn carries the local z of 2 onto world +x, so the eye ends up at (1,
    // 0, 0) + (2, 2, 0) = (3, 2, 0).
    eye->transform().SetLocalPosition({0, 2, 2});
    auto* camera = eye->AddComponent<Camera>();
    camera->fieldOfView = 45;
    camera->nearClipPlane = 0.5f;
    camera->farClipPlane = 80;
    camera->rect = {0, 0.7f, 0.3f, 0.3f};
    camera->depth = 2;
    camera->cullingMask = 1 << 8;
    camera->backgroundColor = {0.1f, 0.2f, 0.3f, 1};

    // A disabled component and an inactive object are separate ways to drop out. Expecting exactly
    // one camera in the frame covers both.
    Make("Disabled")->AddComponent<Camera>()->SetEnabled(false);
    GameObject* hidden = Make("Hidden");
    hidden->AddComponent<Camera>();
    hidden->SetActive(false);

    const RenderFrame& frame = Frame();
    ASSERT_EQ(frame.cameras.size(), 1u);
    const RenderCamera& view = frame.cameras[0];
    ExpectNear(view.position, {3, 2, 0});
    // A camera looks along its local +z, which the parent's turn points at world +x.
    ExpectNear(view.rotation * glm::vec3(0, 0, 1), {1, 0, 0});
    EXPECT_FLOAT_EQ(view.fovYDegrees, 45);
    EXPECT_FLOAT_EQ(view.nearPlane, 0.5f);
    EXPECT_FLOAT_EQ(view.farPlane, 80);
    EXPECT_EQ(view.viewport, glm::vec4(0, 0.7f, 0.3f, 0.3f));
    EXPECT_FLOAT_EQ(view.depth, 2);
    EXPECT_EQ(view.cullingMask, 1u << 8);
    EXPECT_EQ(view.clearColor, glm::vec4(0.1f, 0.2f, 0.3f, 1));
}

TEST_F(SceneRenderAdapterTest, ClearFlagsChooseWhatACameraClears) {
    const struct {
        CameraClear flags;
        RenderCamera::Clear clear;
    } cases[] = {
        {CameraClear::SolidColor, RenderCamera::Clear::ColorAndDepth},
        {CameraClear::Skybox, RenderCamera::Clear::ColorAndDepth},
        {CameraClear::DepthOnly, RenderCamera::Clear::DepthOnly},
        {CameraClear::Nothing, RenderCamera::Clear::None},
    };
    // One camera serves all cases, so the test also shows that the flags are read anew for each
    // frame.
    auto* camera = Make("Camera")->AddComponent<Camera>();
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.flags));
        camera->clearFlags = c.flags;
        const RenderFrame& frame = Frame();
        ASSERT_EQ(frame.cameras.size(), 1u);
        EXPECT_EQ(frame.cameras[0].clear, c.clear);
    }
}

TEST_F(SceneRenderAdapterTest, LightsShineFromTheirObjectsAndFollowTheirActiveState) {
    GameObject* lamp = Make("Lamp");
    lamp->transform().SetPosition({0, 3, 1});
    lamp->transform().SetEulerAngles({90, 0, 0});  // pointing straight down
    auto* spot = lamp->AddComponent<Light>();
    spot->type = LightType::Spot;
    spot->color = {1, 0.5f, 0.25f, 1};
    spot->intensity = 2;
    spot->range = 7;
    spot->spotAngle = 40;
    GameObject* moon = Make("Moon");
    moon->AddComponent<Light>()->type = LightType::Directional;

    const RenderFrame& frame = Frame();
    // Lights come out in the order in which they were made, so the lamp is at index 0 and the moon
    // at index 1.
    ASSERT_EQ(frame.lights.size(), 2u);
    const RenderLight& out = frame.lights[0];
    EXPECT_EQ(out.kind, RenderLight::Kind::Spot);
    ExpectNear(out.position, {0, 3, 1});
    // Light leaves along local +z, and a turn of 90 degrees about x points that at -y.
    ExpectNear(out.direction, {0, -1, 0});
    ExpectNear(out.color, {1, 0.5f, 0.25f});
    EXPECT_FLOAT_EQ(out.intensity, 2);
    EXPECT_FLOAT_EQ(out.range, 7);
    EXPECT_FLOAT_EQ(out.spotAngleDegrees, 40);
    EXPECT_EQ(frame.lights[1].kind, RenderLight::Kind::Directional);

    // The moon goes dark through its object and the spot through its component; either one must be
    // enough to remove a light.
    moon->SetActive(false);
    spot->SetEnabled(false);
    EXPECT_TRUE(Frame().lights.empty());
}

TEST_F(SceneRenderAdapterTest, FirstLiveRenderSettingsGiveAmbientAndFog) {
    EXPECT_EQ(Frame().fog.mode, RenderFog::Mode::Off) << "without settings the scene has no fog";

    // This one is made first and has a red ambient, so it would win and show in the result if
    // inactive objects were counted.
    GameObject* hidden = Make("Hidden");
    hidden->AddComponent<RenderSettings>()->ambient = {1, 0, 0, 1};
    hidden->SetActive(false);
    auto* night = Make("Night")->AddComponent<RenderSettings>();
    night->ambient = {0.1f, 0.1f, 0.2f, 1};
    night->fog = FogMode::Exponential;
    night->fogColor = {0.0f, 0.05f, 0.1f, 1};
    night->fogDensity = 0.2f;
    // A live object made after Night must not replace its settings; a green ambient would give
    // that away.
    Make("Later")->AddComponent<RenderSettings>()->ambient = {0, 1, 0, 1};

    const RenderFrame& frame = Frame();
    ExpectNear(frame.ambient, {0.1f, 0.1f, 0.2f});
    EXPECT_EQ(frame.fog.mode, RenderFog::Mode::Exponential);
    ExpectNear(frame.fog.color, {0.0f, 0.05f, 0.1f});
    EXPECT_FLOAT_EQ(frame.fog.density, 0.2f);
}

TEST_F(SceneRenderAdapterTest, MeshRenderersDrawWithWorldMatrixLayerAndMaterial) {
    GameObject* table = Make("Table");
    table->transform().SetPosition({1, 0, 0});
    table->transform().SetEulerAngles({0, 90, 0});
    table->transform().SetLocalScale({2, 2, 2});
    GameObject* cup = Make("Cup", table);
    cup->SetLayer(8);
    cup->transform().SetLocalPosition({0, 0.5f, 1});
    auto* renderer = cup->AddComponent<MeshRenderer>();
    renderer->mesh = MeshShape::Cylinder;
    renderer->color = {0.2f, 0.4f, 0.6f, 0.5f};
    renderer->emissive = {0.1f, 0, 0, 1};
    // The value is set by name and must arrive in the material under the kOutline key checked
    // below.
    renderer->SetFloat("_Outline", 0.75f);

    GameObject* hidden = Make("Hidden");
    hidden->AddComponent<MeshRenderer>();
    hidden->SetActive(false);
    Make("Disabled")->AddComponent<MeshRenderer>()->SetEnabled(false);

    const RenderFrame& frame = Frame();
    // The table has no renderer of its own and only lends its transform to the cup, so the cup is
    // the only item.
    ASSERT_EQ(frame.items.size(), 1u);
    const MeshDrawItem& item = frame.items[0];
    EXPECT_EQ(item.primitive, PrimitiveKind::Cylinder);
    EXPECT_EQ(item.layer, 8);
    // Local (0, 0.5, 1) doubled and turned onto +x, from (1, 0, 0).
    ExpectNear(glm::vec3(item.model[3]), {3, 1, 0});
    // With w = 0 the position drops out and only turn and scale remain: local +z points along +x
    // with length 2, taken from the parent's scale.
    ExpectNear(glm::vec3(item.model * glm::vec4(0, 0, 1, 0)), {2, 0, 0});
    EXPECT_EQ(item.material.color, glm::vec4(0.2f, 0.4f, 0.6f, 0.5f));
    ExpectNear(item.material.emissive, {0.1f, 0, 0});
    EXPECT_FLOAT_EQ(item.material.GetFloat(Material::kOutline), 0.75f);
    EXPECT_EQ(item.material.texture, 0u);
}

TEST_F(SceneRenderAdapterTest, SharedMaterialColourChangesEveryRendererNamingItAtOnce) {
    auto& shared = Eng().AddModule(std::make_unique<SharedMaterials>());
    auto* wallA = Make("A")->AddComponent<MeshRenderer>();
    wallA->sharedMaterial = "wallpaper";
    wallA->color = {0.5f, 0.5f, 0.5f, 1};
    auto* own = Make("Own")->AddComponent<MeshRenderer>();
    own->color = {0, 1, 0, 1};

    // Naming a shared material that has no entry is not an error; the renderer falls back to its
    // own colour.
    EXPECT_EQ(Frame().items[0].material.color, glm::vec4(0.5f, 0.5f, 0.5f, 1)) << "no entry yet: its own colour";

    // The colour is set while wallA already exists and wallB does not, so the frame below covers
    // both a renderer made before the change and one made after it.
    shared.SetColor("wallpaper", {0.2f, 0.1f, 0.4f, 1});
    auto* wallB = Make("B")->AddComponent<MeshRenderer>();  // made after the change
    wallB->sharedMaterial = "wallpaper";
    // White differs from the shared colour, so the check on this item fails if its own colour
    // wins.
    wallB->color = {1, 1, 1, 1};

    const RenderFrame& frame = Frame();
    ASSERT_EQ(frame.items.size(), 3u);
    EXPECT_EQ(frame.items[0].material.color, glm::vec4(0.2f, 0.1f, 0.4f, 1));
    EXPECT_EQ(frame.items[1].material.color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(frame.items[2].material.color, glm::vec4(0.2f, 0.1f, 0.4f, 1));
    EXPECT_EQ(shared.GetColor("wallpaper"), (Color{0.2f, 0.1f, 0.4f, 1}));
    // Asking for an unknown name returns an empty optional rather than a default colour.
    EXPECT_FALSE(shared.GetColor("plaster").has_value());
}

TEST_F(SceneRenderAdapterTest, TexturesLoadOncePerFileAndAMissingOneIsReportedOnce) {
    std::filesystem::create_directories(content_.path() + "/textures");
    Bitmap picture;
    picture.width = 4;
    picture.height = 2;
    // Four bytes per pixel for 4 x 2 pixels make 32 bytes. The unequal sides let the size check
    // below catch swapped width and height.
    picture.rgba.assign(4 * 2 * 4, 200);
    ASSERT_TRUE(picture.WritePng(content_.path() + "/textures/wood.png"));

    auto* floor = Make("Floor")->AddComponent<MeshRenderer>();
    floor->texture = "wood.png";
    Make("Shelf")->AddComponent<MeshRenderer>()->texture = "wood";  // the extension may be left out
    Make("Odd")->AddComponent<MeshRenderer>()->texture = "missing.png";

    const RenderFrame& first = Frame();
    ASSERT_EQ(first.items.size(), 3u);
    EXPECT_NE(first.items[0].material.texture, 0u);
    EXPECT_EQ(first.items[1].material.texture, first.items[0].material.texture);
    // A renderer whose file is missing is still drawn, only without a texture.
    EXPECT_EQ(first.items[2].material.texture, 0u);
    // The id is copied because the next call to Frame() may rebuild the frame that `first` refers
    // to.
    const TextureId wood = first.items[0].material.texture;
    const RenderFrame& second = Frame();
    EXPECT_EQ(second.items[0].material.texture, wood);
    ASSERT_EQ(uploadedSizes_.size(), 1u) << "one upload per file, kept across frames";
    EXPECT_EQ(uploadedSizes_[0], glm::ivec2(4, 2));

    int missingReports = 0;
    for (const auto& line : log_.Lines()) {
        if (line.text.find("missing.png") != std::string::npos) {
            ++missingReports;
            EXPECT_EQ(line.level, LogLevel::Warning);
            EXPECT_NE(line.text.find("/Odd"), std::string::npos) << line.text;
        }
    }
    // Two frames have asked for the missing file by now, so a count of one shows that the failure
    // is remembered and not logged per frame. The warning names the object, which tells where the
    // bad texture is set.
    EXPECT_EQ(missingReports, 1);

    // Frame references and adapter_ must not be used after this. The list of released ids belongs
    // to the fixture, so it can still be read, and it must hold the one real texture once and
    // nothing for the missing file.
    engine_.reset();  // the adapter goes with the engine and gives its textures back
    EXPECT_EQ(destroyed_, std::vector<TextureId>{wood});
}

}  // namespace
