#pragma once

#include "engine/render/Font.h"
#include "engine/render/Bitmap.h"
#include "engine/render/MeshData.h"
#include "engine/render/RenderFrame.h"

#include <glm/vec2.hpp>

#include <memory>
#include <string>

namespace engine {

struct RendererOptions {
    std::string fontPath = Font::kDefaultPath;
    int fontFace = 0;
    bool gles = false;  // the current context is OpenGL ES 3.0 rather than OpenGL 3.3 core
};

struct TextureOptions {
    bool smooth = true;            // linear filtering (false: nearest, for pixel art and tiny textures)
    bool repeat = false;           // wrap uvs outside 0..1 (false: clamp to the edge)
    bool mipmaps = false;          // for textures seen small and far on meshes
    bool bottomRowFirst = false;   // the image's rows start at the bottom (run-time textures)
    // The pixels are sRGB colours that lit meshes sample: the texture unit turns them linear
    // (cheaper than the shader's own conversion, and mipmaps average in linear light).
    bool srgb = false;
};

// Forward renderer on OpenGL 3.3 core / OpenGL ES 3.0: primitive and uploaded meshes lit per
// pixel by up to RenderFrame::kMaxLights lights plus ambient, with fog, seen by every camera
// of the frame; then the UI list on top. Every call, the destructor included, needs the GL
// context of Initialize to be current: destroy the renderer before its window.
class Renderer {
public:
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Checks the context version, builds shaders and primitive meshes and loads the font.
    // Logs one error naming what failed and returns false.
    [[nodiscard]] bool Initialize(const RendererOptions& options = {});
    void Shutdown();
    [[nodiscard]] bool IsInitialized() const;

    // Uploads RGBA8 pixels once; the id stays valid until DestroyTexture. Texture v = 0 is the
    // bottom row of the picture. Returns 0 (and logs) for an empty or short image.
    [[nodiscard]] TextureId CreateTexture(const Bitmap& image, const TextureOptions& options = {});
    // Replaces the pixels (the size may change); keeps the options given at creation.
    bool UpdateTexture(TextureId id, const Bitmap& image);
    void DestroyTexture(TextureId id);
    [[nodiscard]] glm::ivec2 TextureSize(TextureId id) const;

    [[nodiscard]] MeshId CreateMesh(const MeshData& mesh);
    void DestroyMesh(MeshId id);

    // Draws the frame into the default framebuffer of `drawableSize` pixels (not swapped).
    void Render(const RenderFrame& frame, glm::ivec2 drawableSize);
    // The share of the window's width and height the 3D scene is drawn at (0.1..1, default 1):
    // below 1 it is drawn off screen and stretched onto the window, and the UI stays full size.
    void SetSceneScale(float scale);
    [[nodiscard]] float SceneScale() const;
    [[nodiscard]] const RenderStats& LastStats() const;

    // Reads the default framebuffer's back buffer (call after Render, before the swap);
    // rows top first, alpha 255.
    [[nodiscard]] Bitmap CaptureFramebuffer(glm::ivec2 drawableSize) const;
    // CaptureFramebuffer written as a PNG; logs and returns false on failure.
    bool WriteScreenshot(const std::string& path, glm::ivec2 drawableSize) const;

    // The UI font, also for measuring text with TextLayout.
    [[nodiscard]] const Font& TextFont() const;
    [[nodiscard]] bool IsGles() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
