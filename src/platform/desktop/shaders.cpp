#include "platform/desktop/shaders.h"

namespace velmora::desktop::shaders {

const std::string_view kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
// A shift of the whole view in clip units: the vibration shake.
uniform vec2 uClipOffset;
out vec3 vWorldPosition;
out vec3 vNormal;
out vec2 vUv;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv;
    gl_Position = uViewProjection * world;
    gl_Position.xy += uClipOffset * gl_Position.w;
}
)";

// One directional light with wrapped (soft) diffuse, a sky/ground ambient and a
// faint highlight. "_Albedo" is added on top as shine, then "_GrayscaleIntensity"
// blends towards grey. The parking pattern blends its start look (1) and its
// play look (0) by "_BlendCoef", with "_Tiling".x bays across the strip.
const std::string_view kSceneFragment = R"(
in vec3 vWorldPosition;
in vec3 vNormal;
in vec2 vUv;
uniform vec4 uColor;
uniform vec4 uAlbedo;
uniform float uGrayscale;
uniform vec3 uLightDirection;
uniform vec3 uCameraPosition;
uniform int uPattern;
uniform vec4 uTiling;
uniform float uBlend;
layout(location = 0) out vec4 fragColor;

float Band(float x, float width) {
    float d = abs(fract(x + 0.5) - 0.5);
    float w = fwidth(x) * 0.75 + 1e-4;
    return 1.0 - smoothstep(width - w, width + w, d);
}

vec3 ParkingPattern(vec3 asphalt) {
    // A tile of the pattern holds three bays, one a cell.
    float u = vUv.x * max(uTiling.x, 1.0) * 3.0;
    // Play look: white bay dividers and a line along the strip's far edge.
    float lines = max(Band(u, 0.04), smoothstep(0.93, 0.96, vUv.y));
    vec3 play = mix(asphalt, vec3(0.95, 0.95, 0.92), lines * 0.9);
    // Start look: yellow and dark chevrons across the strip.
    float chevron = step(0.5, fract((u + abs(vUv.y - 0.5)) * 0.7));
    vec3 start = mix(vec3(0.96, 0.78, 0.12), vec3(0.16, 0.16, 0.18), chevron);
    return mix(play, start, clamp(uBlend, 0.0, 1.0));
}

void main() {
    vec3 n = normalize(vNormal);
    vec3 toEye = normalize(uCameraPosition - vWorldPosition);
    // Two-sided: a quad seen from behind is lit as its front.
    if (dot(n, toEye) < 0.0)
        n = -n;
    vec3 base = uColor.rgb;
    if (uPattern == 1)
        base = ParkingPattern(base);
    float wrap = dot(n, uLightDirection) * 0.5 + 0.5;
    float sky = n.y * 0.5 + 0.5;
    vec3 ambient = mix(vec3(0.30, 0.29, 0.28), vec3(0.50, 0.52, 0.56), sky);
    vec3 lit = base * (ambient + 0.60 * wrap * wrap * vec3(1.0, 0.98, 0.94));
    // A faint highlight, the 32nd power by squaring (cheaper than pow on a
    // software renderer).
    float h = max(dot(n, normalize(uLightDirection + toEye)), 0.0);
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    lit += vec3(0.10 * h);
    lit += uAlbedo.rgb;
    float grey = dot(lit, vec3(0.299, 0.587, 0.114));
    lit = mix(lit, vec3(grey), clamp(uGrayscale, 0.0, 1.0));
    fragColor = vec4(lit, uColor.a);
}
)";

const std::string_view kSpriteVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uMatrix;
uniform vec2 uClipOffset;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uMatrix * vec4(aPosition, 1.0);
    gl_Position.xy += uClipOffset * gl_Position.w;
}
)";

const std::string_view kSpriteFragment = R"(
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uMode;
uniform vec4 uBox;
uniform vec2 uCorner;
layout(location = 0) out vec4 fragColor;
void main() {
    vec4 c = vColor;
    if (uMode == 1) {
        c.a *= texture(uTexture, vUv).a;
    } else if (uMode == 2 || uMode == 3) {
        float d = length(vUv - vec2(0.5)) * 2.0;
        if (uMode == 2) {
            float w = fwidth(d) + 1e-4;
            c.a *= 1.0 - smoothstep(1.0 - w, 1.0, d);
        } else {
            // A soft puff: dense in the middle, fading to its rim.
            c.a *= clamp(1.0 - d * d, 0.0, 1.0);
        }
    } else if (uMode == 4) {
        // Signed distance to a rounded box; the edge is smoothed over a pixel,
        // or over the softness for a shadow.
        vec2 p = (vUv - vec2(0.5)) * uBox.xy;
        vec2 q = abs(p) - uBox.zw + vec2(uCorner.x);
        float d = length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - uCorner.x;
        float w = fwidth(d) * 0.75 + 1e-4 + uCorner.y;
        c.a *= 1.0 - smoothstep(-w, w, d);
    }
    if (c.a <= 0.002)
        discard;
    fragColor = c;
}
)";

}  // namespace velmora::desktop::shaders
