#pragma once
// Replaces a file so that a crash at any moment leaves either the old or the new
// content whole: the content goes to a sibling "<target>.tmp", is flushed to the
// disk, renamed over the target, and then the directory holding the name is
// flushed so that the rename itself survives a power cut.

#include <filesystem>
#include <string>
#include <string_view>

namespace velmora {

struct FileWriteResult {
    bool ok = false;
    // When not ok: the step that failed, the file it touched and the system's reason.
    std::string error;
};

FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

// The temporary sibling that WriteFileAtomically writes before the rename.
std::filesystem::path TemporaryPathFor(const std::filesystem::path& target);

}  // namespace velmora
