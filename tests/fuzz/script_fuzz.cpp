// Any bytes as a harness script: parsed or refused with a fault naming the
// line, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/harness/script.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    try {
        velmora::harness::ParseScript(std::string_view(reinterpret_cast<const char*>(data), size),
                                      "fuzz.script");
    } catch (const velmora::harness::ScriptError&) {
    }
    return 0;
}
