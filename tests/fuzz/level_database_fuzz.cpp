// Any bytes as a level database: refused with faults or loaded, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "level/level_database_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        velmora::ParseLevelDatabase(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.json");
    } catch (const velmora::LoadError&) {
    }
    return 0;
}
