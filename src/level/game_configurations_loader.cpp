/*
 * Reads JSON text into the tuning values, gathering faults in one JsonReader as it goes instead of
 * stopping at the first. Fallback values only keep the reading going after a fault, because the
 * check at the end throws before a faulty configuration can be returned.
 */
#include "level/game_configurations_loader.h"

#include "level/json_reader.h"

namespace velmora {

GameConfigurations ParseGameConfigurations(std::string_view text, const std::string& file) {
    JsonReader in(file);
    std::optional<Json> root = in.Parse(text);
    // The code below dereferences root, so this must throw; it counts on Parse and IsObject
    // recording a fault when they fail.
    if (!root || !in.IsObject(*root, ""))
        in.ThrowIfFaults();

    GameConfigurations config;
    config.maxSpeed = in.Number(*root, "", "maxSpeed").value_or(0.0f);
    config.acceleration = in.Number(*root, "", "acceleration").value_or(0.0f);
    if (const Json* rows = in.Array(*root, "", "collisionData")) {
        for (size_t i = 0; i < rows->size(); ++i) {
            const std::string path = JsonReader::Index("collisionData", i);
            const Json& json = (*rows)[i];
            if (!in.IsObject(json, path))
                continue;
            CollisionData row;
            if (auto name = in.String(json, path, "easeFunction")) {
                if (auto ease = ParseEase(*name))
                    row.easeFunction = *ease;
                else
                    in.Fault(JsonReader::Join(path, "easeFunction"), "unknown ease \"" + *name + "\"");
            }
            if (auto duration = in.Number(json, path, "duration")) {
                // The negative value is still stored, but the recorded fault keeps the row from
                // reaching the caller.
                if (*duration < 0)
                    in.Fault(JsonReader::Join(path, "duration"),
                             "duration " + json["duration"].dump() + " is negative");
                row.duration = *duration;
            }
            row.offset = in.Number(json, path, "offset").value_or(0.0f);
            config.collisionData.push_back(row);
        }
    }
    in.ThrowIfFaults();
    return config;
}

GameConfigurations LoadGameConfigurations(const std::string& file) {
    JsonReader in(file);
    std::optional<std::string> text = in.ReadFile();
    // Has to come before text is dereferenced, as a failed read leaves it empty.
    in.ThrowIfFaults();
    return ParseGameConfigurations(*text, file);
}

}  // namespace velmora
