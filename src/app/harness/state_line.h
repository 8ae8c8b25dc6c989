#pragma once
// The harness's state line: the stored progress, the stage flags, the touch
// gate and every car on the board, as one JSON object.

#include <nlohmann/json.hpp>

namespace velmora::harness {

// Values are rounded (time and positions to 4 decimals, angles to 3) so that lines compare
// as text across builds.
nlohmann::ordered_json StateLine();

}  // namespace velmora::harness
