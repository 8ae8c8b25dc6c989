// The soak bot: a seeded random player plays the shipped pack headless for a
// number of swipes and checks after every input that nothing is NaN, no two
// standing pieces overlap, no level is stuck, the coin balance keeps to its
// ledger, no error reaches the engine log, and memory stays flat after warm-up.
//
//   soak_bot [--swipes N] [--seed S] [--levels FILE]
//
// Prints its figures; exit 0 when every check held, 1 on the first fault.

#include <stdlib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

#include "app/harness/headless_run.h"
#include "board_checks.h"
#include "coin_ledger.h"
#include "level/stored_keys.h"
#include "platform/core/log.h"
#include "platform/store/preference_store.h"
#include "random_player.h"

#if defined(__SANITIZE_ADDRESS__)
#define VELMORA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VELMORA_ASAN 1
#endif
#endif

namespace velmora::drills {
namespace {

long ResidentKilobytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    statm >> size >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

struct Soak {
    long target = 5000;
    uint64_t seed = 1;
    std::string levels;

    RandomPlayer player{1};
    CoinLedger ledger;
    int64_t balance = 0;
    long levelsAdvanced = 0, runs = 0, steps = 0, offlineErrors = 0;
    int lastActive = 0;
    long warmRss = 0, endRss = 0;
    std::string fault;

    std::deque<std::string> recent;

    void Fail(const std::string& what) {
        if (!fault.empty())
            return;
        fault = what + " (after " + std::to_string(steps) + " inputs, " + std::to_string(player.swipes) +
                " swipes, run " + std::to_string(runs) + "; the last inputs:";
        for (const std::string& r : recent)
            fault += " " + r + ";";
        fault += ")";
    }

    void Remember(const harness::ScriptCommand& c) {
        using Kind = harness::ScriptCommand::Kind;
        std::string text;
        switch (c.kind) {
            case Kind::Swipe:
                text = "swipe " + std::to_string(c.car) + " (" + std::to_string(int(c.direction.x)) + "," +
                       std::to_string(int(c.direction.y)) + ")";
                break;
            case Kind::Wait:
                text = "wait " + std::to_string(c.seconds);
                break;
            default:
                text = "command " + std::to_string(int(c.kind)) + " " + c.name;
        }
        recent.push_back(text);
        if (recent.size() > 8)
            recent.pop_front();
    }

    // The checks between two inputs.
    void Check() {
        for (const std::string& f : BoardFaults())
            Fail(f);
        if (!PreferenceStore::HasCurrent())
            return;
        PreferenceStore& prefs = PreferenceStore::Current();
        balance = prefs.GetInt(StoredKeys::kTotalCash);
        for (const std::string& f : ledger.Faults(balance))
            Fail(f);
        if (balance < 0)
            Fail("the coin balance is negative: " + std::to_string(balance));
        const int active = prefs.GetInt(StoredKeys::kActiveLevel);
        if (active > lastActive)
            levelsAdvanced += active - lastActive;
        lastActive = active;
    }
};

int Main(int argc, char** argv) {
    Soak soak;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const bool hasValue = i + 1 < argc;
        if (arg == "--swipes" && hasValue)
            soak.target = std::stol(argv[++i]);
        else if (arg == "--seed" && hasValue)
            soak.seed = std::stoull(argv[++i]);
        else if (arg == "--levels" && hasValue)
            soak.levels = argv[++i];
        else {
            std::cerr << "soak_bot: unknown argument '" << arg << "'\n"
                      << "usage: soak_bot [--swipes N] [--seed S] [--levels FILE]\n";
            return 2;
        }
    }
    soak.player = RandomPlayer(soak.seed);

    std::string pattern = (std::filesystem::temp_directory_path() / "velmora-soak-XXXXXX").string();
    const std::filesystem::path data = mkdtemp(pattern.data());

    // Error lines are faults; the log is kept on for them whatever the build type says.
    // The consent flow logs a failed request as an error, by design: with the
    // network the bot switched off, that one is expected.
    Log::SetConsole(false);
    const int listener = Log::AddListener([&soak](LogLevel level, const std::string& text) {
        if (level != LogLevel::Error)
            return;
        if (soak.player.networkOff() && text.find("could not be reached") != std::string::npos)
            ++soak.offlineErrors;
        else
            soak.Fail("error in the log: " + text);
    });

    std::ostringstream out, err;
    while (soak.player.swipes < soak.target && soak.fault.empty()) {
        harness::HeadlessOptions options;
        options.headless = true;
        options.dataDir = data.string();
        options.levels = soak.levels;
        options.seed = soak.seed + static_cast<uint64_t>(soak.runs);
        ++soak.runs;
        const int status = harness::PlayFrom(
            options,
            [&]() -> std::optional<harness::ScriptCommand> {
                Log::SetEnabled(true);
                out.str("");
                soak.Check();
                ++soak.steps;
                if (soak.player.swipes == soak.target / 10 && soak.warmRss == 0)
                    soak.warmRss = ResidentKilobytes();
                if (!soak.fault.empty() || soak.player.swipes >= soak.target)
                    return std::nullopt;
                harness::ScriptCommand c = soak.player.Next();
                soak.Remember(c);
                return c;
            },
            out, err);
        if (status != 0)
            soak.Fail("the run stopped with status " + std::to_string(status) + ": " + err.str());
    }
    soak.endRss = ResidentKilobytes();
    Log::RemoveListener(listener);
    std::filesystem::remove_all(data);

    const RandomPlayer& p = soak.player;
    std::cout << "soak: seed " << soak.seed << ", " << p.swipes << " swipes, " << p.clicks << " clicks, "
              << p.waits << " waits, " << p.adAnswers << " ad answers, " << p.consentAnswers
              << " consent answers, " << p.networkFlaps << " network flaps, " << p.appSwitches
              << " app switches; " << soak.levelsAdvanced << " levels advanced over " << soak.runs
              << " runs; coins +" << soak.ledger.credits << " -" << soak.ledger.debits << " = "
              << soak.balance << " (";
    const char* separator = "";
    for (const auto& [what, count] : soak.ledger.movements) {
        std::cout << separator << count << " " << what;
        separator = ", ";
    }
    std::cout << "); " << soak.offlineErrors << " offline errors; RSS " << soak.warmRss
              << " kB after warm-up, " << soak.endRss << " kB at the end\n";
#ifndef VELMORA_ASAN
    // The sanitizer's quarantine grows for a long while: flat memory is judged
    // in the plain build only.
    if (soak.fault.empty() && soak.warmRss > 0 && soak.endRss > soak.warmRss + soak.warmRss / 20)
        soak.Fail("memory grew from " + std::to_string(soak.warmRss) + " kB to " +
                  std::to_string(soak.endRss) + " kB after warm-up");
#endif
    if (!soak.fault.empty()) {
        std::cout << "soak: FAULT: " << soak.fault << '\n';
        return 1;
    }
    std::cout << "soak: every check held\n";
    return 0;
}

}  // namespace
}  // namespace velmora::drills

int main(int argc, char** argv) {
    return velmora::drills::Main(argc, argv);
}
