// The shipped pack follows its difficulty curve, band by band of 50 levels:
// least swipes rise, repositioning swipes never fall, no level from 10 on is
// cleared without one, and every tenth level is a lighter breather.

#include "app/level_tools/difficulty_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/level_tools/board_from_level.h"
#include "app/level_tools/solver.h"
#include "level/level_database_loader.h"

namespace velmora::level_tools {
namespace {

// A sanitizer build solves every fifth band only: the plain build solves them all.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kBandStride = 5;
#else
constexpr int kBandStride = 1;
#endif

int Median(std::vector<int> values) {
    std::sort(values.begin(), values.end());
    return values[(values.size() - 1) / 2];
}

TEST(DifficultyCurveTest, TheShippedPackRisesBandByBandWithItsBreathers) {
    const LevelDatabase database = LoadLevelDatabase(std::string(VELMORA_ASSETS_DIR) + "/levels.json");
    ASSERT_EQ(database.LevelsCount() % kBandSize, 0);
    int previousSwipes = 0, previousRepositions = 0;
    for (int band = 0; band * kBandSize < database.LevelsCount(); band += kBandStride) {
        std::vector<int> swipes, repositions, breatherSwipes;
        for (int level = band * kBandSize; level < (band + 1) * kBandSize; ++level) {
            const SolveResult result = Solve(BoardFromLevel(*database.GetLevel(level)));
            ASSERT_EQ(result.outcome, SolveOutcome::kSolved) << "level " << level;
            const int least = static_cast<int>(result.swipes.size());
            if (level >= kFirstLevelThatMustReposition) {
                const int needed = BandMinRepositions(band) - (IsBreather(level) ? 1 : 0);
                EXPECT_GE(result.Repositions(), std::max(1, needed)) << "level " << level;
            }
            if (IsBreather(level)) {
                breatherSwipes.push_back(least);
            } else {
                swipes.push_back(least);
                repositions.push_back(result.Repositions());
            }
        }
        const int medianSwipes = Median(swipes), medianRepositions = Median(repositions);
        EXPECT_GT(medianSwipes, previousSwipes) << "band " << band;
        EXPECT_GE(medianRepositions, previousRepositions) << "band " << band;
        for (int least : breatherSwipes)
            EXPECT_LT(least, medianSwipes) << "a breather of band " << band;
        previousSwipes = medianSwipes;
        previousRepositions = medianRepositions;
    }
    // The last band asks for four repositioning swipes in every level but its breathers.
    EXPECT_EQ(BandMinRepositions(database.LevelsCount() / kBandSize - 1), 4);
}

}  // namespace
}  // namespace velmora::level_tools
