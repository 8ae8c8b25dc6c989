/*
 * Renders load faults as text, one per line, and carries the whole list inside the exception.
 */
#include "level/load_error.h"

#include "platform/core/check.h"

namespace velmora {
namespace {

std::string Describe(const std::vector<LoadFault>& faults) {
    std::string text;
    for (const LoadFault& fault : faults) {
        if (!text.empty())
            text += '\n';
        text += fault.ToString();
    }
    return text;
}

}  // namespace

std::string LoadFault::ToString() const {
    if (path.empty())
        return file + ": " + message;
    return file + ": " + path + ": " + message;
}

// The base class is initialised before faults_, so Describe reads the list before it is moved
// from.
LoadError::LoadError(std::vector<LoadFault> faults)
    : std::runtime_error(Describe(faults)), faults_(std::move(faults)) {
    VELMORA_CHECK(!faults_.empty(), "a LoadError needs at least one fault");
}

}  // namespace velmora
