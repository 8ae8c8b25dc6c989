/*
 * Checks that a piece's world placement and the grid cells it covers agree. PlacePiece turns a
 * size, an anchor cell, an angle and the grid height into a yaw and a centre, while GetGridCells
 * lists cells from the same anchor and angle. The tests compare both with fixed tables, with
 * closed formulas and with each other. Rows run against z: row r spans z from height - r - 1 to
 * height - r, so a larger row has a smaller z.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "level/field_element.h"
#include "level/placement.h"
#include "support/log_recorder.h"

namespace velmora {
namespace {

constexpr float kEps = 1e-5f;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_NEAR(actual.x, expected.x, kEps);
    EXPECT_NEAR(actual.y, expected.y, kEps);
    EXPECT_NEAR(actual.z, expected.z, kEps);
}

using Cells = std::vector<std::pair<int, int>>;

// Pairs have an ordering, which std::set needs, and they compare directly with the tables below.
Cells ToPairs(const std::vector<Vec2i>& cells) {
    Cells out;
    for (Vec2i c : cells)
        out.emplace_back(c.x, c.y);
    return out;
}

FieldElement Footprint(int sx, int sy) {
    FieldElement element;
    element.size = {sx, sy};
    return element;
}

const int kFileAngles[] = {0, 90, 180, 270, -90, -180, -270};

// A 1 x 2 car anchored at (3, 0) in a grid 6 rows high, at every angle a file may carry.
struct CarCase {
    int angle;
    Vec3 centre;
    Cells cells;
};

TEST(PlacePiece, OneByTwoCarAtEveryFileAngle) {
    // At 0 the car covers rows 0 and 1 of column 3, so x is 3.5 and z is 6 - 1 = 5. At 90 it
    // covers columns 3 and 2 of row 0: x runs from 2 to 4, centre 3, and z is 5.5. At 180 the
    // second cell is row -1, which is listed although it is off the grid: cells are not clipped.
    const CarCase cases[] = {
        {0, {3.5f, 0, 5.0f}, {{3, 0}, {3, 1}}},     {90, {3.0f, 0, 5.5f}, {{3, 0}, {2, 0}}},
        {-270, {3.0f, 0, 5.5f}, {{3, 0}, {2, 0}}},  {180, {3.5f, 0, 6.0f}, {{3, 0}, {3, -1}}},
        {-180, {3.5f, 0, 6.0f}, {{3, 0}, {3, -1}}}, {270, {4.0f, 0, 5.5f}, {{3, 0}, {4, 0}}},
        {-90, {4.0f, 0, 5.5f}, {{3, 0}, {4, 0}}},
    };
    const FieldElement car = Footprint(1, 2);
    for (const CarCase& c : cases) {
        SCOPED_TRACE(c.angle);
        Placement p = PlacePiece(car.size, {3, 0}, c.angle, 6);
        // The yaw keeps the file's angle, so -270 stays -270 although it covers the same cells as
        // 90.
        ExpectNear(p.euler, {0, static_cast<float>(c.angle), 0});
        ExpectNear(p.position, c.centre);
        EXPECT_EQ(ToPairs(car.GetGridCells({3, 0}, c.angle)), c.cells);
    }
}

// The closed-form centres of each quarter turn, for footprints that are not square.
TEST(PlacePiece, CentresMatchTheQuarterTurnFormulas) {
    const int px = 2, py = 3, height = 9;
    for (Vec2i size : {Vec2i{1, 1}, Vec2i{2, 3}, Vec2i{3, 1}}) {
        const float sx = static_cast<float>(size.x), sy = static_cast<float>(size.y);
        for (int angle : kFileAngles) {
            SCOPED_TRACE(::testing::Message() << size.x << "x" << size.y << " at " << angle);
            Vec3 expected;
            // Negative angles fall into the case of the same turn, -270 into 90 for example. For
            // size 2 x 3 at 90 the centre is x = 2 + 1 - 1.5 = 1.5 and z = 9 - 3 - 1 = 5.
            switch (QuarterTurn(angle)) {
                case 0:
                    expected = {px + sx / 2, 0, height - py - sy / 2};
                    break;
                case 90:
                    expected = {px + 1 - sy / 2, 0, height - py - sx / 2};
                    break;
                case 180:
                    expected = {px + 1 - sx / 2, 0, height - py - 1 + sy / 2};
                    break;
                default:
                    expected = {px + sy / 2, 0, height - py - 1 + sx / 2};
                    break;
            }
            Placement p = PlacePiece(size, {px, py}, angle, height);
            ExpectNear(p.position, expected);
        }
    }
}

// An angle that is no quarter turn keeps its yaw and half-extent and gets no corner
// correction; it covers no cells.
TEST(PlacePiece, FortyFiveDegreesHasNoCornerCorrection) {
    // Recording starts before PlacePiece, so the single line expected below also shows that
    // PlacePiece itself logs nothing for this angle.
    testing::LogRecorder log;
    Placement p = PlacePiece({1, 2}, {3, 0}, 45, 6);
    ExpectNear(p.euler, {0, 45, 0});
    const float c = std::cos(glm::radians(45.0f)), s = std::sin(glm::radians(45.0f));
    // Yaw maps (a, 0, b) to (a cos + b sin, 0, b cos - a sin); here (a, b) = (1, -2).
    Vec3 halfExtent{(1 * c - 2 * s) / 2, 0, (-2 * c - 1 * s) / 2};
    // In numbers the half-extent is about (-0.354, 0, -1.061), and the position is that plus the
    // anchor's corner (3, 0, 6), about (2.646, 0, 4.939).
    ExpectNear(p.offset, halfExtent);
    ExpectNear(p.position, halfExtent + Vec3(3, 0, 6));

    EXPECT_TRUE(Footprint(1, 2).GetGridCells({3, 0}, 45).empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].first, LogLevel::Error);
    EXPECT_EQ(log.lines[0].second, "Incorect angle in GetGridCells");
}

// For every footprint up to 2 x 3 and every file angle, GetGridCells names exactly
// the cells whose centres lie under the placed piece.
TEST(PlacePiece, CoveredCellsAreTheCellsUnderThePlacedFootprint) {
    // Pieces are at most 3 cells long, so from this anchor they stay within cells 2 to 6 and the
    // scan from -2 to 11 sees all of each piece and a margin around it.
    const Vec2i anchor{4, 4};
    const int height = 10;
    for (int sx = 1; sx <= 2; ++sx) {
        for (int sy = 1; sy <= 3; ++sy) {
            for (int angle : kFileAngles) {
                SCOPED_TRACE(::testing::Message() << sx << "x" << sy << " at " << angle);
                Placement p = PlacePiece({sx, sy}, anchor, angle, height);
                // At a quarter turn the offset is half the turned size, up to sign: 1 x 2 at 90
                // gives 1 along x and 0.5 along z.
                const float hx = std::fabs(p.offset.x), hz = std::fabs(p.offset.z);
                std::set<std::pair<int, int>> under;  // cells whose centre lies inside the piece
                for (int col = -2; col < 12; ++col) {
                    for (int row = -2; row < 12; ++row) {
                        const float x = col + 0.5f, z = height - row - 0.5f;
                        // The piece's edges lie on cell borders, half a unit from the nearest cell
                        // centres, so rounding cannot change the outcome.
                        if (std::fabs(x - p.position.x) < hx && std::fabs(z - p.position.z) < hz)
                            under.emplace(col, row);
                    }
                }
                Cells cells = ToPairs(Footprint(sx, sy).GetGridCells(anchor, angle));
                // Counted before the cells go into a set, which would hide a cell listed twice.
                EXPECT_EQ(cells.size(), static_cast<size_t>(sx * sy));
                using CellSet = std::set<std::pair<int, int>>;
                EXPECT_EQ(CellSet(cells.begin(), cells.end()), under);
                const std::pair<int, int> first{anchor.x, anchor.y};
                EXPECT_EQ(cells.front(), first) << "the anchor is the first cell";
            }
        }
    }
}

TEST(FieldElement, AuthoringOffsetsAndRects) {
    FieldElement element = Footprint(2, 3);
    element.horizontalOffset = 4;
    element.verticalOffset = 6;

    // The offset depends on the quarter turn and the cell size alone, not on the 2 x 3 footprint,
    // and negative angles match their positive turn.
    const std::pair<int, Vec2> offsets[] = {{0, {0, 0}},    {90, {50, 0}},    {180, {50, 50}}, {270, {0, 50}},
                                            {-90, {0, 50}}, {-180, {50, 50}}, {-270, {50, 0}}};
    for (auto [angle, expected] : offsets) {
        SCOPED_TRACE(angle);
        EXPECT_EQ(element.GetOffset(50, angle), expected);
    }

    // The margin is taken off both sides: 2 * 50 - 2 * 4 = 92 wide and 3 * 50 - 2 * 6 = 138 high.
    EXPECT_EQ(element.GetWidth(50), 92);
    EXPECT_EQ(element.GetHeight(50), 138);
    EXPECT_EQ(element.GetFullRect(10, 20, 50), (FieldElement::Rect{10, 20, 100, 150}));
    // The inner rectangle also moves in by one margin, to 10 + 4 = 14 and 20 + 6 = 26.
    EXPECT_EQ(element.GetRect(10, 20, 50), (FieldElement::Rect{14, 26, 92, 138}));
}

TEST(FieldElement, UnknownAngleOffsetIsZeroAndLogged) {
    testing::LogRecorder log;
    EXPECT_EQ(Footprint(1, 1).GetOffset(50, 45), Vec2(0, 0));
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].second, "Incorect angle in GetOffset");
}

}  // namespace
}  // namespace velmora
