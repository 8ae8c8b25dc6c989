#pragma once
// Replaces a file so that a crash at any moment leaves either the old or the new
// content whole: the content goes to a fresh sibling "<target>.tmp-XXXXXX",
// created exclusively (never through a link, never shared with another writer)
// and readable by the owner only, is flushed to the disk, renamed over the
// target, and then the directory holding the name is flushed so that the rename
// itself survives a power cut. Two processes saving the same target each write
// their own temporary file: the target is always one of them, whole.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velmora {

struct FileWriteResult {
    bool ok = false;
    // When not ok: the step that failed, the file it touched and the system's reason.
    std::string error;
};

FileWriteResult WriteFileAtomically(const std::filesystem::path& target, std::string_view content);

// The prefix of the temporary siblings that WriteFileAtomically writes before the rename.
std::string TemporaryPrefixFor(const std::filesystem::path& target);

// Removes temporary siblings of `target` that a killed writer left behind, once
// they are older than `minAgeSeconds` (a younger one may belong to a live writer).
void RemoveStaleTemporaries(const std::filesystem::path& target, double minAgeSeconds);

// Creates `dir` and its missing parents, each new one readable by the owner only.
// Directories that are already there keep their mode.
bool CreatePrivateDirectories(const std::filesystem::path& dir, std::string& error);

// A device with this many bytes free: writes beyond it fail as on a full disk
// (ENOSPC). Nothing is the real disk. For tests and the save drill.
void SimulateFreeSpace(std::optional<size_t> bytes);

}  // namespace velmora
