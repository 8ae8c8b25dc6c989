#pragma once
// Loading the configuration file:
//
//   {"maxSpeed": 12, "acceleration": 40,
//    "collisionData": [{"easeFunction": "SineOut", "duration": 0.08, "offset": 6}, ...]}
//
// `easeFunction` is an Ease name ("Linear", "QuadIn", ... "BounceInOut"); a
// duration must not be negative. A file with any fault is refused with all of them.

#include <string>
#include <string_view>

#include "level/game_configurations.h"
#include "level/load_error.h"

namespace velmora {

// Throws LoadError.
GameConfigurations LoadGameConfigurations(const std::string& file);
GameConfigurations ParseGameConfigurations(std::string_view text, const std::string& file);

}  // namespace velmora
