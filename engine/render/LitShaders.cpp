#include "engine/render/LitShaders.h"

namespace engine {
namespace {

// Legs swing about the hips and arms about the shoulders, in the model's own space (front +z,
// standing on u_limbFrame.x, u_limbFrame.y tall): a vertex's weight comes from its height and
// how far it lies from the middle, so no bones are needed.
#define HH_BEND_LIMBS                                                                                   \
    "uniform vec4 u_limbs;\n"                                                                           \
    "uniform vec2 u_limbFrame;\n"                                                                       \
    "vec3 TurnAboutX(vec3 p, float pivotY, float a) {\n"                                                \
    "    float c = cos(a), s = sin(a);\n"                                                               \
    "    float dy = p.y - pivotY;\n"                                                                    \
    "    return vec3(p.x, pivotY + dy * c - p.z * s, dy * s + p.z * c);\n"                              \
    "}\n"                                                                                               \
    "void BendLimbs(inout vec3 p, inout vec3 n) {\n"                                                    \
    "    if (u_limbs.w < 0.5) return;\n"                                                                \
    "    float h = u_limbFrame.y;\n"                                                                    \
    "    float y = (p.y - u_limbFrame.x) / h;\n"                                                        \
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

}  // namespace

const char* const kLitVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
uniform mat4 u_model;
uniform mat3 u_normalMatrix;
uniform mat4 u_viewProj;
uniform int u_indoorCount;
uniform vec3 u_indoorMin[8];
uniform vec3 u_indoorMax[8];
uniform int u_sky;  // the item wholly indoors (0), wholly outdoors (1), or across a box's side (2)
out vec3 v_worldPos;
out vec3 v_normal;
out vec2 v_uv;
out float v_outdoors;
)" HH_BEND_LIMBS R"(
// 0 inside an indoor box (no sky light), 1 outside; faces lie wholly on one side of a wall, so
// interpolating it between vertices is exact where it matters.
float Outdoors(vec3 w) {
    for (int i = 0; i < 8; ++i) {
        if (i >= u_indoorCount) {
            break;
        }
        if (all(greaterThan(w, u_indoorMin[i])) && all(lessThan(w, u_indoorMax[i]))) {
            return 0.0;
        }
    }
    return 1.0;
}

void main() {
    vec3 p = a_position;
    vec3 n = a_normal;
    BendLimbs(p, n);
    vec4 world = u_model * vec4(p, 1.0);
    v_worldPos = world.xyz;
    v_outdoors = u_sky == 2 ? Outdoors(world.xyz) : float(u_sky);
    v_normal = u_normalMatrix * n;
    v_uv = a_uv;
    gl_Position = u_viewProj * world;
}
)";

// Colours arrive already linear; the result is encoded back to sRGB here because the default
// framebuffer of GL ES has no sRGB switch. Light i is directional when u_lightPosition[i].w is
// 0, a point light at 1 and a spot at 2; u_lightDirection[i].w is its range, u_lightColor[i].w
// the cosine of a spot's half angle. u_shadowLight0/1 are the slots of the lights whose shadow
// maps are bound (-1: none).
const char* const kLitFragmentShader = R"(
#define MAX_LIGHTS 4
in vec3 v_worldPos;
in vec3 v_normal;
in vec2 v_uv;
uniform vec4 u_color;
uniform vec3 u_emissive;
uniform int u_hasTexture;
uniform int u_textureLinear;  // the texture unit already returns linear colours (sRGB texture)
uniform sampler2D u_texture;
uniform vec4 u_uvTransform;
uniform float u_worldTiling;
uniform float u_outline;
uniform vec3 u_rimColor;
uniform vec3 u_cameraPos;
uniform vec3 u_ambient;
uniform int u_lightCount;
uniform vec4 u_lightPosition[MAX_LIGHTS];
uniform vec4 u_lightDirection[MAX_LIGHTS];
uniform vec4 u_lightColor[MAX_LIGHTS];
uniform int u_shadowLight0;
uniform int u_shadowLight1;
uniform mat4 u_shadowMatrix0;
uniform mat4 u_shadowMatrix1;
uniform vec3 u_shadowParams0;
uniform vec3 u_shadowParams1;
uniform highp sampler2DShadow u_shadowMap0;
uniform highp sampler2DShadow u_shadowMap1;
uniform int u_fogMode;
uniform vec3 u_fogColor;
uniform vec3 u_fogParams;
in float v_outdoors;
out vec4 fragColor;

// 1 = lit, 0 = in shadow; two taps of the hardware-filtered comparison. params: x = texel
// size, y = normal offset in metres, z = depth bias.
float Shadow(highp sampler2DShadow map, mat4 m, vec3 params, vec3 n) {
    vec4 p = m * vec4(v_worldPos + n * params.y, 1.0);
    vec3 q = p.xyz / p.w;
    if (p.w <= 0.0 || q.z >= 1.0 || q.x <= 0.0 || q.y <= 0.0 || q.x >= 1.0 || q.y >= 1.0) {
        return 1.0;
    }
    float t = params.x * 0.6;
    float z = q.z - params.z;
    float s = texture(map, vec3(q.xy + vec2(-t, t), z));
    s += texture(map, vec3(q.xy + vec2(t, -t), z));
    return s * 0.5;
}

void main() {
    vec3 n = normalize(v_normal);
    vec3 toCamera = u_cameraPos - v_worldPos;
    float distance = length(toCamera);
    vec3 v = toCamera / max(distance, 1e-4);
    if (!gl_FrontFacing) {
        n = -n;
    }
    vec4 base = u_color;
    if (u_hasTexture == 1) {
        vec2 uv = v_uv * u_uvTransform.xy + u_uvTransform.zw;
        if (u_worldTiling > 0.0) {
            vec3 an = abs(n);
            vec2 w = an.y >= max(an.x, an.z) ? v_worldPos.xz : (an.x >= an.z ? v_worldPos.zy : v_worldPos.xy);
            uv = w / u_worldTiling;
        }
        vec4 texel = texture(u_texture, uv);
        base *= u_textureLinear == 1 ? texel : vec4(pow(texel.rgb, vec3(2.2)), texel.a);
    }
    // A little more ambient from above than from below gives unlit faces some shape.
    vec3 diffuse = u_ambient * (0.8 + 0.2 * n.y);
    vec3 specular = vec3(0.0);
    for (int i = 0; i < MAX_LIGHTS; ++i) {
        if (i >= u_lightCount) {
            break;
        }
        vec3 l;
        float attenuation = 1.0;
        if (u_lightPosition[i].w < 0.5) {
            if (v_outdoors < 0.01) {
                continue;
            }
            l = -u_lightDirection[i].xyz;
            attenuation = v_outdoors;
        } else {
            vec3 d = u_lightPosition[i].xyz - v_worldPos;
            float dist = length(d);
            l = d / max(dist, 1e-4);
            float r = dist / u_lightDirection[i].w;
            attenuation = clamp(1.0 - r * r, 0.0, 1.0);
            attenuation *= attenuation;
            if (u_lightPosition[i].w > 1.5) {
                float c = dot(-l, u_lightDirection[i].xyz);
                attenuation *= smoothstep(u_lightColor[i].w, mix(u_lightColor[i].w, 1.0, 0.25), c);
            }
        }
        float ndl = max(dot(n, l), 0.0);
        if (ndl > 0.0 && attenuation > 0.0) {
            if (i == u_shadowLight0) {
                attenuation *= Shadow(u_shadowMap0, u_shadowMatrix0, u_shadowParams0, n);
            } else if (i == u_shadowLight1) {
                attenuation *= Shadow(u_shadowMap1, u_shadowMatrix1, u_shadowParams1, n);
            }
        }
        vec3 radiance = u_lightColor[i].rgb * attenuation;
        diffuse += radiance * ndl;
        // Highlights from the two strongest lights only: the rest add little but cost much.
        if (i < 2 && ndl > 0.0) {
            vec3 h = normalize(l + v);
            specular += radiance * pow(max(dot(n, h), 0.0), 32.0) * 0.08;
        }
    }
    vec3 color = base.rgb * diffuse + specular + u_emissive;
    float rim = 1.0 - max(dot(n, v), 0.0);
    color += u_rimColor * (rim * rim * rim * u_outline);
    float fog = 0.0;
    if (u_fogMode == 1) {
        fog = clamp((distance - u_fogParams.x) / max(u_fogParams.y - u_fogParams.x, 1e-4), 0.0, 1.0);
    } else if (u_fogMode == 2) {
        fog = 1.0 - exp(-u_fogParams.z * distance);
    }
    color = mix(color, u_fogColor, fog);
    fragColor = vec4(pow(max(color, vec3(0.0)), vec3(1.0 / 2.2)), base.a);
}
)";

const char* const kDepthVertexShader = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
uniform mat4 u_model;
uniform mat4 u_viewProj;
)" HH_BEND_LIMBS R"(
void main() {
    vec3 p = a_position;
    vec3 n = a_normal;
    BendLimbs(p, n);
    gl_Position = u_viewProj * (u_model * vec4(p, 1.0));
}
)";

const char* const kDepthFragmentShader = R"(
void main() {
}
)";

}  // namespace engine
