#pragma once
// Integer pairs of the level data: grid cells (column x, row y, row 0 at the top),
// grid sizes and footprints.

#include <glm/vec2.hpp>

namespace velmora {

using Vec2i = glm::ivec2;

}  // namespace velmora
