/*
 * Turns the engine's live scene objects and UI draw list into a RenderFrame, and uploads the
 * textures and models that the frame refers to. Build starts from an empty frame and fills in
 * cameras, lights, settings, meshes and UI in turn. Uploads go through the callbacks in
 * TextureUploads, so the adapter works on a Renderer or on functions handed in by the caller, and
 * id 0 means "no texture". Texture ids are kept between frames in maps by name, by file path and
 * by run-time texture, so a picture is uploaded at first use rather than per frame. The callbacks
 * must stay usable until the destructor has run, because it destroys textures through them.
 */
#include "engine/render/SceneRenderAdapter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/IndoorVolume.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ModelRenderer.h"
#include "engine/graphics/SharedMaterials.h"
#include "engine/render/ProceduralIcons.h"
#include "engine/render/ProceduralTextures.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Texture2D.h"
#include "engine/ui/UiDrawCommand.h"
#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace engine {
namespace {

glm::vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
glm::vec3 ToVec3(const Color& c) { return {c.r, c.g, c.b}; }

// Skybox clears like SolidColor, so such a camera shows its backgroundColor. The return after the
// switch catches a value outside the enum.
RenderCamera::Clear ClearOf(CameraClear flags) {
    switch (flags) {
        case CameraClear::Skybox:
        case CameraClear::SolidColor:
            return RenderCamera::Clear::ColorAndDepth;
        case CameraClear::DepthOnly:
            return RenderCamera::Clear::DepthOnly;
        case CameraClear::Nothing:
            return RenderCamera::Clear::None;
    }
    return RenderCamera::Clear::ColorAndDepth;
}

// A value outside the enum falls back to a point light.
RenderLight::Kind KindOf(LightType type) {
    switch (type) {
        case LightType::Directional:
            return RenderLight::Kind::Directional;
        case LightType::Point:
            return RenderLight::Kind::Point;
        case LightType::Spot:
            return RenderLight::Kind::Spot;
    }
    return RenderLight::Kind::Point;
}

RenderFog::Mode FogOf(FogMode mode) {
    switch (mode) {
        case FogMode::Off:
            return RenderFog::Mode::Off;
        case FogMode::Linear:
            return RenderFog::Mode::Linear;
        case FogMode::Exponential:
            return RenderFog::Mode::Exponential;
    }
    return RenderFog::Mode::Off;
}

// A value outside the enum draws as a box, so the object stays visible.
PrimitiveKind PrimitiveOf(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box:
            return PrimitiveKind::Box;
        case MeshShape::Plane:
            return PrimitiveKind::Plane;
        case MeshShape::Cylinder:
            return PrimitiveKind::Cylinder;
        case MeshShape::Sphere:
            return PrimitiveKind::Sphere;
        case MeshShape::Capsule:
            return PrimitiveKind::Capsule;
        case MeshShape::Wedge:
            return PrimitiveKind::Wedge;
    }
    return PrimitiveKind::Box;
}

// Packs width into z and height into w; AddSlicedQuad reads them back from there.
glm::vec4 ToVec4(const Rect& r) { return {r.x, r.y, r.width, r.height}; }

UiQuad::Fill FillOf(FillMethod method) {
    switch (method) {
        case FillMethod::None:
            return UiQuad::Fill::None;
        case FillMethod::Horizontal:
            return UiQuad::Fill::Horizontal;
        case FillMethod::Vertical:
            return UiQuad::Fill::Vertical;
        case FillMethod::Radial360:
            return UiQuad::Fill::Radial360;
    }
    return UiQuad::Fill::None;
}

// Radial origins 0 bottom, 1 right, 2 top, 3 left, as clockwise degrees from 12 o'clock.
float RadialStartDegrees(int fillOrigin) {
    switch (fillOrigin) {
        case 0:
            return 180.0f;
        case 1:
            return 90.0f;
        case 3:
            return 270.0f;
        // Covers origin 2 (top) and any number outside 0..3.
        default:
            return 0.0f;
    }
}

// Compares with margins instead of exact fractions, so rounding in the fraction cannot change the
// result.
TextHAlign HorizontalOf(Alignment a) {
    const float f = HorizontalFraction(a);
    return f < 0.25f ? TextHAlign::Left : (f > 0.75f ? TextHAlign::Right : TextHAlign::Center);
}

TextVAlign VerticalOf(Alignment a) {
    const float f = VerticalFraction(a);  // 1 = top
    return f > 0.75f ? TextVAlign::Top : (f < 0.25f ? TextVAlign::Bottom : TextVAlign::Middle);
}

// A run-time texture's pixels as RGBA8, still bottom row first.
Bitmap PixelsOf(const Texture2D& texture) {
    Bitmap image;
    image.width = texture.width();
    image.height = texture.height();
    const std::vector<uint8_t>& pixels = texture.pixels();
    // Widened to size_t before multiplying so that a large picture does not overflow int; a
    // negative side counts as zero.
    const std::size_t count = static_cast<std::size_t>(std::max(0, image.width)) * std::max(0, image.height);
    if (texture.format() == TextureFormat::RGBA32) {
        // A buffer that is too short leaves rgba empty while width and height stay set.
        // RuntimeTextureId therefore tests rgba as well as Empty().
        if (pixels.size() >= count * 4) {
            image.rgba.assign(pixels.begin(), pixels.begin() + static_cast<std::ptrdiff_t>(count * 4));
        }
        return image;
    }
    // Every format other than RGBA32 is read as three bytes per pixel.
    if (pixels.size() < count * 3) {
        return image;
    }
    image.rgba.resize(count * 4);
    // Widens three bytes to four with full alpha: pixel 2 reads bytes 6 to 8, writes them to 8 to
    // 10 and puts 255 in byte 11.
    for (std::size_t i = 0; i < count; ++i) {
        image.rgba[i * 4 + 0] = pixels[i * 3 + 0];
        image.rgba[i * 4 + 1] = pixels[i * 3 + 1];
        image.rgba[i * 4 + 2] = pixels[i * 3 + 2];
        image.rgba[i * 4 + 3] = 255;
    }
    return image;
}

}  // namespace

// The callbacks hold the renderer by reference, so it must outlive every copy of the returned
// object, including the one inside an adapter that is being destroyed.
TextureUploads TextureUploads::To(Renderer& renderer) {
    TextureUploads uploads;
    uploads.create = [&renderer](const Bitmap& image, const TextureOptions& options) {
        return renderer.CreateTexture(image, options);
    };
    uploads.update = [&renderer](TextureId id, const Bitmap& image) { return renderer.UpdateTexture(id, image); };
    uploads.destroy = [&renderer](TextureId id) { renderer.DestroyTexture(id); };
    uploads.createMesh = [&renderer](const MeshData& mesh) { return renderer.CreateMesh(mesh); };
    uploads.destroyMesh = [&renderer](MeshId id) { renderer.DestroyMesh(id); };
    return uploads;
}

SceneRenderAdapter::SceneRenderAdapter(Renderer& renderer, std::string contentRoot)
    : SceneRenderAdapter(TextureUploads::To(renderer), std::move(contentRoot)) {}

// The model library's callbacks capture this and look up uploads_ only when called, so the adapter
// must stay at one address while models_ can use them. A callback that was not supplied yields id
// 0 or does nothing.
SceneRenderAdapter::SceneRenderAdapter(TextureUploads uploads, std::string contentRoot)
    : uploads_(std::move(uploads)),
      contentRoot_(std::move(contentRoot)),
      models_(ModelLibrary::Uploads{
          [this](const MeshData& mesh) { return uploads_.createMesh ? uploads_.createMesh(mesh) : MeshId{0}; },
          [this](MeshId id) {
              if (uploads_.destroyMesh) uploads_.destroyMesh(id);
          },
          [this](const Bitmap& image, const TextureOptions& options) {
              return uploads_.create ? uploads_.create(image, options) : TextureId{0};
          },
          [this](TextureId id) {
              if (uploads_.destroy) uploads_.destroy(id);
          }}) {}

// Returning false is not fatal: the reason is logged, and objects without a model keep their
// primitive meshes.
bool SceneRenderAdapter::LoadModels(const std::string& cachePath) {
    if (cachePath.empty()) {
        Log::Info("models: no model cache was built (the model importer needs the -dev packages of "
                  "scripts/install-deps.sh); the house draws plain boxes");
        return false;
    }
    std::string error;
    if (!models_.Load(cachePath, &error)) {
        Log::Warning("models: " + error + "; the house draws plain boxes");
        return false;
    }
    if (models_.cache()->catalogsMissing || models_.cache()->models.empty()) {
        Log::Info("models: the furniture package (sweethome3d-furniture) is not installed; the house draws plain boxes");
        return false;
    }
    Log::Info("models: " + std::to_string(models_.cache()->models.size()) + " furniture and character models from " +
              cachePath);
    return true;
}

SceneRenderAdapter::~SceneRenderAdapter() {
    if (!uploads_.destroy) {
        return;
    }
    for (const auto& [path, id] : files_) {
        // Id 0 records a texture that could not be loaded or uploaded, so there is nothing to
        // destroy.
        if (id != 0) {
            uploads_.destroy(id);
        }
    }
    for (const auto& [key, entry] : runtimeTextures_) {
        if (entry.id != 0) {
            uploads_.destroy(entry.id);
        }
    }
}

void SceneRenderAdapter::Build() {
    // The steps below append to the frame's lists, so without this reset the previous frame's
    // items would be drawn again. With no engine set, the frame stays empty.
    frame_ = RenderFrame{};
    if (engine_ == nullptr) {
        return;
    }
    AddCameras();
    AddLights();
    AddSettings();
    AddMeshes();
    AddUi();
}

void SceneRenderAdapter::AddCameras() {
    for (Camera* camera : engine_->scene().FindObjectsOfType<Camera>()) {
        if (!camera->IsLive()) {
            continue;
        }
        const Transform& t = camera->transform();
        RenderCamera view;
        view.position = t.position();
        view.rotation = t.rotation();
        view.fovYDegrees = camera->fieldOfView;
        view.nearPlane = camera->nearClipPlane;
        view.farPlane = camera->farClipPlane;
        view.viewport = camera->rect;
        view.clear = ClearOf(camera->clearFlags);
        view.clearColor = ToVec4(camera->backgroundColor);
        view.depth = camera->depth;
        // The cast keeps the bit pattern: a mask of -1 becomes all 32 bits set, which means every
        // layer.
        view.cullingMask = static_cast<std::uint32_t>(camera->cullingMask);
        frame_.cameras.push_back(view);
    }
}

void SceneRenderAdapter::AddLights() {
    for (Light* light : engine_->scene().FindObjectsOfType<Light>()) {
        if (!light->IsLive()) {
            continue;
        }
        const Transform& t = light->transform();
        RenderLight out;
        out.kind = KindOf(light->type);
        out.position = t.position();
        out.direction = t.forward();
        out.color = ToVec3(light->color);
        out.intensity = light->intensity;
        out.range = light->range;
        out.spotAngleDegrees = light->spotAngle;
        out.shadows = light->shadows;
        frame_.lights.push_back(out);
    }
    for (IndoorVolume* volume : engine_->scene().FindObjectsOfType<IndoorVolume>()) {
        if (!volume->IsLive()) {
            continue;
        }
        const glm::mat4 m = volume->transform().LocalToWorldMatrix();
        // Takes two opposite corners of the volume, half the size either side of its centre, into
        // world space.
        const glm::vec3 a = glm::vec3(m * glm::vec4(volume->center - volume->size * 0.5f, 1.0f));
        const glm::vec3 b = glm::vec3(m * glm::vec4(volume->center + volume->size * 0.5f, 1.0f));
        // A turn or a negative scale can swap which corner is the smaller one, so they are sorted
        // per axis. A volume of size (4, 3, 2) centred on the origin and turned half round y gives
        // a = (2, -1.5, 1) and b = (-2, 1.5, -1), which sort to (-2, -1.5, -1) and (2, 1.5, 1).
        frame_.indoors.push_back({glm::min(a, b), glm::max(a, b)});
    }
}

// The first live RenderSettings found wins and the others are ignored. With none live, the ambient
// and fog defaults of RenderFrame stay.
void SceneRenderAdapter::AddSettings() {
    for (RenderSettings* settings : engine_->scene().FindObjectsOfType<RenderSettings>()) {
        if (!settings->IsLive()) {
            continue;
        }
        frame_.ambient = ToVec3(settings->ambient);
        frame_.fog.mode = FogOf(settings->fog);
        frame_.fog.color = ToVec3(settings->fogColor);
        frame_.fog.start = settings->fogStart;
        frame_.fog.end = settings->fogEnd;
        frame_.fog.density = settings->fogDensity;
        return;
    }
}

// Works in two passes, and the order matters: models go first and collect the objects whose
// primitive meshes they replace, then the primitives are added except for those objects. Without a
// model cache the first pass is skipped, so nothing is hidden.
void SceneRenderAdapter::AddMeshes() {
    // The list holds bare pointers that are good for this pass only, since objects may be gone by
    // the next frame.
    standIns_.clear();
    if (models_.HasCache()) {
        for (ModelRenderer* renderer : engine_->scene().FindObjectsOfType<ModelRenderer>()) {
            if (!renderer->IsLive()) {
                continue;
            }
            const ModelLibrary::Model* model = models_.Get(renderer->model);
            // A model name the library does not know hides nothing, so the object's primitives
            // still show in its place.
            if (model == nullptr) {
                continue;
            }
            AddModel(*renderer, *model);
            MarkStandIns(*renderer->gameObject(), renderer->hideStandIns);
        }
        // The binary search below needs sorted pointers. An object marked twice, through itself
        // and through a parent, does no harm.
        std::sort(standIns_.begin(), standIns_.end());
    }
    for (GameObject* object : engine_->scene().Objects()) {
        const auto renderers = object->GetComponents<MeshRenderer>();
        if (renderers.empty() || std::binary_search(standIns_.begin(), standIns_.end(), object)) {
            continue;
        }
        for (MeshRenderer* renderer : renderers) {
            if (!renderer->IsLive()) {
                continue;
            }
            MeshDrawItem item;
            item.primitive = PrimitiveOf(renderer->mesh);
            item.model = object->transform().LocalToWorldMatrix();
            item.material = MaterialOf(*renderer);
            item.layer = object->layer();
            item.castShadows = renderer->castShadows;
            frame_.items.push_back(std::move(item));
        }
    }
}

// Adds one draw item per part of the model; all parts share one matrix and one set of limb values,
// so they move as a single body.
void SceneRenderAdapter::AddModel(const ModelRenderer& renderer, const ModelLibrary::Model& model) {
    if (renderer.size.x <= 0.0f || renderer.size.y <= 0.0f || renderer.size.z <= 0.0f) {
        return;  // an empty box only hides the stand-ins
    }
    const GameObject& object = *renderer.gameObject();
    const ModelAsset& asset = *model.asset;
    // The fit matrix stands on the right, so it applies first, to the asset's own coordinates; the
    // object's transform then places the result in the world.
    const glm::mat4 world = object.transform().LocalToWorldMatrix() * ModelFitMatrix(renderer, asset.boundsMin, asset.boundsMax);
    const glm::vec4 tint = ToVec4(renderer.color);
    const glm::vec3 glow = ToVec3(renderer.emissive);
    MeshDrawItem::Limbs limbs;
    // With neither swing nor lift the default limbs are passed on.
    if (renderer.limbSwing != 0.0f || renderer.armLift != 0.0f) {
        limbs.swing = renderer.limbSwing;
        limbs.phase = renderer.limbPhase;
        limbs.armLift = renderer.armLift;
        // Floor, height and middle are measured in the asset's own coordinates, before the fit.
        // Bounds from (-0.5, 0, -0.25) to (0.5, 2, 0.75) give floor 0, height 2 and middle (0,
        // 0.25), the latter being x and z.
        limbs.floor = asset.boundsMin.y;
        limbs.height = asset.boundsMax.y - asset.boundsMin.y;
        limbs.middle = 0.5f * glm::vec2(asset.boundsMin.x + asset.boundsMax.x, asset.boundsMin.z + asset.boundsMax.z);
        limbs.fourLegs = renderer.fourLegs;
        // A model without height has no span to place limbs along, so it stays unposed.
        limbs.active = limbs.height > 0.0f;
    }
    for (const ModelLibrary::Part& part : model.parts) {
        MeshDrawItem item;
        item.mesh = part.mesh;
        item.model = world;
        item.material = part.material;
        // Tint multiplies and glow adds, so a white colour and a black emissive leave the part's
        // own material as it was. part.material is copied first, so the library's version is not
        // altered.
        item.material.color *= tint;
        item.material.emissive += glow;
        item.layer = object.layer();
        item.limbs = limbs;
        frame_.items.push_back(std::move(item));
    }
}

// Marks the object itself and, if children is set, everything below it at any depth, because the
// recursion passes true.
void SceneRenderAdapter::MarkStandIns(const GameObject& object, bool children) {
    standIns_.push_back(&object);
    if (!children) {
        return;
    }
    for (const GameObject* child : object.children()) {
        MarkStandIns(*child, true);
    }
}

Material SceneRenderAdapter::MaterialOf(const MeshRenderer& renderer) {
    const MaterialData data = renderer.material();
    Material material;
    const SharedMaterials* shared = engine_->GetModule<SharedMaterials>();
    // When the SharedMaterials module exists it decides the colour; emissive, floats and texture
    // still come from the renderer's own material.
    material.color = ToVec4(shared != nullptr ? shared->ColorFor(renderer) : data.color);
    material.emissive = ToVec3(data.emissive);
    for (const MaterialFloat& f : data.floats) {
        material.SetFloat(f.name, f.value);
    }
    if (!data.texture.empty()) {
        material.texture = TextureNamed(TextureUse::Mesh, data.texture, renderer.gameObject()->Path() + " MeshRenderer");
    }
    // A negative tiling is treated as 0.
    material.worldTiling = std::max(0.0f, renderer.textureTiling);
    material.fog = renderer.fog;
    return material;
}

// Each use has its own map, because one name can lead to different pictures or options for meshes
// and for the UI. Failures are stored as 0 too, so a bad name is logged once per use instead of
// every frame, and a file added later under that name is not picked up.
TextureId SceneRenderAdapter::TextureNamed(TextureUse use, const std::string& name, const std::string& user) {
    std::map<std::string, TextureId>& byName = use == TextureUse::Mesh ? meshTextures_ : uiTextures_;
    if (auto it = byName.find(name); it != byName.end()) {
        return it->second;
    }
    // rfind with position 0 tests only the start of the name, so this asks whether it begins with
    // the prefix.
    if (name.rfind(ProceduralTextures::kPrefix, 0) == 0) {
        const std::string painted = name.substr(std::char_traits<char>::length(ProceduralTextures::kPrefix));
        TextureId id = 0;
        // The UI tries the icon painter first and falls back to the texture painter, so an icon
        // hides a texture of the same name for the UI alone.
        Bitmap image = use == TextureUse::Ui ? ProceduralIcons::Paint(painted) : Bitmap{};
        if (image.Empty()) {
            image = ProceduralTextures::Paint(painted);
        }
        if (image.Empty()) {
            Log::Warning("render: " + user + " texture '" + name + "': the game paints no texture by that name; drawing without it");
        } else if (uploads_.create) {
            id = uploads_.create(image, TextureOptions{.smooth = true, .repeat = use == TextureUse::Mesh, .mipmaps = true,
                                                       .srgb = use == TextureUse::Mesh});
        }
        byName.emplace(name, id);
        return id;
    }
    // Must run before the name is joined to contentRoot_. The result is the complaint to log, and
    // an empty one lets the name through.
    if (const std::string unsafe = reflect::CheckContentPath(name); !unsafe.empty()) {
        Log::Warning("render: " + user + " texture " + unsafe + "; drawing without it");
        byName.emplace(name, 0);
        return 0;
    }
    namespace fs = std::filesystem;
    const fs::path root(contentRoot_);
    // The order is the precedence: for the UI, a file in ui/ hides one of the same name in
    // textures/ or in the root.
    const std::vector<fs::path> folders =
        use == TextureUse::Mesh ? std::vector<fs::path>{root / "textures"}
                                : std::vector<fs::path>{root / "ui", root / "textures", root};
    std::string found;
    std::error_code ec;
    for (const fs::path& folder : folders) {
        fs::path path = folder / name;
        // The name is tried as written first, and ".png" is added only if it has no extension:
        // "panel" tries ui/panel, then ui/panel.png, then moves on to textures/. The error_code
        // overload does not throw, so an unreadable folder counts as "not there".
        if (!fs::is_regular_file(path, ec) && path.extension().empty()) {
            path += ".png";
        }
        if (fs::is_regular_file(path, ec)) {
            found = path.string();
            break;
        }
    }
    TextureId id = 0;
    if (found.empty()) {
        Log::Warning("render: " + user + " texture '" + name + "': no such file under " +
                     (use == TextureUse::Mesh ? (root / "textures").string() : root.string() + " (ui/, textures/ or itself)") +
                     "; drawing without it");
    } else {
        id = UploadFile(found);
    }
    byName.emplace(name, id);
    return id;
}

// Keyed by the path found, so a mesh name and a UI name that lead to the same file share one
// texture. A failed load is remembered as 0 and not tried again.
TextureId SceneRenderAdapter::UploadFile(const std::string& path) {
    if (auto it = files_.find(path); it != files_.end()) {
        return it->second;
    }
    TextureId id = 0;
    if (!uploads_.create) {
        Log::Warning("render: texture " + path + ": no renderer to upload it to");
    } else {
        // Bitmap::Load reports an unreadable file itself.
        const Bitmap image = Bitmap::Load(path);
        if (!image.Empty()) {
            id = uploads_.create(image, TextureOptions{.smooth = true, .repeat = true, .mipmaps = true});
        }
    }
    files_.emplace(path, id);
    return id;
}

// Uploads a texture on first sight and again only when its version has changed. The pointer must
// not be null; AddUiCommand checks that.
TextureId SceneRenderAdapter::RuntimeTextureId(const std::shared_ptr<const Texture2D>& texture) {
    auto it = runtimeTextures_.find(texture->id());
    if (it != runtimeTextures_.end() && it->second.version == texture->version()) {
        return it->second.id;
    }
    const Bitmap image = PixelsOf(*texture);
    if (image.Empty() || image.rgba.empty()) {
        // Without usable pixels the last uploaded picture stays in use. The stored version is left
        // alone, so the next frame tries again.
        return it != runtimeTextures_.end() ? it->second.id : 0;
    }
    if (it == runtimeTextures_.end()) {
        if (!uploads_.create) {
            return 0;
        }
        // Pixels written by code are shown as they are: no smoothing between them.
        const TextureId id = uploads_.create(image, TextureOptions{.smooth = false, .bottomRowFirst = true});
        runtimeTextures_.emplace(texture->id(), RuntimeTexture{texture, id, texture->version()});
        return id;
    }
    if (uploads_.update && it->second.id != 0) {
        (void)uploads_.update(it->second.id, image);
    }
    // Recorded whatever the update returned, so the same pixels are not sent again until the
    // version changes.
    it->second.version = texture->version();
    return it->second.id;
}

// The map does not keep textures alive: once the last owner lets go of one, its entry expires and
// the uploaded copy is destroyed here. erase returns the next entry, so the loop advances by
// itself only when it keeps one.
void SceneRenderAdapter::DropReleasedRuntimeTextures() {
    for (auto it = runtimeTextures_.begin(); it != runtimeTextures_.end();) {
        if (!it->second.texture.expired()) {
            ++it;
            continue;
        }
        if (uploads_.destroy && it->second.id != 0) {
            uploads_.destroy(it->second.id);
        }
        it = runtimeTextures_.erase(it);
    }
}

void SceneRenderAdapter::AddUi() {
    // Comes before the UiSystem check so that released textures are freed even when there is no
    // UI.
    DropReleasedRuntimeTextures();
    const UiSystem* ui = engine_->GetModule<UiSystem>();
    if (ui == nullptr) {
        return;
    }
    for (const UiDrawCommand& command : ui->DrawList()) {
        AddUiCommand(command);
    }
}

void SceneRenderAdapter::AddSlicedQuad(const UiQuad& quad, float border) {
    // Nine pieces: the corners keep their size, the edges stretch one way, the middle both.
    const float w = quad.rect.z, h = quad.rect.w;
    // The shorter side times 0.35 keeps some middle between the corners, and 40 caps them on large
    // panels. A 200 by 50 quad gets corners of 17.5, a 300 by 200 one gets 40.
    const float corner = std::min({w * 0.5f, h * 0.5f, std::min(w, h) * 0.35f, 40.0f});
    // Cut positions along x: a quad at x 10 and 200 wide, with corners of 17.5, is cut at 10,
    // 27.5, 192.5 and 210.
    const float xs[4] = {quad.rect.x, quad.rect.x + corner, quad.rect.x + w - corner, quad.rect.x + w};
    const float ys[4] = {quad.rect.y, quad.rect.y + corner, quad.rect.y + h - corner, quad.rect.y + h};
    // border is a fraction of the texture and serves both axes: 0.25 cuts at 0, 0.25, 0.75 and 1.
    const float us[4] = {0.0f, border, 1.0f - border, 1.0f};
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // A quad without width or height produces no pieces.
            if (xs[i + 1] - xs[i] <= 0.0f || ys[j + 1] - ys[j] <= 0.0f) {
                continue;
            }
            // Copying the quad carries its texture, colour and clip over to each piece; only the
            // two rectangles differ.
            UiQuad piece = quad;
            piece.rect = {xs[i], ys[j], xs[i + 1] - xs[i], ys[j + 1] - ys[j]};
            piece.uvRect = {us[i], us[j], us[i + 1] - us[i], us[j + 1] - us[j]};
            frame_.ui.Add(std::move(piece));
        }
    }
}

void SceneRenderAdapter::AddUiCommand(const UiDrawCommand& command) {
    // Stays all zero for an unclipped command, which the renderer takes as no clip.
    glm::vec4 clip(0.0f);
    if (command.clipped) {
        // A clip with no area hides the element; the renderer reads a zero-size clip as "none".
        if (command.clip.width <= 0.0f || command.clip.height <= 0.0f) {
            return;
        }
        clip = ToVec4(command.clip);
    }
    if (command.kind == UiDrawCommand::Kind::Text) {
        if (command.text.empty()) {
            return;
        }
        UiText text;
        text.rect = ToVec4(command.rect);
        text.origin = UiOrigin::BottomLeft;
        text.text = command.text;
        text.style.pixelSize = command.fontSize;
        text.style.minPixelSize = command.minFontSize;
        text.style.bold = command.bold;
        text.style.horizontal = HorizontalOf(command.alignment);
        text.style.vertical = VerticalOf(command.alignment);
        text.color = ToVec4(command.color);
        text.clip = clip;
        frame_.ui.Add(std::move(text));
        return;
    }
    UiQuad quad;
    quad.rect = ToVec4(command.rect);
    quad.origin = UiOrigin::BottomLeft;
    quad.color = ToVec4(command.color);
    quad.clip = clip;
    quad.fill = FillOf(command.fillMethod);
    quad.fillAmount = command.fillAmount;
    quad.fillClockwise = command.fillClockwise;
    // Origin 1 means the far end only for straight fills; for a radial fill the same number means
    // starting at the right, which RadialStartDegrees handles.
    quad.fillFromEnd = command.fillOrigin == 1 &&
                       (command.fillMethod == FillMethod::Horizontal || command.fillMethod == FillMethod::Vertical);
    quad.fillStartDegrees = RadialStartDegrees(command.fillOrigin);
    quad.rotationDegrees = command.rotationDegrees;
    quad.pivot = command.pivot;
    float slice = 0.0f;
    // Pixels made at run time win over a sprite name. A texture that is an asset is not uploaded
    // here, and the command's sprite name is used instead.
    if (command.texture && !command.texture->IsAsset()) {
        quad.texture = RuntimeTextureId(command.texture);
    } else if (!command.sprite.empty()) {
        // The source object only supplies a name for warnings; a command whose source is not a
        // GameObject is reported as "GUI pass".
        const auto* object = dynamic_cast<const GameObject*>(Object::Resolve(command.source));
        quad.texture = TextureNamed(TextureUse::Ui, command.sprite, object ? object->Path() + " UI image" : "GUI pass");
        // Only painted sprites have a slice border; pictures loaded from files are stretched
        // whole.
        if (quad.texture != 0 && command.sprite.rfind(ProceduralTextures::kPrefix, 0) == 0) {
            slice = ProceduralIcons::SliceBorder(
                std::string_view(command.sprite).substr(std::char_traits<char>::length(ProceduralTextures::kPrefix)));
        }
    }
    // A partly filled quad must stay in one piece: each of the nine pieces would copy the fill and
    // apply it to its own small rectangle rather than to the whole.
    if (slice > 0.0f && quad.fill == UiQuad::Fill::None) {
        AddSlicedQuad(quad, slice);
        return;
    }
    frame_.ui.Add(std::move(quad));
}

}  // namespace engine
