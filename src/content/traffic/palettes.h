#pragma once
// The colours of the pieces: each car skin's body palette (bright, each colour
// plain to tell from the others, at least eight so that touching cars always
// differ) and the pedestrians' clothes, in muted colours no car wears.

#include <string>
#include <vector>

#include "platform/core/math.h"

namespace velmora::content {

const std::vector<Color>& CarPalette(const std::string& carSkin);
const std::vector<Color>& ClothesColours();
const std::vector<Color>& SkinTones();

}  // namespace velmora::content
