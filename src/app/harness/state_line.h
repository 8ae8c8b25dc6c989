#pragma once
// The harness's state line: the stored progress, the stage flags, the touch
// gate and every car on the board, as one JSON object.

#include <nlohmann/json.hpp>
#include <string>

namespace velmora::harness {

// Values are rounded (time and positions to 4 decimals, angles to 3) so that lines compare
// as text across builds.
nlohmann::ordered_json StateLine();

// One output line of the harness. Texts that are not valid UTF-8 (a data
// directory named in another encoding, a stored string) go out with the bad
// bytes replaced by U+FFFD rather than stopping the run.
std::string JsonLine(const nlohmann::ordered_json& line);

}  // namespace velmora::harness
