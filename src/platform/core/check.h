#pragma once
// Contract checks of the runtime: a broken contract is a programming error, so it
// logs what went wrong and stops the process, in every build type.

#include <string_view>

namespace velmora {

[[noreturn]] void ContractViolation(std::string_view what, const char* file, int line);

}  // namespace velmora

#define VELMORA_CHECK(cond, what)                                   \
    do {                                                            \
        if (!(cond))                                                \
            ::velmora::ContractViolation(what, __FILE__, __LINE__); \
    } while (false)
