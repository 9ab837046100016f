#pragma once

#include "engine/render/LitShaders.h"
#include "engine/render/ShaderProgram.h"

#include <array>
#include <cstdint>
#include <memory>
#include <unordered_map>

namespace engine {

// The lit programs of the renderer, one per LitVariant, each built the first time a draw needs
// it, and the uniform buffer of the frame's values they all read. Also the shadow-map depth
// programs (with and without bending limbs). Needs a current GL context for every call.
class LitProgramCache {
public:
    struct Uniforms {
        int model = -1, normalMatrix = -1, limbs = -1, limbFrame = -1;
        int color = -1, emissive = -1, uvTransform = -1, worldTiling = -1, outline = -1, rimColor = -1;
        int lightPosition = -1, lightDirection = -1, lightColor = -1;
    };
    struct Program {
        ShaderProgram program;
        Uniforms uniforms;
    };
    struct DepthProgram {
        ShaderProgram program;
        int model = -1, viewProj = -1, limbs = -1, limbFrame = -1;
    };

    LitProgramCache() = default;
    ~LitProgramCache();
    LitProgramCache(const LitProgramCache&) = delete;
    LitProgramCache& operator=(const LitProgramCache&) = delete;

    // Builds the frame's uniform buffer, the depth programs and a plain lit program (so a
    // context that cannot build them fails here, with the compiler's message logged).
    [[nodiscard]] bool Initialize(bool gles, int textureUnit, int firstShadowUnit);
    void Release();

    // The program of `variant`, built on first use; null when it does not build (logged once).
    [[nodiscard]] const Program* Get(const LitVariant& variant);
    [[nodiscard]] const DepthProgram& Depth(bool limbs) const { return depth_[limbs ? 1 : 0]; }
    // Uploads the frame's values for every lit program.
    void SetFrame(const LitFrameBlock& block) const;
    [[nodiscard]] std::size_t ProgramCount() const { return programs_.size(); }

private:
    [[nodiscard]] std::unique_ptr<Program> Build(const LitVariant& variant) const;

    bool gles_ = false;
    int textureUnit_ = 0;
    int firstShadowUnit_ = 1;
    unsigned int frameBuffer_ = 0;
    std::array<DepthProgram, 2> depth_;
    std::unordered_map<std::uint32_t, std::unique_ptr<Program>> programs_;  // null: failed to build
};

}  // namespace engine
