#pragma once
// Loading the levels file: car and obstacle kinds, levels and tutorials.
//
//   {"obstacles":      [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}}],
//    "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}}],
//    "levels": [{"size": [6, 8],
//                "obstacles":      [{"element": "cone", "position": [2, 3], "angle": 0}],
//                "movableObjects": [{"element": "car", "position": [0, 0], "angle": 90}]}],
//    "tutorials": [{"level": 0, "steps": [{"carId": 0, "direction": "Top"}]}]}
//
// `fieldElement` may also carry "texture" (string), "horizontalOffset" and
// "verticalOffset" (numbers); "tutorials" may be left out. A file with any fault
// (missing field, wrong type, unknown or duplicate kind id, bad angle, a grid or
// footprint side below 1 or above 1000, a piece off its grid, two pieces on one cell, a level without cars, a
// tutorial naming a level or car that does not exist) is refused with all of them.

#include <string>
#include <string_view>

#include "level/level_database.h"
#include "level/load_error.h"

namespace velmora {

// Throws LoadError.
LevelDatabase LoadLevelDatabase(const std::string& file);
// The same from the file's text; `file` names it in the faults.
LevelDatabase ParseLevelDatabase(std::string_view text, const std::string& file);

}  // namespace velmora
