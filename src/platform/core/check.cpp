/*
 * Formats a broken contract and aborts, writing straight to stderr rather than through Log, so
 * that a switched-off log cannot hide the message.
 */
#include "platform/core/check.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/core/log.h"

namespace velmora {

void ContractViolation(std::string_view what, const char* file, int line) {
    std::string text = std::string(what) + " (" + file + ":" + std::to_string(line) + ")";
    std::fprintf(stderr, "velmora: contract violation: %s\n", text.c_str());
    std::fflush(stderr);
    std::abort();
}

}  // namespace velmora
