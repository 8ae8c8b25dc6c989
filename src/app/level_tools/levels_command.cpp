/*
 * Adds the levels subcommand with its four tools to a command line and runs the chosen one.
 * Parsing fills one shared Flags object; the callback of the chosen subcommand then passes it to
 * the matching Run function and stores the returned status in exitCode. Results go to the out
 * stream, while solve, generate and stats report unusable files on err and return 2. A solve run
 * returns 1 when a level is unsolvable and 3 when a search only hit the state cap.
 */
#include "app/level_tools/levels_command.h"

#include <CLI/CLI.hpp>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "app/level_tools/board_from_level.h"
#include "app/level_tools/level_check.h"
#include "app/level_tools/level_generator.h"
#include "app/level_tools/level_pack_stats.h"
#include "app/level_tools/solution_script.h"
#include "level/level_database_loader.h"

namespace velmora::app {

namespace {

using level_tools::SolveOptions;

// One object serves all subcommands, and check and solve even share maxStates. That works because
// exactly one subcommand runs per call.
struct Flags {
    std::vector<std::string> checkFiles;
    std::string solveFile;
    // A negative value means every level of the file; the option itself accepts no negative
    // number.
    int solveLevel = -1;
    std::size_t maxStates = level_tools::kDefaultMaxStates;
    int count = 0;
    std::uint64_t seed = 1;
    std::string out;
    std::string statsFile;
};

// The worse of two exit statuses: unreadable input, then faults, then a cap.
int Worse(int a, int b) {
    // The ranks are needed because the status numbers are not in order of severity: Worse(3, 1)
    // compares ranks 1 and 2 and gives 1, although 3 is the larger number.
    auto rank = [](int status) { return status == 2 ? 3 : (status == 1 ? 2 : (status == 3 ? 1 : 0)); };
    return rank(a) >= rank(b) ? a : b;
}

// Goes through all files even after one has faults, so a single run reports on each of them and
// the worst status is returned.
int RunCheck(const Flags& flags, std::ostream& out) {
    int status = 0;
    for (const std::string& file : flags.checkFiles) {
        level_tools::CheckReport report = level_tools::CheckLevelFile(file, SolveOptions{flags.maxStates});
        for (const level_tools::CheckFault& fault : report.faults)
            out << fault.ToString() << "\n";
        for (const level_tools::CheckFault& fault : report.undecided)
            out << fault.ToString() << "\n";
        if (report.ExitStatus() == 0)
            out << file << ": no faults\n";
        status = Worse(status, report.ExitStatus());
    }
    return status;
}

int RunSolve(const Flags& flags, std::ostream& out, std::ostream& err) {
    // The pointer lets the database be built inside the try block and used after it.
    std::unique_ptr<LevelDatabase> database;
    try {
        database = std::make_unique<LevelDatabase>(LoadLevelDatabase(flags.solveFile));
    } catch (const LoadError& error) {
        err << error.what() << "\n";
        return 2;
    }
    // A file with no levels gives last = -1, so the loop does not run and the status is 0.
    int first = 0, last = database->LevelsCount() - 1;
    if (flags.solveLevel >= 0) {
        // Indices start at 0: in a file of 10 levels, --level 9 is the last one and --level 10 is
        // refused.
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
        out << level_tools::SolutionScript(index, result);
        if (result.outcome == level_tools::SolveOutcome::kUnsolvable)
            status = Worse(status, 1);
        else if (result.outcome == level_tools::SolveOutcome::kStateCapHit)
            status = Worse(status, 3);
    }
    return status;
}

int RunGenerate(const Flags& flags, std::ostream& out, std::ostream& err) {
    // The state cap and the number of jobs keep the defaults of GeneratorOptions; only count and
    // seed come from the command line.
    level_tools::GeneratorOptions options;
    options.count = flags.count;
    options.seed = flags.seed;
    const std::string text = level_tools::GenerateLevelPack(options);
    // Written beside the target and renamed over it: a failed run leaves the old file whole.
    const std::string temporary = flags.out + ".tmp";
    {
        // Binary mode keeps line ends untranslated, so the bytes are the same on every platform.
        // The enclosing block closes the stream before the rename.
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        // Flushing first makes an error of the buffered write show in the stream state tested
        // next. A failed open shows there too, since writing to such a stream does nothing.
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

int RunStats(const Flags& flags, std::ostream& out, std::ostream& err) {
    try {
        // The whole table is built before anything is printed, so a load error leaves out
        // untouched.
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
    // The option parser keeps pointers to these fields and fills them after this function has
    // returned. Each callback holds a copy of the shared pointer, which keeps the object alive
    // until then. exitCode and the streams are captured by reference and must outlive the parse.
    auto flags = std::make_shared<Flags>();
    CLI::App* levels = app.add_subcommand("levels", "Level designer's tools: check, solve, generate, stats");
    // Exactly one of the tools must be named; none or two is a parse error.
    levels->require_subcommand(1);

    CLI::App* check = levels->add_subcommand("check", "Check level files: data, solvability, camera framing");
    check->add_option("FILE", flags->checkFiles, "Levels files")->required();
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
    generate->callback([flags, &exitCode, &out, &err] { exitCode = RunGenerate(*flags, out, err); });

    CLI::App* stats =
        levels->add_subcommand("stats", "Grid sizes, cars and least swipes per band of 20 levels");
    stats->add_option("FILE", flags->statsFile, "Levels file")->required();
    stats->callback([flags, &exitCode, &out, &err] { exitCode = RunStats(*flags, out, err); });
}

}  // namespace velmora::app
