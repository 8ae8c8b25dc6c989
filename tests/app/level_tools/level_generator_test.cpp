/*
 * Generates level packs from a seed and puts the resulting text through the real loader, checker
 * and solver. Small fixes the two inputs that the tests vary, seed and count, and leaves the other
 * options at their defaults.
 */
#include "app/level_tools/level_generator.h"

#include <gtest/gtest.h>

#include "app/level_tools/board_from_level.h"
#include "app/level_tools/level_check.h"
#include "level/level_database_loader.h"

namespace velmora::level_tools {
namespace {

GeneratorOptions Small(std::uint64_t seed, int count = 8) {
    GeneratorOptions options;
    options.count = count;
    options.seed = seed;
    return options;
}

TEST(LevelGeneratorTest, SameSeedGivesTheSameBytes) {
    const std::string first = GenerateLevelPack(Small(42, 4));
    EXPECT_EQ(GenerateLevelPack(Small(42, 4)), first);
    // A neighbouring seed must change the text, or a generator that ignored its seed would pass
    // the line above.
    EXPECT_NE(GenerateLevelPack(Small(43, 4)), first);
}

TEST(LevelGeneratorTest, PackLoadsPassesTheCheckAndTeaches) {
    const std::string text = GenerateLevelPack(Small(7, 12));
    LevelDatabase database = ParseLevelDatabase(text, "generated.json");
    // Fatal on failure, because the lines below dereference levels 0, 10 and 11.
    ASSERT_EQ(database.LevelsCount(), 12);
    CheckReport report = CheckLevels(database, "generated.json");
    EXPECT_EQ(report.ExitStatus(), 0) << (report.faults.empty() ? "" : report.faults.front().ToString());

    const Level& first = *database.GetLevel(0);
    EXPECT_EQ(first.size, (Vec2i{4, 6}));
    EXPECT_EQ(first.movableObjects.size(), 3u);
    EXPECT_EQ(Solve(BoardFromLevel(first)).Repositions(), 0);
    // From level 10 on a car must slide aside before the lot can be cleared.
    for (int level = 10; level < 12; ++level)
        EXPECT_GE(Solve(BoardFromLevel(*database.GetLevel(level))).Repositions(), 1) << "level " << level;

    // The first two levels teach their own solution, one step a swipe.
    ASSERT_EQ(database.tutorials.size(), 2u);
    // Matches the three cars of level 0, which needs no repositioning: one swipe, so one step, for
    // each car.
    EXPECT_EQ(database.tutorials[0].StepsCount(), 3);
    EXPECT_EQ(database.tutorials[1].StepsCount(), 4);
}

}  // namespace
}  // namespace velmora::level_tools
