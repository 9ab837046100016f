/*
 * Builds lit shader programs on first request and keeps them by variant key, next to two depth
 * programs and one uniform buffer that the lit programs share for per-frame data. Initialize must
 * succeed first, since Build reads the GLSL flavour and texture units it stores. After that
 * SetFrame refreshes the shared buffer and Get hands out programs with their uniform locations
 * already looked up. These calls need a current GL context.
 */
#include "engine/render/LitProgramCache.h"

#include "engine/core/Log.h"

#include <epoxy/gl.h>

#include <string>

namespace engine {

LitProgramCache::~LitProgramCache() {
    Release();
}

bool LitProgramCache::Initialize(bool gles, int textureUnit, int firstShadowUnit) {
    // A repeated call starts clean instead of leaking the earlier buffer.
    Release();
    gles_ = gles;
    textureUnit_ = textureUnit;
    firstShadowUnit_ = firstShadowUnit;
    glGenBuffers(1, &frameBuffer_);
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_);
    // Allocates storage only; the contents stay undefined until SetFrame.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(LitFrameBlock), nullptr, GL_DYNAMIC_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, kLitFrameBinding, frameBuffer_);
    // Index 0 of depth_ is the plain program, index 1 the one with limbs.
    for (int limbs = 0; limbs < 2; ++limbs) {
        DepthProgram& d = depth_[static_cast<std::size_t>(limbs)];
        if (!d.program.Build(limbs ? "depth (limbs)" : "depth", DepthVertexShader(limbs != 0), kDepthFragmentShader,
                             gles)) {
            Release();
            return false;
        }
        d.model = d.program.Uniform("u_model");
        d.viewProj = d.program.Uniform("u_viewProj");
        d.limbs = d.program.Uniform("u_limbs");
        d.limbFrame = d.program.Uniform("u_limbFrame");
    }
    // The richest common variant: a textured surface lit by a shadowed moon and a shadowed spot.
    LitVariant check;
    check.lights = {LitVariant::LightKind::Directional, LitVariant::LightKind::Point, LitVariant::LightKind::Spot,
                    LitVariant::LightKind::None};
    // Light 0 samples shadow map 0 and light 2 map 1; -1 means no shadow map.
    check.shadowMap = {0, -1, 1, -1};
    check.texture = LitVariant::TextureMode::Linear;
    check.fog = 1;
    check.skyPerVertex = true;
    check.rim = true;
    check.limbs = true;
    // Compiling now makes a driver that rejects the lit shaders fail at startup, not in mid-frame.
    // The program stays cached under its key.
    if (Get(check) == nullptr) {
        Release();
        return false;
    }
    return true;
}

void LitProgramCache::Release() {
    programs_.clear();
    for (DepthProgram& d : depth_) {
        d.program.Release();
    }
    if (frameBuffer_ != 0) {
        glDeleteBuffers(1, &frameBuffer_);
        frameBuffer_ = 0;
    }
}

const LitProgramCache::Program* LitProgramCache::Get(const LitVariant& variant) {
    const std::uint32_t key = variant.Key();
    auto it = programs_.find(key);
    if (it == programs_.end()) {
        // A failed build is stored as null too, so a broken variant is compiled and logged once,
        // not on every draw. Returned pointers last until Release.
        it = programs_.emplace(key, Build(variant)).first;
    }
    return it->second.get();
}

std::unique_ptr<LitProgramCache::Program> LitProgramCache::Build(const LitVariant& variant) const {
    auto p = std::make_unique<Program>();
    const std::string name = "lit variant " + std::to_string(variant.Key());
    if (!p->program.Build(name, LitVertexShader(variant), LitFragmentShader(variant), gles_)) {
        return nullptr;  // the compiler's message is logged; draws needing this variant are skipped
    }
    const ShaderProgram& s = p->program;
    const unsigned int block = glGetUniformBlockIndex(s.Id(), "Frame");
    if (block == GL_INVALID_INDEX) {
        Log::Error("shader " + name + ": no Frame uniform block");
        return nullptr;
    }
    glUniformBlockBinding(s.Id(), block, kLitFrameBinding);
    Uniforms& u = p->uniforms;
    u.model = s.Uniform("u_model");
    u.normalMatrix = s.Uniform("u_normalMatrix");
    u.limbs = s.Uniform("u_limbs");
    u.limbFrame = s.Uniform("u_limbFrame");
    u.color = s.Uniform("u_color");
    u.emissive = s.Uniform("u_emissive");
    u.uvTransform = s.Uniform("u_uvTransform");
    u.worldTiling = s.Uniform("u_worldTiling");
    u.outline = s.Uniform("u_outline");
    u.rimColor = s.Uniform("u_rimColor");
    u.lightPosition = s.Uniform("u_lightPosition");
    u.lightDirection = s.Uniform("u_lightDirection");
    u.lightColor = s.Uniform("u_lightColor");
    GLint current = 0;
    // glUniform1i writes to the program in use, so this one is made current briefly and the
    // caller's is put back afterwards.
    glGetIntegerv(GL_CURRENT_PROGRAM, &current);
    s.Use();
    glUniform1i(s.Uniform("u_texture"), textureUnit_);
    // Sampler units are program state, so setting them once is enough. With firstShadowUnit_ 4,
    // u_shadowMap0 reads unit 4 and u_shadowMap1 unit 5.
    for (int m = 0; m < RenderFrame::kMaxShadows; ++m) {
        glUniform1i(s.Uniform(("u_shadowMap" + std::to_string(m)).c_str()), firstShadowUnit_ + m);
    }
    glUseProgram(static_cast<GLuint>(current));
    return p;
}

void LitProgramCache::SetFrame(const LitFrameBlock& block) const {
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_);
    // Copies raw bytes, so LitFrameBlock must match the layout of the shaders' Frame block. The
    // indexed binding from Initialize survives the unbind below.
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(LitFrameBlock), &block);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

}  // namespace engine
