#pragma once
// A levels file of the shipped kinds and one shipped level, so that the real
// game plays that very level as its first (a fresh install past level 150
// would build a random one instead).

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

namespace velmora::testing {

inline std::filesystem::path WriteOneLevelFile(const std::filesystem::path& shipped, int level,
                                               const std::filesystem::path& out) {
    std::ifstream in(shipped);
    nlohmann::ordered_json database = nlohmann::ordered_json::parse(in);
    nlohmann::ordered_json only = nlohmann::ordered_json::array({database.at("levels").at(level)});
    database["levels"] = only;
    database["tutorials"] = nlohmann::ordered_json::array();
    std::ofstream(out) << database.dump(1);
    return out;
}

}  // namespace velmora::testing
