/*
 * Walks the JSON tree and decides at each value whether it goes on one line or over several,
 * recursing only into the latter.
 */
#include "app/level_tools/level_pack_writer.h"

#include <algorithm>

namespace velmora::level_tools {

namespace {

// all_of also holds for an empty array, so the emptiness test is what keeps [] on one line.
bool IsListOfRecords(const nlohmann::ordered_json& value) {
    return value.is_array() && !value.empty() &&
           std::all_of(value.begin(), value.end(), [](const auto& item) { return item.is_object(); });
}

// A record is spread over lines when it holds a list of records.
bool Spreads(const nlohmann::ordered_json& value) {
    if (IsListOfRecords(value))
        return true;
    // Only direct members count: a list of records inside an inner object does not spread the
    // outer one.
    return value.is_object() &&
           std::any_of(value.begin(), value.end(), [](const auto& item) { return IsListOfRecords(item); });
}

// Adds no indent before the value and no newline after it, because the caller has already written
// the indent or the key.
void Write(const nlohmann::ordered_json& value, int depth, std::string& text) {
    if (!Spreads(value)) {
        text += value.dump();
        return;
    }
    const std::string inner(static_cast<std::size_t>(2 * (depth + 1)), ' ');
    const bool object = value.is_object();
    text += object ? "{\n" : "[\n";
    std::size_t i = 0;
    for (auto item = value.begin(); item != value.end(); ++item, ++i) {
        text += inner;
        if (object)
            text += nlohmann::ordered_json(item.key()).dump() + ": ";
        Write(*item, depth + 1, text);
        text += i + 1 < value.size() ? ",\n" : "\n";
    }
    text += std::string(static_cast<std::size_t>(2 * depth), ' ') + (object ? "}" : "]");
}

}  // namespace

std::string WriteLevelPack(const nlohmann::ordered_json& pack) {
    std::string text;
    Write(pack, 0, text);
    return text + "\n";
}

}  // namespace velmora::level_tools
