// Any bytes as the game configuration: refused with faults or loaded, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "level/game_configurations_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        velmora::ParseGameConfigurations(std::string_view(reinterpret_cast<const char*>(data), size),
                                         "fuzz.json");
    } catch (const velmora::LoadError&) {
    }
    return 0;
}
