#pragma once
// The bodies of the desktop's shaders, without a version line (see
// shader_source.h): the lit scene, its shadow pass, and the flat, textured or round sprites of
// the UI and the particle puffs.

#include <string_view>

namespace velmora::desktop::shaders {

extern const std::string_view kSceneVertex;
extern const std::string_view kSceneFragment;
extern const std::string_view kShadowVertex;
extern const std::string_view kShadowFragment;
extern const std::string_view kSpriteVertex;
extern const std::string_view kSpriteFragment;

// What a sprite's fragment shader draws (uMode). kRoundedBox reads uBox (the
// quad's size, then the shape's half size, centred in the quad) and uCorner
// (corner radius, edge softness), all in the element's own units.
enum SpriteMode : int { kFlat = 0, kTextureAlpha = 1, kRound = 2, kPuff = 3, kRoundedBox = 4 };

}  // namespace velmora::desktop::shaders
