#include "engine/render/SceneRenderAdapter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Light.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/SharedMaterials.h"
#include "engine/render/Renderer.h"

#include <filesystem>
#include <utility>

namespace engine {
namespace {

glm::vec4 ToVec4(const Color& c) { return {c.r, c.g, c.b, c.a}; }
glm::vec3 ToVec3(const Color& c) { return {c.r, c.g, c.b}; }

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

}  // namespace

TextureUploads TextureUploads::To(Renderer& renderer) {
    TextureUploads uploads;
    uploads.create = [&renderer](const Image& image, const TextureOptions& options) {
        return renderer.CreateTexture(image, options);
    };
    uploads.update = [&renderer](TextureId id, const Image& image) { return renderer.UpdateTexture(id, image); };
    uploads.destroy = [&renderer](TextureId id) { renderer.DestroyTexture(id); };
    return uploads;
}

SceneRenderAdapter::SceneRenderAdapter(Renderer& renderer, std::string contentRoot)
    : SceneRenderAdapter(TextureUploads::To(renderer), std::move(contentRoot)) {}

SceneRenderAdapter::SceneRenderAdapter(TextureUploads uploads, std::string contentRoot)
    : uploads_(std::move(uploads)), contentRoot_(std::move(contentRoot)) {}

SceneRenderAdapter::~SceneRenderAdapter() {
    if (!uploads_.destroy) {
        return;
    }
    for (const auto& [name, id] : textures_) {
        if (id != 0) {
            uploads_.destroy(id);
        }
    }
}

void SceneRenderAdapter::Build() {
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
        frame_.lights.push_back(out);
    }
}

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

void SceneRenderAdapter::AddMeshes() {
    for (GameObject* object : engine_->scene().Objects()) {
        for (MeshRenderer* renderer : object->GetComponents<MeshRenderer>()) {
            if (!renderer->IsLive()) {
                continue;
            }
            MeshDrawItem item;
            item.primitive = PrimitiveOf(renderer->mesh);
            item.model = object->transform().LocalToWorldMatrix();
            item.material = MaterialOf(*renderer);
            item.layer = object->layer();
            frame_.items.push_back(std::move(item));
        }
    }
}

Material SceneRenderAdapter::MaterialOf(const MeshRenderer& renderer) {
    const MaterialData data = renderer.material();
    Material material;
    const SharedMaterials* shared = engine_->GetModule<SharedMaterials>();
    material.color = ToVec4(shared != nullptr ? shared->ColorFor(renderer) : data.color);
    material.emissive = ToVec3(data.emissive);
    for (const MaterialFloat& f : data.floats) {
        material.SetFloat(f.name, f.value);
    }
    if (!data.texture.empty()) {
        material.texture = TextureNamed(data.texture, renderer.gameObject()->Path() + " MeshRenderer");
    }
    return material;
}

TextureId SceneRenderAdapter::TextureNamed(const std::string& name, const std::string& user) {
    if (auto it = textures_.find(name); it != textures_.end()) {
        return it->second;
    }
    namespace fs = std::filesystem;
    const fs::path folder = fs::path(contentRoot_) / "textures";
    fs::path path = folder / name;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) && path.extension().empty()) {
        path += ".png";
    }
    TextureId id = 0;
    if (!fs::is_regular_file(path, ec)) {
        Log::Warning("render: " + user + " texture '" + name + "': no file " + (folder / name).string() +
                     "; drawing without it");
    } else if (!uploads_.create) {
        Log::Warning("render: " + user + " texture '" + name + "': no renderer to upload it to");
    } else {
        // Image::Load reports an unreadable file itself.
        const Image image = Image::Load(path.string());
        if (!image.Empty()) {
            id = uploads_.create(image, TextureOptions{.smooth = true, .repeat = true, .mipmaps = true});
        }
    }
    textures_.emplace(name, id);
    return id;
}

void SceneRenderAdapter::AddUi() {}

}  // namespace engine
