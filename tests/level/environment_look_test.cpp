// The world around the lot: the scenery keeps off every road and the lot, and
// back from them by its height, on small and large grids alike.

#include <gtest/gtest.h>

#include <algorithm>

#include "content/environment/environment_templates.h"
#include "game_fixture.h"
#include "level/environment_controller.h"
#include "level/level_controller.h"
#include "platform/core/transform.h"
#include "traffic/road_layout.h"

namespace velmora {
namespace {

struct Rect {
    float x0, x1, z0, z1;
};

// Distance from a point to a rectangle on the ground (0 inside).
float Distance(const Rect& r, float x, float z) {
    const float dx = std::max({r.x0 - x, 0.0f, x - r.x1}), dz = std::max({r.z0 - z, 0.0f, z - r.z1});
    return std::sqrt(dx * dx + dz * dz);
}

// The lot and the roads of a W x H grid, as the road triggers lie.
std::vector<Rect> Paved(Vec2i g) {
    const float w = static_cast<float>(g.x), h = static_cast<float>(g.y), inset = RoadLayout::kTriggerInset;
    const float width = RoadLayout::kRoadWidth, run = 60.0f;
    return {{-inset, w + inset, -inset, h + inset},
            {-inset, run, h + inset, h + inset + width},
            {w + inset, w + inset + width, -run, h + inset},
            {-run, w + inset, -inset - width, -inset},
            {-inset - width, -inset, -inset, run}};
}

class EnvironmentLookTest : public testing::GameFixture, public ::testing::WithParamInterface<Vec2i> {};

TEST_P(EnvironmentLookTest, SceneryKeepsOffAndBackFromTheRoadsAndTheLot) {
    {
        const Vec2i grid = GetParam();
        Load(testing::LevelsJson({testing::Level(grid.x, grid.y, 1)}));
        StartGameScene();
        EnvironmentController& env = *LevelController::Environment;
        Transform* blocks[] = {env.topEnvironment, env.rightEnvironment, env.bottomEnvironment,
                               env.leftEnvironment};
        const std::vector<Rect> paved = Paved(grid);
        int pieces = 0;
        for (int b = 0; b < 4; ++b) {
            const Mat4 toWorld = blocks[b]->localToWorldMatrix();
            for (const content::SceneryPiece& piece : content::PlanScenery(content::SceneryGrounds()[b])) {
                ++pieces;
                const Vec3 at = Vec3(toWorld * Vec4(piece.position, 1.0f));
                float nearest = 1e9f;
                for (const Rect& r : paved)
                    nearest = std::min(nearest, Distance(r, at.x, at.z));
                const float clearance = nearest - piece.radius;
                EXPECT_GT(clearance, 0.2f) << "block " << b << " piece at " << at.x << ", " << at.z;
                if (!piece.slim) {
                    EXPECT_LE(piece.height, clearance * content::kSightSlope + 0.45f)
                        << "block " << b << " piece at " << at.x << ", " << at.z
                        << " is too tall for its place";
                }
                EXPECT_LE(piece.height, content::kTallestScenery);
            }
        }
        EXPECT_GT(pieces, 80) << "the lot stands among trees and houses";
    }
}

INSTANTIATE_TEST_SUITE_P(Grids, EnvironmentLookTest,
                         ::testing::Values(Vec2i{4, 6}, Vec2i{7, 9}, Vec2i{12, 16}));

}  // namespace
}  // namespace velmora
