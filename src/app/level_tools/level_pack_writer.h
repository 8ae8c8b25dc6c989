#pragma once
// Writes a levels file as text a designer can read and diff: every list of
// records (kinds, levels, pieces, tutorial steps) holds one record a line,
// anything smaller stays on the line of its record. Strings are escaped by the
// JSON library, never pasted in.

#include <nlohmann/json.hpp>
#include <string>

namespace velmora::level_tools {

std::string WriteLevelPack(const nlohmann::ordered_json& pack);

}  // namespace velmora::level_tools
