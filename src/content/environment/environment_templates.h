#pragma once
// The environment of each environment skin: the parking lot with its pattern
// strips, kerbs, the roads around it (which are also the road triggers), road
// end points, scenery blocks, the floor the win coins land on, and the start and
// win panels. The level controller lays it out for each level's grid.

#include <array>

#include "content/environment/scenery_meshes.h"

namespace velmora::content {

// Template names, as the skins file names them.
inline constexpr const char kSnowEnvironment[] = "snow.environment";
inline constexpr const char kCityEnvironment[] = "city.environment";
inline constexpr const char kDesertEnvironment[] = "desert.environment";

// Names of the world-space buttons of the panels.
inline constexpr const char kStartPlayButton[] = "StartPlayButton";
inline constexpr const char kWinX3Button[] = "WinX3Button";

// The ground of each scenery block, in the block's own space: top, right,
// bottom and left. Each lies beyond the two roads that bound it.
const std::array<SceneryGround, 4>& SceneryGrounds();

void RegisterEnvironmentTemplates();

}  // namespace velmora::content
