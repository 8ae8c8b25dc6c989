// Any bytes as the skins file, checked against a small level database and a
// few templates of each kind: refused with faults or loaded, never a crash.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "level/level_database_loader.h"
#include "level/skins_loader.h"
#include "platform/core/template.h"

namespace {

// The static local is parsed on the first call and then shared by later inputs, so a run pays for
// it once. It holds a level because a database without one is refused. The two car kinds have shop
// indexes 0 and 1, so a car skin needs two templates to pass.
const velmora::LevelDatabase& Kinds() {
    static const velmora::LevelDatabase kinds = velmora::ParseLevelDatabase(
        R"({"obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}}],
            "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}},
                               {"id": "van", "shopIndex": 1, "fieldElement": {"size": [1, 3]}}],
            "levels": [{"size": [3, 3], "obstacles": [],
                        "movableObjects": [{"element": "car", "position": [0, 0], "angle": 0}]}]})",
        "kinds.json");
    return kinds;
}

// Static storage keeps the pointers that Lookup hands out valid for the whole run.
const velmora::Template kTemplates[] = {
    {"car", {}, velmora::kCarTemplateKind},
    {"van", {}, velmora::kCarTemplateKind},
    {"cone", {}, velmora::kObstacleTemplateKind},
    {"city", {}, velmora::kEnvironmentTemplateKind},
};

const velmora::Template* Lookup(const std::string& name) {
    for (const velmora::Template& t : kTemplates)
        if (t.name == name)
            return &t;
    // Null tells the loader that the name is unknown.
    return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        // A LoadError is the expected refusal; another exception type escapes and ends the run as
        // a crash.
        velmora::ParseSkins(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json", Kinds(),
                            Lookup);
    } catch (const velmora::LoadError&) {
    }
    return 0;
}
