/*
 * Holds the GLSL text of three programs: the lit scene, its depth pass and the sprites. The
 * scene's vertex stage works out the lighting terms, and its fragment stage scales the sun and
 * highlight by the shadow lookup before adding shine, grey and haze. Stages are joined by the
 * names of their in/out variables and uniforms, so a rename has to be made in both. Attribute
 * locations belong to each program: location 1 is the normal in the scene but the texture
 * coordinate in the sprites.
 */
#include "platform/desktop/shaders.h"

namespace velmora::desktop::shaders {

// uLightDirection points towards the sun and has to be a unit vector, as the dot products use it
// unscaled. The shadow lookup is shifted along the normal before that normal is turned to the eye,
// so the shift does not depend on the side seen. vShadowCoord drops w without dividing, which
// holds for an orthographic sun view but not for a perspective one. Five squarings make the 32nd
// power: a cosine of 0.9 falls to about 0.034. Multiplying uClipOffset by w cancels the later
// perspective divide, so near and far points shift equally.
const std::string_view kSceneVertex = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec3 aColor;
// (paint, shine, glow): how much of the renderer's colour replaces the
// vertex's own, the highlight's strength, and light of its own.
layout(location = 4) in vec3 aLook;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec4 uColor;
uniform vec3 uLightDirection;
uniform vec3 uSkyAmbient;
uniform vec3 uGroundAmbient;
uniform vec3 uCameraPosition;
// World to the shadow map's texture space, and how far along its normal a
// point is looked up there (so that a surface does not shadow itself).
uniform mat4 uShadowMatrix;
uniform float uShadowNormalOffset;
// A shift of the whole view in clip units: the vibration shake.
uniform vec2 uClipOffset;
out vec3 vWorldPosition;
out vec2 vUv;
out vec3 vBase;
// The light that does not depend on the shadow, worked out per vertex: the
// pieces are flat-faced, so it is the same across a face. (ambient, facing
// the sun, highlight, glow).
out vec3 vAmbient;
out vec3 vSunHighlightGlow;
out vec3 vShadowCoord;
void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    vWorldPosition = world.xyz;
    vUv = aUv;
    vBase = mix(aColor, uColor.rgb, aLook.x);
    vec3 n = normalize(uNormalMatrix * aNormal);
    vShadowCoord = (uShadowMatrix * vec4(world.xyz + n * uShadowNormalOffset, 1.0)).xyz;
    vec3 toEye = normalize(uCameraPosition - world.xyz);
    // Two-sided: a quad seen from behind is lit as its front.
    if (dot(n, toEye) < 0.0)
        n = -n;
    vAmbient = mix(uGroundAmbient, uSkyAmbient, n.y * 0.5 + 0.5);
    // The highlight, the 32nd power by squaring.
    float h = max(dot(n, normalize(uLightDirection + toEye)), 0.0);
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    h *= h;
    vSunHighlightGlow = vec3(max(dot(n, uLightDirection), 0.0), 0.12 * aLook.y * h, aLook.z);
    gl_Position = uViewProjection * world;
    gl_Position.xy += uClipOffset * gl_Position.w;
}
)";

// One sun with a shadow map (one filtered tap: each edge blends over a
// texel), a sky/ground ambient, a highlight, light of its own for lamps, and
// haze towards the background far off. "_Albedo" is added on top as shine,
// then "_GrayscaleIntensity" blends towards grey. Built with PARKING_PATTERN
// defined, it paints a bay line along every cell edge (cells are world units)
// in its play look (blend 0) and yellow and dark chevrons, "_Tiling".x tiles
// across, in its start look (1): only the lot pays for that.
const std::string_view kSceneFragment = R"(
in vec3 vWorldPosition;
in vec2 vUv;
in vec3 vBase;
in vec3 vAmbient;
in vec3 vSunHighlightGlow;
in vec3 vShadowCoord;
uniform vec4 uColor;
uniform vec4 uAlbedo;
uniform float uGrayscale;
uniform vec3 uSunColor;
uniform vec3 uCameraPosition;
uniform vec3 uFogColor;
uniform vec2 uFogRange;
uniform highp sampler2DShadow uShadowMap;
uniform vec4 uTiling;
uniform float uBlend;
layout(location = 0) out vec4 fragColor;

#ifdef PARKING_PATTERN
// 1 on a line of half width `width` about every whole x, 0 off it, smoothed
// over a pixel.
float Band(float x, float width) {
    float d = abs(fract(x + 0.5) - 0.5);
    float w = fwidth(x) * 0.75 + 1e-4;
    return 1.0 - smoothstep(width - w, width + w, d);
}

vec3 ParkingPattern(vec3 asphalt) {
    float lines = max(Band(vWorldPosition.x, 0.035), Band(vWorldPosition.z, 0.035));
    vec3 play = mix(asphalt, vec3(0.96, 0.96, 0.93), lines * 0.85);
    float u = vUv.x * max(uTiling.x, 1.0) * 3.0;
    float chevron = step(0.5, fract((u + abs(vUv.y - 0.5)) * 0.7));
    vec3 start = mix(vec3(0.96, 0.78, 0.12), vec3(0.16, 0.16, 0.18), chevron);
    return mix(play, start, clamp(uBlend, 0.0, 1.0));
}
#endif

// Outside the map (far off) everything is in the sun.
float Sunlit() {
    vec3 p = vShadowCoord;
    if (p.x <= 0.0 || p.x >= 1.0 || p.y <= 0.0 || p.y >= 1.0 || p.z >= 1.0)
        return 1.0;
    return texture(uShadowMap, p);
}

void main() {
    vec3 base = vBase;
#ifdef PARKING_PATTERN
    base = ParkingPattern(base);
#endif
    float sun = vSunHighlightGlow.x * Sunlit();
    vec3 lit = base * (vAmbient + uSunColor * sun);
    lit += vec3(vSunHighlightGlow.y * min(sun * 4.0, 1.0));
    lit = mix(lit, base, vSunHighlightGlow.z);
    lit += uAlbedo.rgb;
    float grey = dot(lit, vec3(0.299, 0.587, 0.114));
    lit = mix(lit, vec3(grey), clamp(uGrayscale, 0.0, 1.0));
    float eyeDistance = length(uCameraPosition - vWorldPosition);
    lit = mix(lit, uFogColor, smoothstep(uFogRange.x, uFogRange.y, eyeDistance));
    fragColor = vec4(lit, uColor.a);
}
)";

// Depth only, seen from the sun.
const std::string_view kShadowVertex = R"(
layout(location = 0) in vec3 aPosition;
uniform mat4 uModel;
uniform mat4 uLightViewProjection;
void main() {
    gl_Position = uLightViewProjection * (uModel * vec4(aPosition, 1.0));
}
)";

const std::string_view kShadowFragment = R"(
void main() {
}
)";

// Colour is a vertex attribute, so quads of different colours can share one draw, while uMode,
// uBox and uCorner in the fragment stage are uniforms and hold for a whole draw. Clip space is 2
// wide, so a uClipOffset.x of 0.1 moves the picture by a twentieth of the viewport's width.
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

// Modes 2 to 4 need vUv to run from 0 to 1 across the quad, as they measure from its middle at
// 0.5. For the round ones d is 0 there and 1 at the middle of each side; a puff at d = 0.5 keeps
// 0.75 of its alpha. The box distance is negative inside: with a half size of 50 by 20 and a
// radius of 8, the centre gives -12 - 8 = -20. Softness spreads to both sides of the edge, so the
// quad needs room around the shape. Mode 1 takes only alpha from the texture. Discarded pixels
// write neither colour nor depth.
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
