// Any bytes as prefs.json: the store loads what it can, sets the rest aside,
// and saves again whole, never a crash.

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/core/log.h"
#include "platform/store/preference_store.h"

namespace {

const std::filesystem::path& Directory() {
    static const std::filesystem::path dir = [] {
        velmora::Log::SetConsole(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-fuzz-prefs-XXXXXX").string();
        return std::filesystem::path(mkdtemp(pattern.data()));
    }();
    return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::filesystem::path& dir = Directory();
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    std::ofstream(dir / velmora::PreferenceStore::kFileName, std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    {
        velmora::PreferenceStore store(dir);
        store.SetInt("fuzz", 1);
        if (!store.Save())
            abort();
    }
    // What was saved loads back, with nothing set aside.
    velmora::PreferenceStore again(dir);
    if (again.GetInt("fuzz") != 1)
        abort();
    return 0;
}
