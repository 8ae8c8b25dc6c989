// The save drill: the game plays (a seeded random player, headless) and saves
// as it goes, and is killed with SIGKILL at a random moment, again and again on
// one data directory. After each kill the store must load whole, with nothing
// set aside, and with no progress that an earlier check saw on disk lost. Then
// a full disk (an injected write failure) must be reported, the data kept in
// memory, and the file on disk left as it was.
//
//   save_drill [--kills N] [--seed S] [--levels FILE]
//
// Prints its figures; exit 0 when every check held, 1 on the first fault.

#include <signal.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <thread>

#include "app/harness/headless_run.h"
#include "level/stored_keys.h"
#include "platform/core/log.h"
#include "platform/store/atomic_file.h"
#include "platform/store/preference_store.h"
#include "random_player.h"

namespace velmora::drills {
namespace {

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

harness::HeadlessOptions Options(const std::filesystem::path& data, const std::string& levels,
                                 uint64_t seed) {
    harness::HeadlessOptions options;
    options.headless = true;
    options.dataDir = data.string();
    options.levels = levels;
    options.seed = seed;
    return options;
}

// Plays until killed.
[[noreturn]] void PlayForever(const std::filesystem::path& data, const std::string& levels, uint64_t seed) {
    RandomPlayer player(seed);
    std::ostringstream out, err;
    for (uint64_t run = 0;; ++run) {
        harness::PlayFrom(
            Options(data, levels, seed + run),
            [&]() -> std::optional<harness::ScriptCommand> {
                out.str("");
                return player.Next();
            },
            out, err);
    }
}

struct Loaded {
    bool whole = false;
    std::string fault;
    int activelevel = 0, totalcash = 0;
};

// The store as the next start of the game would load it.
Loaded Load(const std::filesystem::path& data) {
    Loaded loaded;
    std::string errors;
    const int listener = Log::AddListener([&errors](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error)
            errors += text + "\n";
    });
    {
        PreferenceStore store(data);
        loaded.activelevel = store.GetInt(StoredKeys::kActiveLevel);
        loaded.totalcash = store.GetInt(StoredKeys::kTotalCash);
    }
    Log::RemoveListener(listener);
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            errors += "set aside: " + entry.path().string() + "\n";
    loaded.whole = errors.empty();
    loaded.fault = errors;
    return loaded;
}

// The game saves on a full disk: the failure is reported, the data stays in
// memory, and the file on disk is the last good one.
std::string FullDisk(const std::filesystem::path& data, const std::string& levels, uint64_t seed) {
    const std::filesystem::path file = data / PreferenceStore::kFileName;
    const std::string before = ReadAll(file);
    std::string reported;
    const int listener = Log::AddListener([&reported](LogLevel level, const std::string& text) {
        if (level == LogLevel::Error && text.find("not saved") != std::string::npos)
            reported += text + "\n";
    });
    RandomPlayer player(seed);
    std::ostringstream out, err;
    bool savedWhileFull = false, keptInMemory = true;
    int steps = 0;
    SimulateFreeSpace(64);
    harness::PlayFrom(
        Options(data, levels, seed),
        [&]() -> std::optional<harness::ScriptCommand> {
            Log::SetEnabled(true);
            out.str("");
            if (++steps == 400)
                return std::nullopt;
            if (steps == 300 && PreferenceStore::HasCurrent()) {
                PreferenceStore& prefs = PreferenceStore::Current();
                prefs.SetInt("drill_marker", steps);
                savedWhileFull = prefs.Save();
                keptInMemory = prefs.dirty() && prefs.GetInt("drill_marker") == steps;
            }
            return player.Next();
        },
        out, err);
    SimulateFreeSpace(std::nullopt);
    Log::RemoveListener(listener);
    std::string faults;
    if (savedWhileFull)
        faults += "a save on a full disk was called saved\n";
    if (!keptInMemory)
        faults += "the data of a failed save was not kept in memory\n";
    if (reported.empty())
        faults += "the full disk was not reported in the log\n";
    if (ReadAll(file) != before)
        faults += "the file on disk changed while the disk was full\n";
    if (!Load(data).whole)
        faults += "the store did not load whole after the full disk\n";
    return faults;
}

int Main(int argc, char** argv) {
    long kills = 100;
    uint64_t seed = 1;
    std::string levels;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--kills" && hasValue)
            kills = std::stol(argv[++i]);
        else if (arg == "--seed" && hasValue)
            seed = std::stoull(argv[++i]);
        else if (arg == "--levels" && hasValue)
            levels = argv[++i];
        else {
            std::cerr << "save_drill: unknown argument '" << arg << "'\n"
                      << "usage: save_drill [--kills N] [--seed S] [--levels FILE]\n";
            return 2;
        }
    }
    Log::SetConsole(false);
    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-save-drill-XXXXXX").string();
    const std::filesystem::path data = mkdtemp(pattern.data());
    std::mt19937_64 rng(seed);
    // From before the first save to well into play: most kills land while it plays and saves.
    std::uniform_int_distribution<int> killAfterMs(20, 1500);

    std::string fault;
    int highestActive = 0;
    long withFile = 0, progressed = 0;
    for (long k = 0; k < kills && fault.empty(); ++k) {
        const pid_t child = ::fork();
        if (child < 0) {
            fault = "cannot fork";
            break;
        }
        if (child == 0)
            PlayForever(data, levels, seed + static_cast<uint64_t>(k) * 1000);
        std::this_thread::sleep_for(std::chrono::milliseconds(killAfterMs(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL) {
            fault = "kill " + std::to_string(k) + ": the game ended before the kill, " +
                    (WIFSIGNALED(status) ? "signal " + std::to_string(WTERMSIG(status))
                                         : "status " + std::to_string(WEXITSTATUS(status)));
            break;
        }
        const bool hasFile = std::filesystem::exists(data / PreferenceStore::kFileName);
        const Loaded loaded = Load(data);
        withFile += hasFile;
        if (!loaded.whole)
            fault = "kill " + std::to_string(k) + ": the store did not load whole:\n" + loaded.fault;
        else if (loaded.activelevel < highestActive)
            fault = "kill " + std::to_string(k) + ": saved progress was lost: activelevel " +
                    std::to_string(loaded.activelevel) + " after " + std::to_string(highestActive);
        progressed += loaded.activelevel > highestActive;
        highestActive = std::max(highestActive, loaded.activelevel);
    }
    long leftovers = 0;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        leftovers += entry.path().filename().string().rfind(TemporaryPrefixFor(data / "prefs.json"), 0) == 0;
    if (fault.empty())
        fault = FullDisk(data, levels, seed);
    std::filesystem::remove_all(data);

    std::cout << "save drill: seed " << seed << ", " << kills << " kills; the store loaded whole after each ("
              << withFile << " with a saved file); progress reached level " << highestActive
              << ", advancing on " << progressed << " kills; " << leftovers
              << " temporary files of killed saves left (cleared at load "
              << "once a minute old); full disk: "
              << (fault.empty() ? "reported, kept in memory, file untouched" : "") << '\n';
    if (!fault.empty()) {
        std::cout << "save drill: FAULT: " << fault << '\n';
        return 1;
    }
    std::cout << "save drill: every check held\n";
    return 0;
}

}  // namespace
}  // namespace velmora::drills

int main(int argc, char** argv) {
    return velmora::drills::Main(argc, argv);
}
