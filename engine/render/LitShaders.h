#pragma once

namespace engine {

// GLSL bodies (the subset shared by GLSL 3.30 core and GLSL ES 3.00) of the renderer's lit
// pass and of its shadow-map depth pass. Both bend character limbs the same way, so a walking
// character's shadow walks too.
extern const char* const kLitVertexShader;
extern const char* const kLitFragmentShader;
extern const char* const kDepthVertexShader;
extern const char* const kDepthFragmentShader;

}  // namespace engine
