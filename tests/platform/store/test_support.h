/*
 * Gives file tests a temporary directory that lives as long as its ScratchDir object, and small
 * helpers to read, write and find files in it.
 */
#pragma once
// A scratch data directory per test and a recorder of the engine log.

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/log.h"
#include "support/log_recorder.h"

namespace velmora::testing {

class ScratchDir {
  public:
    ScratchDir() {
        // mkdtemp replaces the six X in place, so it needs a writable buffer rather than a
        // literal.
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-store-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~ScratchDir() {
        // The error_code overload reports file errors without throwing, which in a destructor
        // would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

inline std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    // A file that cannot be opened yields an empty string, not an error.
    s << in.rdbuf();
    return s.str();
}

inline void WriteFile(const std::filesystem::path& path, const std::string& content) {
    // The temporary stream closes at the end of the statement, so the content is written out
    // before the function returns.
    std::ofstream(path, std::ios::binary) << content;
}

// Files of `dir` whose name starts with `prefix`.
inline std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir,
                                                            const std::string& prefix) {
    std::vector<std::filesystem::path> out;
    for (auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename().string().rfind(prefix, 0) == 0)
            out.push_back(entry.path());
    return out;
}

}  // namespace velmora::testing
