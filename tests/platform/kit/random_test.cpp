/*
 * Checks that seeded generators repeat their sequences, that integer ranges leave out their
 * maximum while float ranges may include it, and that the process-wide Random goes back to its
 * default seed when a runtime ends.
 */
#include "platform/kit/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "support/runtime_fixture.h"

namespace velmora {
namespace {

// Mixes the three kinds of draw, so two equal results show that integers, floats and plain values
// all advance the generator alike.
std::vector<float> Draws(RandomGenerator& g) {
    std::vector<float> out;
    for (int i = 0; i < 20; ++i) {
        out.push_back(static_cast<float>(g.Range(0, 1000)));
        out.push_back(g.Range(-2.0f, 3.0f));
        out.push_back(g.Value());
    }
    return out;
}

TEST(RandomTest, OneSeedGivesOneSequence) {
    RandomGenerator a(77), b(77), c(78);
    std::vector<float> first = Draws(a);
    EXPECT_EQ(first, Draws(b));
    EXPECT_NE(first, Draws(c));
    // Seeding again restarts the sequence from its beginning, although 60 numbers have been drawn
    // from this generator by now.
    a.Seed(77);
    EXPECT_EQ(Draws(a), first);
}

// The numbers a seed gives are part of the game's reproducible runs; a change
// here changes every seeded run and must be a conscious one.
TEST(RandomTest, GoldenSequenceForSeed42) {
    RandomGenerator g(42);
    std::vector<int> ints;
    for (int i = 0; i < 8; ++i)
        ints.push_back(g.Range(0, 100));
    EXPECT_EQ(ints, (std::vector<int>{42, 67, 76, 14, 26, 35, 20, 24}));
    // This value follows the eight integers, so it also changes if an integer draw uses up a
    // different amount of the sequence.
    EXPECT_FLOAT_EQ(g.Value(), 0.156018645f);
}

TEST(RandomTest, IntegersStayInTheirHalfOpenRangeAndReachEveryValue) {
    RandomGenerator g(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        int v = g.Range(51, 56);
        ASSERT_GE(v, 51);
        ASSERT_LT(v, 56);
        seen.insert(v);
    }
    // The range 51 to 56 holds the five values 51 to 55.
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(g.Range(3, 4), 3);
    EXPECT_EQ(g.Range(3, 3), 3) << "an empty range answers its minimum";
    EXPECT_EQ(g.Range(5, 2), 5);
    // The width of this range is 2^32 - 1, which does not fit in an int, so computing it as a
    // signed difference would overflow.
    for (int i = 0; i < 100; ++i)
        EXPECT_LT(g.Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_EQ(g.Range(-3, -2), -3);
}

TEST(RandomTest, FloatsStayInTheirClosedRange) {
    RandomGenerator g(2);
    float lo = 1, hi = 0;
    for (int i = 0; i < 5000; ++i) {
        float v = g.Value();
        ASSERT_GE(v, 0.0f);
        ASSERT_LE(v, 1.0f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float r = g.Range(-0.1f, 0.3f);
        ASSERT_GE(r, -0.1f);
        ASSERT_LE(r, 0.3f);
    }
    EXPECT_LT(lo, 0.01f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_EQ(g.Range(2.5f, 2.5f), 2.5f);
}

class RandomFacadeTest : public velmora::testing::RuntimeFixture {};

TEST_F(RandomFacadeTest, TheProcessGeneratorIsSeededAgainWhenARuntimeEnds) {
    Random::Seed(9);
    int afterSeed = Random::Range(0, 1 << 30);
    Random::Seed(9);
    EXPECT_EQ(Random::Range(0, 1 << 30), afterSeed);

    // Ending the runtime must undo the seed 9 set above. A default-built generator then gives the
    // same first number, which shows that the sequence restarted and not just the reported seed.
    runtime.reset();
    EXPECT_EQ(Random::Generator().seed(), RandomGenerator::kDefaultSeed);
    RandomGenerator fresh;
    EXPECT_EQ(Random::Range(0, 1 << 30), fresh.Range(0, 1 << 30));
}

}  // namespace
}  // namespace velmora
