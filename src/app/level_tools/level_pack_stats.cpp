/*
 * Builds a Markdown table from a loaded level database, one row for each band of kStatsBand
 * levels. Every level is turned into a board and solved on the spot, so the swipe columns hold the
 * solver's own results and most of the work is solving. The numbers of a band are gathered in
 * lists, which Spread reduces to one cell each. Levels without a solution are counted over the
 * whole pack and reported once below the table.
 */
#include "app/level_tools/level_pack_stats.h"

#include <algorithm>
#include <map>
#include <vector>

#include "app/level_tools/board_from_level.h"

namespace velmora::level_tools {

namespace {

// "min / median / max"; the median of an even count is the lower middle value.
std::string Spread(std::vector<int> values) {
    // A band in which no level is solved has no swipe counts to sort.
    if (values.empty())
        return "-";
    std::sort(values.begin(), values.end());
    // For 3, 5, 8 and 9 the middle index is (4 - 1) / 2 = 1, so the cell reads 3 / 5 / 9.
    return std::to_string(values.front()) + " / " + std::to_string(values[(values.size() - 1) / 2]) + " / " +
           std::to_string(values.back());
}

}  // namespace

std::string LevelPackStats(const LevelDatabase& database, const std::string& file,
                           const SolveOptions& options) {
    std::string text = "Levels of `" + file + "`: " + std::to_string(database.LevelsCount()) +
                       " levels. Per band of " + std::to_string(kStatsBand) +
                       " levels: min / median / max.\n\n"
                       "| levels | grids (columns x rows: levels) | cars | obstacles | least swipes | "
                       "only repositioning |\n"
                       "|---|---|---|---|---|---|\n";
    int unsolved = 0;
    for (int first = 0; first < database.LevelsCount(); first += kStatsBand) {
        // The last band may be short: 120 levels give 0-49, 50-99 and 100-119.
        const int last = std::min(database.LevelsCount(), first + kStatsBand) - 1;
        std::map<std::pair<int, int>, int> grids;  // by area, then columns
        std::vector<int> cars, obstacles, swipes, repositions;
        for (int index = first; index <= last; ++index) {
            const Level& level = *database.GetLevel(index);
            grids[{level.size.x * level.size.y, level.size.x}]++;
            cars.push_back(static_cast<int>(level.movableObjects.size()));
            obstacles.push_back(static_cast<int>(level.obstacles.size()));
            SolveResult result = Solve(BoardFromLevel(level), options);
            // The level still counts towards grids, cars and obstacles, which were recorded before
            // the search.
            if (result.outcome != SolveOutcome::kSolved) {
                ++unsolved;
                continue;
            }
            swipes.push_back(static_cast<int>(result.swipes.size()));
            repositions.push_back(result.Repositions());
        }
        std::string sizes;
        for (const auto& [key, count] : grids) {
            // A 6 x 8 grid has the key {48, 6}, so its rows come back as 48 / 6 = 8.
            const int columns = key.second, rows = key.first / key.second;
            sizes += (sizes.empty() ? "" : ", ") + std::to_string(columns) + " x " + std::to_string(rows) +
                     ": " + std::to_string(count);
        }
        text += "| " + std::to_string(first) + "-" + std::to_string(last) + " | " + sizes + " | " +
                Spread(cars) + " | " + Spread(obstacles) + " | " + Spread(swipes) + " | " +
                Spread(repositions) + " |\n";
    }
    if (unsolved > 0)
        text +=
            "\n" + std::to_string(unsolved) + " levels are not solved and left out of the swipe counts.\n";
    return text;
}

}  // namespace velmora::level_tools
