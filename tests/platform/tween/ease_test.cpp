/*
 * Checks the easing curves and the catalogue that names them. The catalogue tests tie index, name
 * and enum value together in both directions, the parameterised suite puts each ease through the
 * same end point checks, and the curve tests compare known values and then the symmetries that
 * link one curve to another. Both the suite and the catalogue loop are driven by kEaseCount, so an
 * added ease is taken in without a new test but needs its name in kCatalogue.
 */
#include "platform/tween/ease.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

namespace velmora {
namespace {

// The catalogue in the order the level data stores it, typos included.
const std::vector<std::string> kCatalogue = {
    "Linear",    "QuadIn",    "QuadOut",     "QuadOutIn",    "CubicIn",   "CubicOut",   "CubicInOut",
    "QuartIn",   "QuartOut",  "QuartInOut",  "QuintIn",      "QuintOut",  "QuintInOut", "SineIn",
    "SineOut",   "SineInOut", "CircIn",      "CircOut",      "CircInOut", "ExpoIn",     "ExpoOut",
    "ExpoInOut", "ElasticIn", "ElasticOut",  "ElastinInOut", "BackIn",    "BackOut",    "BackInOut",
    "BounceIn",  "BounceOut", "BounceInOut",
};

// Relies on the enum values running without gaps from 0 to kEaseCount - 1.
std::vector<Ease> AllEases() {
    std::vector<Ease> all;
    for (int i = 0; i < kEaseCount; ++i)
        all.push_back(static_cast<Ease>(i));
    return all;
}

TEST(EaseCatalogue, IndicesAndNamesFollowTheDataOrder) {
    // Must stop the test on failure, because the loop indexes kCatalogue up to kEaseCount and
    // would read past a shorter list.
    ASSERT_EQ(kCatalogue.size(), static_cast<size_t>(kEaseCount));
    for (int i = 0; i < kEaseCount; ++i) {
        SCOPED_TRACE(kCatalogue[static_cast<size_t>(i)]);
        // An assertion, since the next line dereferences the optional.
        ASSERT_TRUE(EaseFromIndex(i).has_value());
        EXPECT_EQ(EaseName(*EaseFromIndex(i)), kCatalogue[static_cast<size_t>(i)]);
        EXPECT_EQ(ParseEase(kCatalogue[static_cast<size_t>(i)]), static_cast<Ease>(i));
    }
}

TEST(EaseCatalogue, RejectsUnknownNamesAndIndices) {
    // Near misses of real entries: matching is case sensitive, trims no spaces, and accepts only
    // the catalogue's own spellings, ElastinInOut and QuadOutIn.
    for (const char* name : {"", "linear", "ElasticInOut", "QuadInOut", "SineInOut "})
        EXPECT_FALSE(ParseEase(name).has_value()) << '"' << name << '"';
    EXPECT_FALSE(EaseFromIndex(-1).has_value());
    EXPECT_FALSE(EaseFromIndex(kEaseCount).has_value());
}

class EveryEase : public ::testing::TestWithParam<Ease> {};

// Compares the ends with EXPECT_EQ because a finished tween has to land on its target. The
// formulas alone do not ensure that: 2^(10(t - 1)) is still about 0.00098 at t = 0.
TEST_P(EveryEase, StartsAtZeroAndEndsAtOneExactly) {
    const Ease e = GetParam();
    EXPECT_EQ(Evaluate(e, 0.0f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.0f), 1.0f);
    // Outside the range and NaN the end points hold too.
    EXPECT_EQ(Evaluate(e, -0.5f), 0.0f);
    EXPECT_EQ(Evaluate(e, 1.5f), 1.0f);
    // NaN compares false with everything, so a plain range check would let it through to the
    // curve.
    EXPECT_EQ(Evaluate(e, std::numeric_limits<float>::quiet_NaN()), 0.0f);
    // Forcing the ends must not hide a curve that jumps there.
    EXPECT_NEAR(Evaluate(e, 1e-6f), 0.0f, 0.01f);
    // The tolerance of 0.01 leaves room for steep but continuous curves: CircOut at 1e-6 is
    // already sqrt(2e-6), about 0.0014, and CircIn mirrors that near 1.
    EXPECT_NEAR(Evaluate(e, 1 - 1e-6f), 1.0f, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Catalogue, EveryEase, ::testing::ValuesIn(AllEases()),
                         [](const ::testing::TestParamInfo<Ease>& p) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names and needs them to be unique, which the catalogue names
                             // satisfy.
                             return std::string(EaseName(p.param));
                         });

struct Point {
    Ease ease;
    float t;
    float expected;
};

// The values follow from the usual formulas. SineIn at 0.5 is 1 - cos(pi/4) = 0.29289, CircIn is 1
// - sqrt(1 - 0.25) = 0.13397, and ExpoIn is 2^(10 x -0.5) = 2^-5 = 0.03125.
TEST(EaseCurves, KnownValues) {
    // BounceOut is sampled where its pieces meet or turn: it first touches 1 at 1/2.75 and dips to
    // 0.75 at 1.5/2.75. At 0.5 it gives 7.5625 x (0.5 - 1.5/2.75)^2 + 0.75 = 0.765625, and
    // BounceIn is the rest to 1, 0.234375.
    const Point points[] = {
        {Ease::Linear, 0.5f, 0.5f},          {Ease::QuadIn, 0.5f, 0.25f},
        {Ease::QuadOut, 0.5f, 0.75f},        {Ease::QuadOutIn, 0.5f, 0.5f},
        {Ease::QuadOutIn, 0.25f, 0.375f},  // out-in: already past a quarter (in-out gives 0.125)
        {Ease::QuadOutIn, 0.75f, 0.625f},    {Ease::CubicIn, 0.5f, 0.125f},
        {Ease::CubicOut, 0.5f, 0.875f},      {Ease::CubicInOut, 0.25f, 0.0625f},
        {Ease::QuartIn, 0.5f, 0.0625f},      {Ease::QuartInOut, 0.25f, 0.03125f},
        {Ease::QuintIn, 0.5f, 0.03125f},     {Ease::QuintOut, 0.5f, 0.96875f},
        {Ease::SineIn, 0.5f, 0.29289322f},   {Ease::SineOut, 0.5f, 0.70710678f},
        {Ease::SineInOut, 0.5f, 0.5f},       {Ease::CircIn, 0.5f, 0.13397460f},
        {Ease::CircOut, 0.5f, 0.86602540f},  {Ease::ExpoIn, 0.5f, 0.03125f},
        {Ease::ExpoOut, 0.5f, 0.96875f},     {Ease::ExpoInOut, 0.5f, 0.5f},
        {Ease::ElasticOut, 0.5f, 1.015625f}, {Ease::ElasticIn, 0.5f, -0.015625f},
        {Ease::ElastinInOut, 0.5f, 0.5f},    {Ease::BackIn, 0.5f, -0.0876975f},
        {Ease::BackOut, 0.5f, 1.0876975f},   {Ease::BounceOut, 1 / 2.75f, 1.0f},
        {Ease::BounceOut, 0.5f, 0.765625f},  {Ease::BounceOut, 1.5f / 2.75f, 0.75f},
        {Ease::BounceIn, 0.5f, 0.234375f},   {Ease::BounceInOut, 0.5f, 0.5f},
    };
    for (const Point& p : points)
        EXPECT_NEAR(Evaluate(p.ease, p.t), p.expected, 1e-5f) << EaseName(p.ease) << " at " << p.t;
}

TEST(EaseCurves, OutIsTheMirrorOfIn) {
    const std::pair<Ease, Ease> pairs[] = {
        {Ease::QuadIn, Ease::QuadOut},   {Ease::CubicIn, Ease::CubicOut},
        {Ease::QuartIn, Ease::QuartOut}, {Ease::QuintIn, Ease::QuintOut},
        {Ease::SineIn, Ease::SineOut},   {Ease::CircIn, Ease::CircOut},
        {Ease::ExpoIn, Ease::ExpoOut},   {Ease::ElasticIn, Ease::ElasticOut},
        {Ease::BackIn, Ease::BackOut},   {Ease::BounceIn, Ease::BounceOut},
    };
    // For example QuadOut(0.3) = 1 - QuadIn(0.7) = 1 - 0.49 = 0.51.
    for (auto [in, out] : pairs)
        for (float t : {0.1f, 0.3f, 0.6f, 0.85f})
            EXPECT_NEAR(Evaluate(out, t), 1 - Evaluate(in, 1 - t), 1e-5f) << EaseName(out) << " at " << t;
}

TEST(EaseCurves, InOutCurvesArePointSymmetricAboutTheMiddle) {
    // QuadOutIn belongs here although its halves are swapped: 0.375 at 0.25 and 0.625 at 0.75 also
    // add up to 1.
    for (Ease e : {Ease::QuadOutIn, Ease::CubicInOut, Ease::QuartInOut, Ease::QuintInOut, Ease::SineInOut,
                   Ease::CircInOut, Ease::ExpoInOut, Ease::ElastinInOut, Ease::BackInOut, Ease::BounceInOut})
        for (float t : {0.1f, 0.2f, 0.4f, 0.45f})
            EXPECT_NEAR(Evaluate(e, t) + Evaluate(e, 1 - t), 1.0f, 1e-5f) << EaseName(e) << " at " << t;
}

TEST(EaseCurves, BackOvershootsAndBounceStaysInside) {
    float backOutMax = 0, backInMin = 0, bounceMin = 1, bounceMax = 0;
    // Samples 0.01 to 0.99 only, as the ends are forced and say nothing about the curve.
    for (int i = 1; i < 100; ++i) {
        const float t = i / 100.0f;
        backOutMax = std::max(backOutMax, Evaluate(Ease::BackOut, t));
        backInMin = std::min(backInMin, Evaluate(Ease::BackIn, t));
        bounceMin = std::min(bounceMin, Evaluate(Ease::BounceOut, t));
        bounceMax = std::max(bounceMax, Evaluate(Ease::BounceOut, t));
    }
    // Together the two bounds pin the overshoot to about a tenth of the distance.
    EXPECT_GT(backOutMax, 1.09f);
    EXPECT_LT(backOutMax, 1.11f);
    EXPECT_LT(backInMin, -0.09f);
    EXPECT_GE(bounceMin, 0.0f);
    EXPECT_LE(bounceMax, 1.0f);
}

TEST(EaseCatalogueDeathTest, AValueOutsideTheCatalogueIsAContractViolation) {
    // kEaseCount is the first value past the catalogue; Evaluate must abort on it rather than
    // return some number.
    EXPECT_DEATH(Evaluate(static_cast<Ease>(kEaseCount), 0.5f), "outside the catalogue");
}

}  // namespace
}  // namespace velmora
