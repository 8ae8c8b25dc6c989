#pragma once
// Starts another program without a shell: each argument reaches it exactly as
// given, whatever spaces, quotes or semicolons it holds.

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace velmora::desktop {

struct SpawnResult {
    pid_t pid = -1;     // the child, when it started
    std::string error;  // why it did not
};

// `program` is looked up on PATH unless it holds a slash.
SpawnResult Spawn(const std::string& program, const std::vector<std::string>& args);

// The exit status of a child that has ended, without waiting for one that has not.
std::optional<int> ExitStatusIfDone(pid_t child);

}  // namespace velmora::desktop
