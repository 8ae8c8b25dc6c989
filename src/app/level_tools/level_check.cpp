/*
 * Checks a levels file and gathers what it finds into one CheckReport. CheckLevelFile loads the
 * database and passes it to CheckLevels, which runs CheckLevel on each index and then
 * CheckTutorials; a LoadError skips all of that and is turned into a report of the loader's own
 * faults. Each layout becomes a solver Board, and the solver's outcome decides between a fault, an
 * undecided entry and a playback run. Tutorials are played swipe by swipe on such a board, and
 * whatever is left standing is solved again.
 */
#include "app/level_tools/level_check.h"

#include <charconv>

#include "app/level_tools/board_from_level.h"
#include "level/level_database_loader.h"
#include "presentation/camera_framing.h"

namespace velmora::level_tools {

namespace {

std::string SizeText(Vec2i size) {
    return std::to_string(size.x) + " x " + std::to_string(size.y);
}

// A loader fault at "levels[N].rest" belongs to level N, at place "rest".
CheckFault FromLoadFault(const LoadFault& fault) {
    // Starts as a fault of the file as a whole: level -1, with the full path as its place. The
    // early returns below leave it so when the path does not begin with the prefix or holds no
    // plain number in the brackets.
    CheckFault out{fault.file, -1, fault.path, fault.message};
    const std::string_view prefix = "levels[";
    if (fault.path.rfind(prefix, 0) != 0)
        return out;
    std::size_t close = fault.path.find(']');
    int level = -1;
    // from_chars stops without an error at the first non-digit, so the end pointer must also have
    // reached the bracket: "levels[12].size" gives level 12, while "levels[1x]" stops at the x and
    // keeps its whole path.
    auto [end, error] = std::from_chars(fault.path.data() + prefix.size(), fault.path.data() + close, level);
    if (error != std::errc() || end != fault.path.data() + close)
        return out;
    out.level = level;
    // Steps over the bracket and at most one dot. For plain "levels[3]" rest equals the path's
    // length, substr gives an empty string, and ToString then leaves the place out.
    std::size_t rest = close + 1;
    if (rest < fault.path.size() && fault.path[rest] == '.')
        ++rest;
    out.place = fault.path.substr(rest);
    return out;
}

// The board after some swipes: cars where they stand, the ones that left gone.
Board BoardAfter(const Board& board, const CarPositions& positions) {
    Board after;
    after.columns = board.columns;
    after.rows = board.rows;
    after.obstacles = board.obstacles;
    // Leaving out the gone cars closes up the numbering: once car 0 has left, the old car 1 is car
    // 0 of the new board.
    for (std::size_t car = 0; car < board.cars.size(); ++car) {
        if (positions[car] != kGone)
            after.cars.push_back(
                BoardCar{CarCells(board, positions, static_cast<int>(car)), board.cars[car].axis});
    }
    return after;
}

// Plays the steps in order on one set of positions and stops at the first that fails, because
// later steps assume the earlier ones happened. So a tutorial adds at most one fault, either for a
// step or for the position its steps end in.
void CheckTutorial(const TutorialLevelData& tutorial, int index, const Board& board, const std::string& file,
                   const SolveOptions& options, CheckReport& report) {
    CarPositions positions = StartPositions(board);
    for (int step = 0; step < tutorial.StepsCount(); ++step) {
        const TutorialStepData& data = tutorial.GetStep(step);
        const std::string place =
            "tutorials[" + std::to_string(index) + "].steps[" + std::to_string(step) + "]";
        const ScreenDirection direction = ScreenDirectionOf(data.direction);
        const std::string swipe = "car " + std::to_string(data.carId) + " swiped " +
                                  std::string(SwipeDirectionName(data.direction));
        auto fault = [&](const std::string& why) {
            report.faults.push_back({file, tutorial.level, place, swipe + " " + why});
        };
        // This range test has to come first: the tests after it use carId as an index into
        // positions and cars.
        if (data.carId < 0 || static_cast<std::size_t>(data.carId) >= board.cars.size())
            return fault("names no car of the level");
        if (positions[static_cast<std::size_t>(data.carId)] == kGone)
            return fault("has already left the lot");
        if (!OnAxis(board.cars[static_cast<std::size_t>(data.carId)].axis, direction))
            return fault("cannot move that way: it moves along its own axis only");
        // ApplySwipe also updates positions, so a swipe that passes has already set the board up
        // for the next step.
        if (!ApplySwipe(board, positions, data.carId, direction).Moves())
            return fault("does not move: something stands right in its way");
    }
    SolveResult rest = Solve(BoardAfter(board, positions), options);
    if (rest.outcome == SolveOutcome::kUnsolvable) {
        report.faults.push_back(
            {file, tutorial.level, "tutorials[" + std::to_string(index) + "]",
             "after the tutorial's steps the level cannot be cleared: " + DescribeFailure(rest)});
    }
}

}  // namespace

std::string CheckFault::ToString() const {
    std::string text = file + ": ";
    if (level >= 0)
        text += "level " + std::to_string(level) + ": ";
    if (!place.empty())
        text += place + ": ";
    return text + message;
}

int CheckReport::ExitStatus() const {
    // The order sets which status wins. An unreadable report carries faults as well, so it is
    // tested before them, and a report with both faults and undecided levels gives 1, not 3.
    if (unreadable)
        return 2;
    if (!faults.empty())
        return 1;
    return undecided.empty() ? 0 : 3;
}

std::string CameraFitFault(Vec2i size) {
    const float hfov = HorizontalFieldOfView(kCameraAuthoredFieldOfView, kCameraAspect);
    struct Named {
        const char* name;
        CameraPose pose;
    };
    // The first framing that fails returns, so a grid too large for both is reported for the menu
    // alone. The generator calls this function too, to reject a grid before laying anything out.
    for (const Named& framing : {Named{"menu", MenuFraming(size, kCameraPitch, 0.0f, hfov)},
                                 Named{"game", GameFraming(size, kCameraPitch, 0.0f, hfov)}}) {
        // At the lens the opening zoom settles on; the zoom itself starts closer.
        const float fov = kCameraPlayFieldOfView;
        if (!GridInView(size, framing.pose, fov, kCameraAspect)) {
            return "grid " + SizeText(size) + " is not wholly on screen in the " + framing.name +
                   " framing at field of view " + std::to_string(static_cast<int>(fov));
        }
    }
    return {};
}

// A framing fault does not end the check, so one level can yield two faults. Playback runs only
// when a callback was given and the solver found a solution for it to play.
CheckReport CheckLevel(const LevelDatabase& database, int index, const std::string& file,
                       const SolveOptions& options, const PlaybackCheck& playback) {
    CheckReport report;
    const Level& level = *database.GetLevel(index);
    if (std::string fit = CameraFitFault(level.size); !fit.empty())
        report.faults.push_back({file, index, "size", fit});
    const Board board = BoardFromLevel(level);
    SolveResult result = Solve(board, options);
    if (result.outcome == SolveOutcome::kUnsolvable) {
        report.faults.push_back({file, index, "movableObjects", "unsolvable: " + DescribeFailure(result)});
    } else if (result.outcome == SolveOutcome::kStateCapHit) {
        report.undecided.push_back(
            {file, index, "movableObjects", "not proven solvable: " + DescribeFailure(result)});
    } else if (playback) {
        if (std::string why = playback(index, board, result); !why.empty())
            report.faults.push_back(
                {file, index, "movableObjects", "the solution does not win in the game: " + why});
    }
    return report;
}

CheckReport CheckTutorials(const LevelDatabase& database, const std::string& file,
                           const SolveOptions& options) {
    CheckReport report;
    for (std::size_t t = 0; t < database.tutorials.size(); ++t) {
        const TutorialLevelData& tutorial = database.tutorials[t];
        CheckTutorial(tutorial, static_cast<int>(t), BoardFromLevel(*database.GetLevel(tutorial.level)), file,
                      options, report);
    }
    return report;
}

CheckReport CheckLevels(const LevelDatabase& database, const std::string& file, const SolveOptions& options,
                        const PlaybackCheck& playback) {
    CheckReport report;
    // Merges the two lists only; unreadable can stay as it is, because neither CheckLevel nor
    // CheckTutorials sets it.
    auto add = [&report](CheckReport part) {
        report.faults.insert(report.faults.end(), part.faults.begin(), part.faults.end());
        report.undecided.insert(report.undecided.end(), part.undecided.begin(), part.undecided.end());
    };
    for (int index = 0; index < database.LevelsCount(); ++index)
        add(CheckLevel(database, index, file, options, playback));
    add(CheckTutorials(database, file, options));
    return report;
}

CheckReport CheckLevelFile(const std::string& file, const SolveOptions& options,
                           const PlaybackCheck& playback) {
    try {
        LevelDatabase database = LoadLevelDatabase(file);
        return CheckLevels(database, file, options, playback);
    } catch (const LoadError& error) {
        CheckReport report;
        // Faults with no place are the whole file's: it could not be read or parsed.
        report.unreadable = true;
        // One fault with a path is enough to clear unreadable for good: an empty path together
        // with "levels[0].size" ends as false, which makes the exit status 1 instead of 2.
        for (const LoadFault& fault : error.faults()) {
            report.faults.push_back(FromLoadFault(fault));
            report.unreadable = report.unreadable && fault.path.empty();
        }
        return report;
    }
}

}  // namespace velmora::level_tools
