#pragma once

#include "engine/core/EngineModule.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"
#include "engine/render/ModelLibrary.h"
#include "engine/render/RenderFrame.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;
class MeshRenderer;
class ModelRenderer;
class Renderer;
class Texture2D;
struct TextureOptions;
struct UiDrawCommand;

// How the adapter hands pictures and model meshes to the GPU; the Renderer's own calls by
// default, a recorder in tests. `create` and `createMesh` return 0 on failure.
struct TextureUploads {
    std::function<TextureId(const Bitmap&, const TextureOptions&)> create;
    std::function<bool(TextureId, const Bitmap&)> update;
    std::function<void(TextureId)> destroy;
    std::function<MeshId(const MeshData&)> createMesh;
    std::function<void(MeshId)> destroyMesh;

    [[nodiscard]] static TextureUploads To(Renderer& renderer);
};

// Turns the live scene into the renderer's RenderFrame once per frame, in the GUI phase (after
// the components' and modules' GUI passes, so the frame holds what this frame ended up as):
// - every live Camera: world pose, field of view, clip planes, viewport rectangle, depth, culling
//   mask; clear flags SolidColor (and Skybox, which has no sky: it clears to the background
//   colour) clear colour and depth, DepthOnly draws over what earlier cameras drew, Nothing
//   clears nothing;
// - every live Light at its object's world position, shining along the object's forward axis,
//   and every live IndoorVolume's world box;
// - the first live RenderSettings' ambient colour and fog (none: the RenderFrame defaults, no fog);
// - every live ModelRenderer whose model the model cache has: a draw item per part of the model,
//   fitted into the renderer's box (ModelFitMatrix), its colours multiplied by the renderer's;
//   the stand-in MeshRenderers it hides are then left out;
// - every other live MeshRenderer with its object's world matrix and layer, its material colour
//   (through SharedMaterials when its `sharedMaterial` has an entry there), emissive colour,
//   "_Outline" and other float properties, texture and world tiling;
// - then the UiSystem's draw list in its order (canvases, then the GUI pass): images as quads with
//   their fill, texts laid out by the renderer, both clipped where the UI clips them.
// Nothing is sorted or skipped beyond liveness: the renderer culls.
//
// Mesh textures are files under <contentRoot>/textures/ by name, or pictures the game paints
// itself ("procedural/<name>", see ProceduralTextures); UI sprite and texture names are
// looked up in <contentRoot>/ui/, then textures/, then the content folder itself; procedural UI
// pictures (ProceduralIcons) come first for UI names, and their plates draw as nine slices so
// their rounded corners keep their shape on any button. ".png" is
// tried when a name has no extension. Files are loaded on first use and kept for the adapter's
// life; a missing or unreadable file draws without a texture and is reported once per name.
// Run-time textures (Texture2D with pixels) are uploaded when first drawn and again whenever
// their version changes; their upload goes once the texture itself is gone. The destructor
// destroys every upload, so the renderer (and its GL context) must outlive the adapter.
//
// Add it to the engine after every other module that draws (the UI), so its GUI phase runs last.
class SceneRenderAdapter final : public EngineModule {
public:
    SceneRenderAdapter(Renderer& renderer, std::string contentRoot);
    SceneRenderAdapter(TextureUploads uploads, std::string contentRoot);
    ~SceneRenderAdapter() override;
    SceneRenderAdapter(const SceneRenderAdapter&) = delete;
    SceneRenderAdapter& operator=(const SceneRenderAdapter&) = delete;

    void OnAdded(Engine& engine) override { engine_ = &engine; }
    void OnGui() override { Build(); }

    // Rebuilds frame() from the scene now (the app also calls it before the first frame runs).
    void Build();
    // Loads the model cache (path empty: none). Says in one log line what the house draws
    // with: the models, or plain boxes because the furniture package is not installed or the
    // cache cannot be read. Returns whether models are available.
    bool LoadModels(const std::string& cachePath);
    [[nodiscard]] ModelLibrary& models() { return models_; }
    // The frame last built.
    [[nodiscard]] const RenderFrame& frame() const { return frame_; }

private:
    enum class TextureUse { Mesh, Ui };
    struct RuntimeTexture {
        std::weak_ptr<const Texture2D> texture;
        TextureId id = 0;
        std::uint64_t version = 0;
    };

    void AddCameras();
    void AddLights();
    void AddSettings();
    void AddMeshes();
    void AddModel(const ModelRenderer& renderer, const ModelLibrary::Model& model);
    void MarkStandIns(const GameObject& object, bool children);
    void AddUi();
    void AddUiCommand(const UiDrawCommand& command);
    void AddSlicedQuad(const UiQuad& quad, float border);
    [[nodiscard]] Material MaterialOf(const MeshRenderer& renderer);
    // The upload of a texture file by name, loaded once; 0 when it cannot be had. `user` names
    // who asked, for the one report of a missing file.
    [[nodiscard]] TextureId TextureNamed(TextureUse use, const std::string& name, const std::string& user);
    [[nodiscard]] TextureId UploadFile(const std::string& path);
    [[nodiscard]] TextureId RuntimeTextureId(const std::shared_ptr<const Texture2D>& texture);
    void DropReleasedRuntimeTextures();

    TextureUploads uploads_;
    std::string contentRoot_;
    Engine* engine_ = nullptr;
    RenderFrame frame_;
    std::map<std::string, TextureId> meshTextures_;  // by name; 0 = tried and failed
    std::map<std::string, TextureId> uiTextures_;    // by name; 0 = tried and failed
    std::map<std::string, TextureId> files_;         // by resolved path: one upload per file
    std::map<std::uint64_t, RuntimeTexture> runtimeTextures_;  // by Texture2D::id()
    ModelLibrary models_;
    std::vector<const GameObject*> standIns_;  // objects whose meshes a model replaces this frame (sorted)
};

}  // namespace engine
