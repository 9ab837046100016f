/*
 * Puts together the GLSL source of the lit pass and the shadow-map depth pass as strings, without
 * calling GL. A LitVariant becomes a block of #define lines that goes in front of a fixed vertex
 * or fragment body and switches parts of it on or off; the fragment body also gets one generated
 * shading call per light. Both stages of a program must come from the same variant, because the
 * defines decide which varyings pass between them. Key() packs that variant into an integer, so a
 * new field that changes the text must change the key too.
 */
#include "engine/render/LitShaders.h"

#include <string>

namespace engine {
namespace {

// Legs swing about the hips and arms about the shoulders, in the model's own space (front +z,
// standing on u_limbFrame.x, u_limbFrame.y tall, its middle at x = u_limbFrame.z and
// z = u_limbFrame.w): a vertex's weight comes from its height and how far it lies from the
// middle, so no bones are needed. u_limbs.w 2 is a four-legged walker: everything below the
// belly swings, diagonal legs together (a trot), each leg bending where it meets the body.
#define HH_BEND_LIMBS                                                                                   \
    "uniform vec4 u_limbs;\n"                                                                           \
    "uniform vec4 u_limbFrame;\n"                                                                       \
    "vec3 TurnAboutX(vec3 p, float pivotY, float a) {\n"                                                \
    "    float c = cos(a), s = sin(a);\n"                                                               \
    "    float dy = p.y - pivotY;\n"                                                                    \
    "    return vec3(p.x, pivotY + dy * c - p.z * s, dy * s + p.z * c);\n"                              \
    "}\n"                                                                                               \
    "void BendLimbs(inout vec3 p, inout vec3 n) {\n"                                                    \
    "    float h = u_limbFrame.y;\n"                                                                    \
    "    float y = (p.y - u_limbFrame.x) / h;\n"                                                        \
    "    if (u_limbs.w > 1.5) {\n"                                                                       \
    "        float front = p.z >= u_limbFrame.w ? 1.0 : -1.0;\n"                                         \
    "        float right = p.x >= u_limbFrame.z ? 1.0 : -1.0;\n"                                         \
    "        float a = 0.5 * sin(u_limbs.y) * u_limbs.x * front * right * (1.0 - smoothstep(0.3, 0.45, y));\n" \
    "        float pivot = u_limbFrame.x + 0.45 * h;\n"                                                   \
    "        float dy = p.y - pivot;\n"                                                                  \
    "        p = vec3(p.x, pivot + dy * cos(a), p.z + dy * sin(a));\n"                                   \
    "        n = TurnAboutX(n, 0.0, a);\n"                                                               \
    "        return;\n"                                                                                  \
    "    }\n"                                                                                            \
    "    float ax = abs(p.x) / h;\n"                                                                    \
    "    float side = p.x >= 0.0 ? 1.0 : -1.0;\n"                                                       \
    "    float stride = sin(u_limbs.y) * u_limbs.x;\n"                                                  \
    "    float hipY = u_limbFrame.x + 0.5 * h;\n"                                                       \
    "    float shoulderY = u_limbFrame.x + 0.8 * h;\n"                                                  \
    "    float outer = smoothstep(0.112, 0.132, ax) * smoothstep(0.28, 0.34, y);\n"                  \
    "    float leg = (1.0 - smoothstep(0.44, 0.52, y)) * smoothstep(0.004, 0.03, ax) * (1.0 - outer);\n" \
    "    float arm = outer * (1.0 - smoothstep(0.78, 0.83, y));\n"                                     \
    "    float legA = -0.45 * stride * side * leg;\n"                                                   \
    "    float armA = (0.55 * stride * side - 2.4 * u_limbs.z) * arm;\n"                                \
    "    p = TurnAboutX(TurnAboutX(p, hipY, legA), shoulderY, armA);\n"                                 \
    "    n = TurnAboutX(TurnAboutX(n, 0.0, legA), 0.0, armA);\n"                                        \
    "}\n"

// Must read the same as LitFrameBlock.
#define HH_FRAME_BLOCK                 \
    "layout(std140) uniform Frame {\n"  \
    "    mat4 f_viewProj;\n"            \
    "    mat4 f_shadowMatrix[2];\n"     \
    "    vec4 f_cameraPos;\n"           \
    "    vec4 f_ambient;\n"             \
    "    vec4 f_fogColor;\n"            \
    "    vec4 f_fogParams;\n"           \
    "    vec4 f_shadowParams[2];\n"     \
    "    ivec4 f_indoorCount;\n"        \
    "    vec4 f_indoorMin[8];\n"        \
    "    vec4 f_indoorMax[8];\n"        \
    "};\n"

// The limb code is spliced in between two raw strings because a macro is not expanded inside one.
// Bending comes before u_model, since BendLimbs measures in the model's own space, and the indoor
// test comes after it, since the boxes are compared with world positions. That test is strict, so
// a vertex exactly on a box's face counts as outdoors. v_normal leaves here unnormalised; the
// fragment stage normalises it after interpolation.
const char* const kLitVertexBody = HH_FRAME_BLOCK R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
#ifdef SKY_PER_VERTEX
out float v_outdoors;
// 0 inside an indoor box (no sky light), 1 outside; faces lie wholly on one side of a wall, so
// interpolating it between vertices is exact where it matters.
float Outdoors(vec3 w) {
    for (int i = 0; i < 8; ++i) {
        if (i >= f_indoorCount.x) {
            break;
        }
        if (all(greaterThan(w, f_indoorMin[i].xyz)) && all(lessThan(w, f_indoorMax[i].xyz))) {
            return 0.0;
        }
    }
    return 1.0;
}
#endif
#ifdef LIMBS
)" HH_BEND_LIMBS R"(
#endif

void main() {
    vec3 p = a_position;
    vec3 n = a_normal;
#ifdef LIMBS
    BendLimbs(p, n);
#endif
    vec4 world = u_model * vec4(p, 1.0);
    v_worldPos = world.xyz;
#ifdef SKY_PER_VERTEX
    v_outdoors = Outdoors(world.xyz);
#endif
    v_normal = u_normalMatrix * n;
    v_uv = a_uv;
    gl_Position = f_viewProj * world;
}
)";

// Colours arrive already linear; the result is encoded back to sRGB here because the default
// framebuffer of GL ES has no sRGB switch. Light slot i: u_lightPosition[i].xyz its place,
// u_lightDirection[i] where it shines and (w) its range, u_lightColor[i] its linear colour and (w)
// the cosine of a spot's half angle. LIGHTS is replaced by one call per light of the variant.
const char* const kLitFragmentBody = HH_FRAME_BLOCK R"(
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
#ifdef SKY_PER_VERTEX
in float v_outdoors;
#endif
uniform vec4 u_color;
uniform vec3 u_emissive;
#if TEXTURE != 0
uniform sampler2D u_texture;
uniform vec4 u_uvTransform;
uniform float u_worldTiling;
#endif
#ifdef RIM
uniform float u_outline;
uniform vec3 u_rimColor;
#endif
uniform vec4 u_lightPosition[4];
uniform vec4 u_lightDirection[4];
uniform vec4 u_lightColor[4];
#ifdef SHADOW_MAP0
uniform highp sampler2DShadow u_shadowMap0;
#endif
#ifdef SHADOW_MAP1
uniform highp sampler2DShadow u_shadowMap1;
#endif
out vec4 fragColor;

// 1 = lit, 0 = in shadow; two taps of the hardware-filtered comparison. params: x = texel
// size, y = normal offset in metres, z = depth bias.
float ShadowLookup(highp sampler2DShadow map, mat4 m, vec4 params, vec3 n) {
    vec4 p = m * vec4(v_worldPos + n * params.y, 1.0);
    vec3 q = p.xyz / p.w;
    float t = params.x * 0.6;
    float z = q.z - params.z;
    float s = texture(map, vec3(q.xy + vec2(-t, t), z));
    s += texture(map, vec3(q.xy + vec2(t, -t), z));
    bool outside = p.w <= 0.0 || q.z >= 1.0 || q.x <= 0.0 || q.y <= 0.0 || q.x >= 1.0 || q.y >= 1.0;
    return outside ? 1.0 : s * 0.5;
}
#ifdef SHADOW_MAP0
float Shadow0(vec3 n) { return ShadowLookup(u_shadowMap0, f_shadowMatrix[0], f_shadowParams[0], n); }
#endif
#ifdef SHADOW_MAP1
float Shadow1(vec3 n) { return ShadowLookup(u_shadowMap1, f_shadowMatrix[1], f_shadowParams[1], n); }
#endif

void Shade(int i, vec3 l, float attenuation, vec3 n, vec3 v, inout vec3 diffuse, inout vec3 specular) {
    float ndl = max(dot(n, l), 0.0);
    vec3 radiance = u_lightColor[i].rgb * attenuation;
    diffuse += radiance * ndl;
    float s = max(dot(n, normalize(l + v)), 0.0);
    s *= s;  // to the 32nd power
    s *= s;
    s *= s;
    s *= s;
    s *= s;
    specular += ndl > 0.0 ? radiance * (s * 0.08) : vec3(0.0);
}

void Directional(int i, float visible, vec3 n, vec3 v, inout vec3 diffuse, inout vec3 specular) {
    Shade(i, -u_lightDirection[i].xyz, visible, n, v, diffuse, specular);
}

float Falloff(int i, out vec3 l) {
    vec3 d = u_lightPosition[i].xyz - v_worldPos;
    float dist = length(d);
    l = d / max(dist, 1e-4);
    float r = dist / u_lightDirection[i].w;
    float a = clamp(1.0 - r * r, 0.0, 1.0);
    return a * a;
}

void Point(int i, float visible, vec3 n, vec3 v, inout vec3 diffuse, inout vec3 specular) {
    vec3 l;
    float a = Falloff(i, l);
    Shade(i, l, a * visible, n, v, diffuse, specular);
}

void Spot(int i, float visible, vec3 n, vec3 v, inout vec3 diffuse, inout vec3 specular) {
    vec3 l;
    float a = Falloff(i, l);
    float c = dot(-l, u_lightDirection[i].xyz);
    a *= smoothstep(u_lightColor[i].w, mix(u_lightColor[i].w, 1.0, 0.25), c);
    Shade(i, l, a * visible, n, v, diffuse, specular);
}

void main() {
    vec3 n = normalize(v_normal);
    vec3 toCamera = f_cameraPos.xyz - v_worldPos;
    float distance = length(toCamera);
    vec3 v = toCamera / max(distance, 1e-4);
    n = gl_FrontFacing ? n : -n;
    vec4 base = u_color;
#if TEXTURE != 0
#ifdef WORLD_TILING
    vec3 an = abs(n);
    vec2 uv = (an.y >= max(an.x, an.z) ? v_worldPos.xz : (an.x >= an.z ? v_worldPos.zy : v_worldPos.xy)) / u_worldTiling;
#else
    vec2 uv = v_uv * u_uvTransform.xy + u_uvTransform.zw;
#endif
    vec4 texel = texture(u_texture, uv);
#if TEXTURE == 2
    texel.rgb = pow(texel.rgb, vec3(2.2));
#endif
    base *= texel;
#endif
    // A little more ambient from above than from below gives unlit faces some shape.
    vec3 diffuse = f_ambient.rgb * (0.8 + 0.2 * n.y);
    vec3 specular = vec3(0.0);
    LIGHTS
    vec3 color = base.rgb * diffuse + specular + u_emissive;
#ifdef RIM
    float rim = 1.0 - max(dot(n, v), 0.0);
    color += u_rimColor * (rim * rim * rim * u_outline);
#endif
#if FOG == 1
    color = mix(color, f_fogColor.rgb, clamp((distance - f_fogParams.x) / max(f_fogParams.y - f_fogParams.x, 1e-4), 0.0, 1.0));
#elif FOG == 2
    color = mix(color, f_fogColor.rgb, 1.0 - exp(-f_fogParams.z * distance));
#endif
    fragColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), base.a);
}
)";

// Splices in the same limb code as the lit vertex body, so the shadow keeps the shape of the drawn
// character. The normal is bent only because BendLimbs takes both arguments; nothing reads it
// afterwards. The matrix is a plain uniform and not f_viewProj, because depth is drawn from the
// light's view and not the camera's.
const char* const kDepthVertexBody = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat4 u_viewProj;
#ifdef LIMBS
)" HH_BEND_LIMBS R"(
#endif
void main() {
    vec3 p = a_position;
#ifdef LIMBS
    vec3 n = a_normal;
    BendLimbs(p, n);
#endif
    gl_Position = u_viewProj * (u_model * vec4(p, 1.0));
}
)";

// TEXTURE and FOG are written for every variant because the bodies compare their values with #if;
// the flags are tested with #ifdef, so a false one must stay undefined and not become 0. TEXTURE
// carries the enum's number, and the shader's "TEXTURE == 2" means Decode, so reordering
// TextureMode would break it. WORLD_TILING has no effect while TEXTURE is 0.
std::string Defines(const LitVariant& v) {
    std::string d = "#define TEXTURE " + std::to_string(static_cast<int>(v.texture)) + "\n";
    d += "#define FOG " + std::to_string(v.fog) + "\n";
    if (v.worldTiling) d += "#define WORLD_TILING\n";
    if (v.skyPerVertex) d += "#define SKY_PER_VERTEX\n";
    if (v.rim) d += "#define RIM\n";
    if (v.limbs) d += "#define LIMBS\n";
    for (std::size_t k = 0; k < v.lights.size(); ++k) {
        // Stops where LitFragmentShader stops, so a shadow sampler is declared just for the lights
        // that get a call.
        if (v.lights[k] == LitVariant::LightKind::None) break;
        if (v.shadowMap[k] >= 0) d += "#define SHADOW_MAP" + std::to_string(v.shadowMap[k]) + "\n";
    }
    return d;
}

}  // namespace

// Each field has its own bits: light kinds in 0-7, shadow maps in 8-15, texture in 16-17, then
// tiling, two bits of fog, sky, rim and limbs up to bit 23. A directional light on shadow map 0 in
// the first slot, with a Linear texture and nothing else, gives 1 + (1 << 8) + (1 << 16) =
// 0x10101. The layout holds for at most four light slots and four light kinds; more would run into
// the neighbouring bits.
std::uint32_t LitVariant::Key() const {
    std::uint32_t key = 0;
    for (std::size_t k = 0; k < lights.size(); ++k) {
        key |= static_cast<std::uint32_t>(lights[k]) << (2 * k);
        // The + 1 turns "no map" (-1) into 0 and maps 0 and 1 into 1 and 2; a bare -1 would
        // convert to all ones and flood the higher bits.
        key |= static_cast<std::uint32_t>(shadowMap[k] + 1) << (8 + 2 * k);
    }
    key |= static_cast<std::uint32_t>(texture) << 16;
    key |= static_cast<std::uint32_t>(worldTiling) << 18;
    // The mask keeps a fog value above 3 from spilling into the sky bit.
    key |= static_cast<std::uint32_t>(fog & 3) << 19;
    key |= static_cast<std::uint32_t>(skyPerVertex) << 21;
    key |= static_cast<std::uint32_t>(rim) << 22;
    key |= static_cast<std::uint32_t>(limbs) << 23;
    return key;
}

std::string LitVertexShader(const LitVariant& variant) {
    return Defines(variant) + kLitVertexBody;
}

// Writes the lights out as straight calls, with no loop or branch on the kind at run time. Slot 0
// as a directional light with skyPerVertex and shadow map 0 becomes "Directional(0, v_outdoors *
// Shadow0(n), n, v, diffuse, specular);". The slot number k is also the index into the u_light
// arrays, so the uniforms must be filled in the same slot order.
std::string LitFragmentShader(const LitVariant& variant) {
    std::string calls;
    for (std::size_t k = 0; k < variant.lights.size(); ++k) {
        const char* fn = nullptr;
        switch (variant.lights[k]) {
            case LitVariant::LightKind::None: break;
            case LitVariant::LightKind::Directional: fn = "Directional"; break;
            // Fades as (1 - (distance / range)^2)^2: at half the range 0.75 * 0.75 = 0.5625, and 0
            // from the range on.
            case LitVariant::LightKind::Point: fn = "Point"; break;
            // Point's falloff times a soft edge over the outer quarter of the cosine span: with a
            // half-angle cosine of 0.8, light starts there and is full from 0.85. The cosine must
            // stay below 1, as smoothstep needs its first edge under its second.
            case LitVariant::LightKind::Spot: fn = "Spot"; break;
        }
        // The break in the switch leaves only the switch; this one ends the loop at the first
        // empty slot.
        if (fn == nullptr) break;
        std::string visible = "1.0";
        // Sky light comes from directional lights alone, so lamps keep shining inside an indoor
        // box. The flag is checked because v_outdoors is declared only with SKY_PER_VERTEX.
        if (variant.lights[k] == LitVariant::LightKind::Directional && variant.skyPerVertex) visible = "v_outdoors";
        if (variant.shadowMap[k] >= 0) visible += " * Shadow" + std::to_string(variant.shadowMap[k]) + "(n)";
        calls += std::string(fn) + "(" + std::to_string(k) + ", " + visible + ", n, v, diffuse, specular);\n    ";
    }
    std::string body = kLitFragmentBody;
    // The first "LIGHTS" in the body must be the placeholder, so the word can't appear earlier,
    // not even in a GLSL comment. With no lights it is replaced by nothing, which leaves ambient
    // and emissive light.
    body.replace(body.find("LIGHTS"), 6, calls);
    return Defines(variant) + body;
}

std::string DepthVertexShader(bool limbs) {
    return std::string(limbs ? "#define LIMBS\n" : "") + kDepthVertexBody;
}

// Writes no colour: the depth comes from gl_Position by itself. The extern declaration in the
// header gives this constant external linkage, which a const at namespace scope would otherwise
// lack.
const char* const kDepthFragmentShader = R"(
void main() {
}
)";

}  // namespace engine
