/*
 * Wires the level tools to the command line and runs the chosen one. AddLevelsCommand binds the
 * options to one shared Flags object and gives each subcommand a callback, which CLI11 calls once
 * the arguments are parsed; the callback passes the flags to its Run function and stores the
 * returned status in the caller's exitCode. Checking spreads the levels over forked processes that
 * send their faults back through pipes as JSON lines. Solving and playing run the game headless
 * with the given file as its levels. Results go to the output stream, while load errors and
 * progress go to the error stream.
 */
#include "app/levels_command.h"

#include <CLI/CLI.hpp>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/harness/game_start.h"
#include "app/harness/headless_run.h"
#include "app/harness/level_playthrough.h"
#include "app/level_tools/board_from_level.h"
#include "app/level_tools/level_check.h"
#include "app/level_tools/level_generator.h"
#include "app/level_tools/level_pack_stats.h"
#include "app/level_tools/solution_script.h"
#include "content/game_assets.h"
#include "level/level_database_loader.h"

namespace velmora::app {

namespace {

using level_tools::SolveOptions;

// One object serves all the subcommands, each reading only its own fields. The defaults stand for
// options that were not given, so a default outside an option's accepted range tells the Run
// function that the option is absent.
struct Flags {
    std::vector<std::string> checkFiles;
    bool noPlayback = false;
    int checkJobs = 0;  // 0: one per core
    std::string playFile;
    int playLevel = 0;
    std::string playScript;
    std::string solveFile;
    // -1 means every level; the option itself accepts only 0 and up.
    int solveLevel = -1;
    std::size_t maxStates = level_tools::kDefaultMaxStates;
    int count = 0;
    std::uint64_t seed = 1;
    int jobs = 1;
    std::string out;
    std::string statsFile;
};

// The worse of two exit statuses: unreadable input, then faults, then a cap.
int Worse(int a, int b) {
    // The status numbers are not in order of severity, so each is mapped to a rank first. Worse(3,
    // 1) compares ranks 1 and 2 and gives 1, where a plain maximum would let a capped search hide
    // a fault.
    auto rank = [](int status) { return status == 2 ? 3 : (status == 1 ? 2 : (status == 3 ? 1 : 0)); };
    return rank(a) >= rank(b) ? a : b;
}

// The game's run of a level tool: the shipped assets with `file` as the levels.
harness::HeadlessOptions GameOptions(const std::string& file) {
    harness::HeadlessOptions options;
    options.headless = true;
    options.skipSplash = true;
    options.levels = file;
    return options;
}

// Each process loads the asset files once, at its first level, for all its levels.
level_tools::PlaybackCheck Playback(const std::string& file) {
    // The lambda is const when called and may be copied, so the assets sit behind a shared
    // pointer: copies in one process fill and use the same slot. The slot is still empty when
    // CheckInParallel forks, so each worker loads its own.
    auto assets = std::make_shared<std::unique_ptr<content::GameAssets>>();
    return [options = GameOptions(file), assets](int level, const level_tools::Board& board,
                                                 const level_tools::SolveResult& solution) {
        if (!*assets)
            *assets = content::LoadGameAssets(harness::AssetFilesOf(options));
        harness::Playthrough played =
            harness::PlayThrough(options, level, board, solution.swipes, assets->get());
        // An empty string means the level was won; other text is the fault to report.
        return played.won ? std::string() : played.fault;
    };
}

// One fault as a worker sends it. The file name is left out because the parent knows it and puts
// it back; the keys must match those read in CheckInParallel.
nlohmann::json FaultJson(const level_tools::CheckFault& fault, bool undecided) {
    return {
        {"undecided", undecided}, {"level", fault.level}, {"place", fault.place}, {"message", fault.message}};
}

// The levels checked by `jobs` processes at once, each taking every jobs-th
// level; the game's runtime is one per process, so processes rather than threads.
level_tools::CheckReport CheckInParallel(const LevelDatabase& database, const std::string& file,
                                         const SolveOptions& options,
                                         const level_tools::PlaybackCheck& playback, int jobs) {
    // The upper bound is at least 1 even for an empty database, since clamp needs its bounds in
    // order. Eight jobs for three levels become 3, and a job count of 0 becomes 1.
    jobs = std::clamp(jobs, 1, std::max(1, database.LevelsCount()));
    if (jobs == 1)
        return level_tools::CheckLevels(database, file, options, playback);
    std::vector<std::pair<pid_t, int>> workers;
    for (int job = 0; job < jobs; ++job) {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return level_tools::CheckLevels(database, file, options, playback);
        // Text still buffered at the fork would be copied into the child and could be printed
        // twice.
        std::cout.flush();
        const pid_t pid = ::fork();
        if (pid == 0) {
            ::close(pipeEnds[0]);
            std::string lines;
            // With 3 jobs and 8 levels, job 1 takes levels 1, 4 and 7. The strides do not overlap
            // and together cover every level.
            for (int index = job; index < database.LevelsCount(); index += jobs) {
                level_tools::CheckReport part =
                    level_tools::CheckLevel(database, index, file, options, playback);
                for (const auto& fault : part.faults)
                    lines += FaultJson(fault, false).dump() + "\n";
                for (const auto& fault : part.undecided)
                    lines += FaultJson(fault, true).dump() + "\n";
            }
            // A write to a pipe may take only part of the data, so the loop goes on from where the
            // last one ended. The child then leaves by _exit, which skips the exit handlers and
            // static destructors it inherited from the parent.
            for (std::size_t at = 0; at < lines.size();) {
                const ssize_t wrote = ::write(pipeEnds[1], lines.data() + at, lines.size() - at);
                if (wrote <= 0)
                    ::_exit(1);
                at += static_cast<std::size_t>(wrote);
            }
            ::_exit(0);
        }
        ::close(pipeEnds[1]);
        // The parent's write end is closed before the next fork, so no later worker inherits it.
        // Otherwise the read loop below would not see the end of this worker's data until those
        // workers had exited too.
        workers.emplace_back(pid, pipeEnds[0]);
    }
    level_tools::CheckReport report;
    for (const auto& [pid, fd] : workers) {
        std::string text;
        char buffer[4096];
        // The pipe is drained before waitpid: a worker with more output than the pipe holds blocks
        // in write until someone reads, so waiting for it first would hang both.
        for (ssize_t got; (got = ::read(fd, buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(got));
        ::close(fd);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Covers a worker killed by a signal as well as one that exits with an error. Level -1
        // belongs to no level and sorts ahead of the real ones.
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            report.faults.push_back({file, -1, "", "a checking process stopped before it was done"});
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json fault = nlohmann::json::parse(line);
            level_tools::CheckFault parsed{file, fault["level"], fault["place"], fault["message"]};
            (fault["undecided"].get<bool>() ? report.undecided : report.faults).push_back(parsed);
        }
    }
    auto byLevel = [](const level_tools::CheckFault& a, const level_tools::CheckFault& b) {
        return a.level < b.level;
    };
    // Faults arrive grouped by worker, for instance levels 0, 3, 6 and then 1, 4, 7. Sorting by
    // level makes the order independent of the number of jobs, and a stable sort keeps the faults
    // of one level in the order they were found.
    std::stable_sort(report.faults.begin(), report.faults.end(), byLevel);
    std::stable_sort(report.undecided.begin(), report.undecided.end(), byLevel);
    // Tutorials are checked once, in the parent, and their faults follow the sorted ones.
    level_tools::CheckReport tutorials = level_tools::CheckTutorials(database, file, options);
    report.faults.insert(report.faults.end(), tutorials.faults.begin(), tutorials.faults.end());
    return report;
}

int RunCheck(const Flags& flags, std::ostream& out) {
    int status = 0;
    // hardware_concurrency may return 0 when the number of cores is unknown; CheckInParallel
    // raises that to 1.
    const int jobs =
        flags.checkJobs > 0 ? flags.checkJobs : static_cast<int>(std::thread::hardware_concurrency());
    for (const std::string& file : flags.checkFiles) {
        const SolveOptions options{flags.maxStates};
        // Making the check reads no assets yet; that waits for the first level played, so a file
        // that fails to load does not pay for it.
        const level_tools::PlaybackCheck playback =
            flags.noPlayback ? level_tools::PlaybackCheck{} : Playback(file);
        level_tools::CheckReport report;
        try {
            report = CheckInParallel(LoadLevelDatabase(file), file, options, playback, jobs);
        } catch (const LoadError&) {
            report = level_tools::CheckLevelFile(file, options);  // says what does not load
        }
        for (const level_tools::CheckFault& fault : report.faults)
            out << fault.ToString() << "\n";
        for (const level_tools::CheckFault& fault : report.undecided)
            out << fault.ToString() << "\n";
        if (report.ExitStatus() == 0)
            out << file << ": no faults\n";
        // A bad file does not stop the run: the remaining files are still checked, and the worst
        // status is returned.
        status = Worse(status, report.ExitStatus());
    }
    return status;
}

int RunSolve(const Flags& flags, std::ostream& out, std::ostream& err) {
    // Held by pointer so that it can be declared outside the try block and filled inside it.
    std::unique_ptr<LevelDatabase> database;
    try {
        database = std::make_unique<LevelDatabase>(LoadLevelDatabase(flags.solveFile));
    } catch (const LoadError& error) {
        err << error.what() << "\n";
        return 2;
    }
    // An empty file gives last = -1, so the loop does not run and the status stays 0.
    int first = 0, last = database->LevelsCount() - 1;
    if (flags.solveLevel >= 0) {
        if (flags.solveLevel >= database->LevelsCount()) {
            err << flags.solveFile << ": no level " << flags.solveLevel << " (the file holds "
                << database->LevelsCount() << " levels)\n";
            return 2;
        }
        first = last = flags.solveLevel;
    }
    int status = 0;
    for (int index = first; index <= last; ++index) {
        level_tools::Board board = level_tools::BoardFromLevel(*database->GetLevel(index));
        level_tools::SolveResult result = level_tools::Solve(board, SolveOptions{flags.maxStates});
        if (index > first)
            out << "\n";
        if (result.outcome == level_tools::SolveOutcome::kUnsolvable)
            status = Worse(status, 1);
        else if (result.outcome == level_tools::SolveOutcome::kStateCapHit)
            status = Worse(status, 3);
        if (result.outcome != level_tools::SolveOutcome::kSolved) {
            out << level_tools::SolutionScript(index, result);
            continue;
        }
        // The solver works on a model of the board, so its swipes are played in the real game
        // before they are printed as a script.
        const harness::Playthrough played =
            harness::PlayThrough(GameOptions(flags.solveFile), index, board, result.swipes);
        out << level_tools::SolutionHeader(index, result);
        // The script is printed even when it does not win, after a line that says why, so the
        // failing run can be looked into.
        if (!played.won) {
            out << "# the solution does not win in the game: " << played.fault << "\n";
            status = Worse(status, 1);
        }
        out << played.script;
    }
    return status;
}

int RunGenerate(const Flags& flags, std::ostream& out, std::ostream& err) {
    level_tools::GeneratorOptions options;
    options.count = flags.count;
    options.seed = flags.seed;
    options.jobs = flags.jobs;
    // Progress goes to the error stream every 50 levels, first after level 49, and leaves the
    // output stream to the final summary.
    const std::string text = level_tools::GenerateLevelPack(options, [&err](int level) {
        if ((level + 1) % 50 == 0)
            err << "level " << level << " made\n";
    });
    // Written beside the target and renamed over it: a failed run leaves the old file whole.
    const std::string temporary = flags.out + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing before the test brings out errors such as a full disk, which could otherwise
        // surface only when the file closes. The inner scope then closes the file before it is
        // renamed.
        file.flush();
        if (!file) {
            err << flags.out << ": cannot write the file\n";
            std::remove(temporary.c_str());
            return 2;
        }
    }
    if (std::rename(temporary.c_str(), flags.out.c_str()) != 0) {
        err << flags.out << ": cannot replace the file\n";
        std::remove(temporary.c_str());
        return 2;
    }
    out << flags.out << ": " << flags.count << " levels, seed " << flags.seed << "\n";
    return 0;
}

int RunPlay(const Flags& flags, std::ostream& out, std::ostream& err) {
    harness::HeadlessOptions options = GameOptions(flags.playFile);
    options.level = flags.playLevel;
    options.directLevel = flags.playLevel;
    options.seed = 1;
    options.script = flags.playScript;
    // The process id keeps runs going on at the same time out of each other's data. The directory
    // is cleared first because an earlier process with the same id may have left one behind.
    const std::filesystem::path scratch =
        std::filesystem::temp_directory_path() / ("velmora-levels-play-" + std::to_string(::getpid()));
    std::filesystem::remove_all(scratch);
    options.dataDir = scratch.string();
    const int status = harness::RunHeadless(options, out, err);
    std::filesystem::remove_all(scratch);
    return status;
}

int RunStats(const Flags& flags, std::ostream& out, std::ostream& err) {
    try {
        LevelDatabase database = LoadLevelDatabase(flags.statsFile);
        out << level_tools::LevelPackStats(database, flags.statsFile);
        return 0;
    } catch (const LoadError& error) {
        err << error.what() << "\n";
        return 2;
    }
}

}  // namespace

void AddLevelsCommand(CLI::App& app, int& exitCode) {
    AddLevelsCommand(app, exitCode, std::cout, std::cerr);
}

void AddLevelsCommand(CLI::App& app, int& exitCode, std::ostream& out, std::ostream& err) {
    // The callbacks run during parsing, after this function has returned, so each holds a share of
    // the flags. exitCode and the streams are captured by reference and must outlive the parse.
    auto flags = std::make_shared<Flags>();
    CLI::App* levels =
        app.add_subcommand("levels", "Level designer's tools: check, solve, play, generate, stats");
    levels->require_subcommand(1);

    CLI::App* check = levels->add_subcommand(
        "check", "Check level files: data, solvability, camera framing, each solution played in the game");
    check->add_option("FILE", flags->checkFiles, "Levels files")->required();
    check->add_flag("--no-playback", flags->noPlayback, "Prove the levels without playing them in the game");
    // The range starts at 1, which leaves 0 to mean that the option was not given.
    check->add_option("--jobs", flags->checkJobs, "Levels checked at once (default: one per core)")
        ->check(CLI::Range(1, 64));
    // Shares its field with the option of the same name under solve; only the subcommand that runs
    // reads it.
    check->add_option("--max-states", flags->maxStates, "States one search may hold")
        ->check(CLI::PositiveNumber);
    check->callback([flags, &exitCode, &out] { exitCode = RunCheck(*flags, out); });

    CLI::App* solve = levels->add_subcommand("solve", "The least swipes of each level, as a harness script");
    solve->add_option("FILE", flags->solveFile, "Levels file")->required();
    solve->add_option("--level", flags->solveLevel, "Only this level (index)")->check(CLI::NonNegativeNumber);
    solve->add_option("--max-states", flags->maxStates, "States one search may hold")
        ->check(CLI::PositiveNumber);
    solve->callback([flags, &exitCode, &out, &err] { exitCode = RunSolve(*flags, out, err); });

    CLI::App* generate =
        levels->add_subcommand("generate", "Generate a level pack, each level proven solvable");
    generate->add_option("--count", flags->count, "Number of levels")
        ->required()
        ->check(CLI::Range(1, 10000));
    generate->add_option("--seed", flags->seed, "Seed: the same seed gives the same file")->required();
    generate->add_option("--out", flags->out, "File to write")->required();
    generate->add_option("--jobs", flags->jobs, "Levels made at once (the file does not depend on it)")
        ->check(CLI::Range(1, 64));
    generate->callback([flags, &exitCode, &out, &err] { exitCode = RunGenerate(*flags, out, err); });

    CLI::App* play = levels->add_subcommand(
        "play",
        "Play a level of a file in the headless game, built as it stands, by a script or its solution");
    play->add_option("FILE", flags->playFile, "Levels file")->required();
    play->add_option("--level", flags->playLevel, "The level (index)")
        ->required()
        ->check(CLI::NonNegativeNumber);
    play->add_option("--script", flags->playScript, "Harness script to play")
        ->required()
        ->check(CLI::ExistingFile);
    play->callback([flags, &exitCode, &out, &err] { exitCode = RunPlay(*flags, out, err); });

    CLI::App* stats =
        levels->add_subcommand("stats", "Grid sizes, cars and least swipes per band of 50 levels");
    stats->add_option("FILE", flags->statsFile, "Levels file")->required();
    stats->callback([flags, &exitCode, &out, &err] { exitCode = RunStats(*flags, out, err); });
}

}  // namespace velmora::app
