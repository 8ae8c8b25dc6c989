/*
 * Runs prize wheels on seeded generators and hand-fed frame times, so each spin can be repeated
 * without a real clock. Spin settles the winning piece at once, Update then turns the wheel
 * towards that piece's rest angle, and the end callback hands the piece over when the time is up.
 * The tests read pickedIndex right after Spin and check at the end that the callback, the angle
 * and PieceAt all agree with it. The draw is also tested alone through PickIndex, which needs no
 * spin.
 */
#include "platform/kit/prize_wheel.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/core/math.h"

namespace velmora {
namespace {

// The amount is the index times 100, so a reported piece can be traced back to its place: weights
// {5, 7} give p0 with 0 and p1 with 100.
std::vector<PrizeWheelPiece> Pieces(std::vector<float> weights) {
    std::vector<PrizeWheelPiece> pieces;
    for (size_t i = 0; i < weights.size(); ++i)
        pieces.push_back({"p" + std::to_string(i), static_cast<int>(i) * 100, weights[i], -1});
    return pieces;
}

struct LandingCase {
    std::vector<float> weights;
    uint32_t seed;
    float dt;
};

class PrizeWheelLanding : public ::testing::TestWithParam<LandingCase> {};

TEST_P(PrizeWheelLanding, ComesToRestOnThePickedPieceAndReportsItOnceAtTheEnd) {
    const LandingCase& c = GetParam();
    RandomGenerator random(c.seed);
    // Each spin lasts 2 seconds and makes at least 3 whole turns, which the time steps and the
    // travel bounds below rely on.
    PrizeWheel wheel(Pieces(c.weights), {2.0f, 3, Ease::CubicOut}, random);
    std::vector<PrizeWheelPiece> reported;
    wheel.SetSpinEndCallback([&](const PrizeWheelPiece& p) { reported.push_back(p); });

    for (int spin = 0; spin < 5; ++spin) {
        reported.clear();
        float start = wheel.angle();
        ASSERT_TRUE(wheel.Spin());
        int picked = wheel.pickedIndex();
        double elapsed = 0;
        float travelled = 0;
        float previous = start;
        // Wrapping the difference keeps the sum right when the angle passes 360: going from 350 to
        // 10 gives -340, which counts as 20 degrees forwards.
        auto step = [&](float dt) {
            wheel.Update(dt);
            elapsed += dt;
            // Always forwards, and less than half a turn per frame at these rates.
            travelled += WrapAngle360(wheel.angle() - previous);
            previous = wheel.angle();
        };
        // Whole frames stop at 1.99 s at the latest, and one odd-sized step then brings the total
        // to 1.995 s. With dt = 0.05 the loop ends at 1.95 and the extra step is 0.045. The 0.01 s
        // step after that crosses the 2 second mark, so the end is pinned down between 1.995 and
        // 2.005 whatever the frame rate.
        while (elapsed + c.dt <= 2.0 - 0.01)
            step(c.dt);
        step(static_cast<float>(2.0 - 0.005 - elapsed));
        EXPECT_TRUE(reported.empty()) << "reported before the spin's time was up";
        EXPECT_TRUE(wheel.spinning());
        step(0.01f);
        ASSERT_EQ(reported.size(), 1u);
        EXPECT_FALSE(wheel.spinning());
        EXPECT_EQ(reported[0].Index, picked);
        EXPECT_EQ(reported[0].Amount, picked * 100);
        EXPECT_EQ(wheel.PieceAt(wheel.angle()), picked);
        // Exact equality is intended: the wheel has to finish on the rest angle itself, or small
        // errors would build up over the five spins.
        EXPECT_EQ(wheel.angle(), wheel.RestAngle(picked));
        EXPECT_GT(wheel.pieces()[static_cast<size_t>(picked)].Chance, 0.0f);
        // Beyond the 3 full turns the wheel may add only the part of a turn that leads from its
        // start to the rest angle. From 315 to 45 that is 90 degrees, 1170 in all. The half degree
        // allows for rounding in the summed steps.
        EXPECT_GE(travelled, 3 * 360.0f - 0.5f);
        EXPECT_LT(travelled, 4 * 360.0f + 0.5f);
        wheel.Update(1.0f);
        EXPECT_EQ(reported.size(), 1u) << "a finished spin reports once";
    }
}

// Besides a plain mix of weights, the cases cover losing pieces between winning ones, a wheel with
// a single piece, and one where only the last piece can win.
INSTANTIATE_TEST_SUITE_P(Wheels, PrizeWheelLanding,
                         ::testing::Values(LandingCase{{10, 20, 30, 40}, 1u, 1.0f / 60},
                                           LandingCase{{1, 0, 1, 0, 1, 0, 1, 0}, 7u, 1.0f / 30},
                                           LandingCase{{5}, 3u, 0.05f},
                                           LandingCase{{0, 0, 100}, 11u, 1.0f / 60}));

TEST(PrizeWheel, PicksByWeightAndNeverPicksAWeightlessPiece) {
    RandomGenerator random(42);
    PrizeWheel wheel(Pieces({25, 0, 75}), {}, random);
    int counts[3] = {0, 0, 0};
    const int draws = 20000;
    for (int i = 0; i < draws; ++i)
        ++counts[wheel.PickIndex()];
    EXPECT_EQ(counts[1], 0);
    // With 20000 draws the standard deviation of this share is about 0.003, so 0.015 leaves nearly
    // five deviations of room.
    EXPECT_NEAR(counts[0] / double(draws), 0.25, 0.015);
    EXPECT_NEAR(counts[2] / double(draws), 0.75, 0.015);
}

TEST(PrizeWheel, TheSameSeedGivesTheSamePicks) {
    RandomGenerator a(9), b(9);
    PrizeWheel one(Pieces({1, 2, 3, 4, 5}), {}, a), two(Pieces({1, 2, 3, 4, 5}), {}, b);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(one.PickIndex(), two.PickIndex());
}

TEST(PrizeWheel, RefusesASpinWhileSpinningOrWithoutWeightAndIgnoresBadFrameTimes) {
    RandomGenerator random(1);
    // A table of zero weights is accepted at construction; it is the draw that answers -1 and the
    // spin that is refused.
    PrizeWheel empty(Pieces({0, 0}), {}, random);
    EXPECT_EQ(empty.PickIndex(), -1);
    EXPECT_FALSE(empty.Spin());
    EXPECT_FALSE(empty.spinning());

    PrizeWheel wheel(Pieces({1, 1, 1}), {1.0f, 2, Ease::Linear}, random);
    int ends = 0;
    wheel.SetSpinEndCallback([&](const PrizeWheelPiece&) { ++ends; });
    ASSERT_TRUE(wheel.Spin());
    int picked = wheel.pickedIndex();
    EXPECT_FALSE(wheel.Spin());
    EXPECT_EQ(wheel.pickedIndex(), picked);
    // Negative, NaN and infinite times must leave the spin exactly where it was, while a finite
    // time that is far too long, as below, completes it.
    float before = wheel.angle();
    wheel.Update(-1.0f);
    wheel.Update(std::nanf(""));
    wheel.Update(INFINITY);
    EXPECT_EQ(wheel.angle(), before);
    EXPECT_TRUE(wheel.spinning());
    wheel.Update(5.0f);  // a stalled frame lands, it does not overshoot
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(wheel.PieceAt(wheel.angle()), picked);
}

TEST(PrizeWheel, TheEndCallbackMaySpinAgain) {
    RandomGenerator random(5);
    PrizeWheel wheel(Pieces({1, 1, 1, 1}), {0.5f, 1, Ease::QuadOut}, random);
    int ends = 0;
    // Spin refuses while a spin is running, so the wheel must already count as stopped when it
    // calls this. The counter limits the handler to one new spin, which is still running once the
    // first Update returns.
    wheel.SetSpinEndCallback([&](const PrizeWheelPiece&) {
        if (++ends == 1) {
            EXPECT_TRUE(wheel.Spin());
        }
    });
    ASSERT_TRUE(wheel.Spin());
    wheel.Update(0.6f);
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(wheel.spinning());
    wheel.Update(0.6f);
    EXPECT_EQ(ends, 2);
    EXPECT_EQ(wheel.PieceAt(wheel.angle()), wheel.pickedIndex());
}

TEST(PrizeWheel, PieceAtFollowsTheSectorsUnderThePointer) {
    PrizeWheel wheel(Pieces({1, 1, 1, 1}));
    // Piece 0 covers the wheel's own [0, 90): turned by -45 (315) its centre is at the pointer.
    EXPECT_EQ(wheel.RestAngle(0), 315.0f);
    EXPECT_EQ(wheel.PieceAt(315.0f), 0);
    EXPECT_EQ(wheel.PieceAt(0.0f), 0);
    EXPECT_EQ(wheel.PieceAt(-0.001f), 0);
    // The pointer reads the wheel at minus its angle: 0.001 looks at 359.999, in piece 3, and 270
    // looks at 90, where piece 1 begins. A sector includes its start but not its end.
    EXPECT_EQ(wheel.PieceAt(0.001f), 3);
    EXPECT_EQ(wheel.PieceAt(270.0f), 1);
}

TEST(PrizeWheelDeathTest, ANegativeOrNonFiniteWeightIsRefusedLoudly) {
    EXPECT_DEATH(PrizeWheel(Pieces({1, -1})), "weight must be finite");
    EXPECT_DEATH(PrizeWheel(Pieces({1, std::nanf("")})), "weight must be finite");
    EXPECT_DEATH(PrizeWheel(Pieces({})), "at least one piece");
}

}  // namespace
}  // namespace velmora
