/*
 * Spawn starts a child and returns at once; its pid is then polled with ExitStatusIfDone.
 */
#include "platform/desktop/process_spawn.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstring>

extern char** environ;

namespace velmora::desktop {

SpawnResult Spawn(const std::string& program, const std::vector<std::string>& args) {
    std::vector<std::string> words;
    words.reserve(args.size() + 1);
    words.push_back(program);
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    // These pointers lead into the strings of words, which must not change until the spawn call
    // returns.
    for (std::string& w : words)
        argv.push_back(w.data());
    argv.push_back(nullptr);

    SpawnResult result;
    pid_t pid = -1;
    // The error comes back as the return value, not through errno.
    const int error = posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv.data(), environ);
    if (error != 0) {
        result.error = std::strerror(error);
        return result;
    }
    result.pid = pid;
    return result;
}

std::optional<int> ExitStatusIfDone(pid_t child) {
    int status = 0;
    // A successful wait reaps the child, so its status can be fetched only once.
    if (waitpid(child, &status, WNOHANG) != child)
        return std::nullopt;
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    // A child killed by signal 9 gives 137, as in a shell.
    return 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0);
}

}  // namespace velmora::desktop
