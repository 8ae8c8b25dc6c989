// Every road's route, driven through the physics world on the smallest and the
// largest grid, from the edge columns or rows nearest the corners: the car stays
// on the road, never runs backwards on a straight leg, and ends at the exit.

#include <sstream>

#include "platform/render/camera.h"
#include "traffic_fixture.h"

namespace velmora::testing {
namespace {

enum class Side { Top, Right, Bottom, Left };

struct RouteCase {
    Vec2i grid;
    Side side;
    const char* kind;
    Vec2i cell;
    int angle;
    Vec2 delta;
    bool backwards;
};

std::string Describe(const RouteCase& c) {
    const char* sides[] = {"Top", "Right", "Bottom", "Left"};
    std::ostringstream s;
    s << c.grid.x << "x" << c.grid.y << "_" << sides[static_cast<int>(c.side)] << "_" << c.kind << "_at_"
      << c.cell.x << "_" << c.cell.y << (c.backwards ? "_backwards" : "");
    return s.str();
}

void PrintTo(const RouteCase& c, std::ostream* os) {
    *os << Describe(c);
}

std::vector<RouteCase> Cases() {
    std::vector<RouteCase> cases;
    for (Vec2i g : {Vec2i(4, 6), Vec2i(12, 16)}) {
        const int w = g.x, h = g.y;
        // A finger moving up the screen gives a negative delta.y, moving right a negative delta.x.
        const Vec2 up(0, -80), down(0, 80), right(-80, 0), left(80, 0);
        for (int col : {0, w - 1}) {
            cases.push_back({g, Side::Top, "car", {col, 0}, 0, up, false});
            cases.push_back({g, Side::Bottom, "car", {col, h - 1}, 180, down, false});
        }
        for (int row : {0, h - 1}) {
            cases.push_back({g, Side::Right, "car", {w - 1, row}, 90, right, false});
            cases.push_back({g, Side::Left, "car", {0, row}, 270, left, false});
        }
        // Leaving rear first, at the columns and rows nearest the corner the road runs to.
        cases.push_back({g, Side::Top, "van", {w - 1, 2}, 180, up, true});
        cases.push_back({g, Side::Bottom, "van", {0, h - 3}, 0, down, true});
        cases.push_back({g, Side::Right, "van", {w - 3, h - 1}, 270, right, true});
        cases.push_back({g, Side::Left, "van", {2, 0}, 90, left, true});
        // The wide vehicle.
        cases.push_back({g, Side::Top, "bus3x5", {w - 3, 0}, 0, up, false});
        if (w >= 5)
            cases.push_back({g, Side::Right, "bus3x5", {w - 1, h - 3}, 90, right, false});
    }
    return cases;
}

class Route : public TrafficFixture, public ::testing::WithParamInterface<RouteCase> {
  protected:
    Route() {
        // A camera that sees the whole ring, so that final legs run to their end point.
        GameObject* eye = runtime->CreateObject("Camera");
        auto& camera = eye->AddComponent<Camera>();
        camera.orthographic = true;
        camera.orthographicSize = 200;
        camera.farClipPlane = 2000;
        eye->transform().SetPosition(Vec3(6, 500, 8));
        eye->transform().SetEulerAngles(Vec3(90, 0, 0));
    }
};

TEST_P(Route, StaysOnTheRoadAndEndsAtTheExit) {
    const RouteCase& c = GetParam();
    SetLevel(c.grid);
    const float W = static_cast<float>(c.grid.x), H = static_cast<float>(c.grid.y);
    MovableController& car = AddCar(c.kind, c.cell, c.angle);
    car.TryMove(c.delta);
    ASSERT_EQ(car.isMovingBackwards, c.backwards);

    const float road = RoadLayout::kRoadWidth;
    auto onBoardOrRoad = [&](const Vec3& p) {
        const bool ring = p.x >= -road && p.x <= W + road && p.z >= -road && p.z <= H + road;
        const bool exitRun =
            p.x >= -road && p.x <= -RoadLayout::kTriggerInset && p.z <= H + RoadLayout::kExitRun + 0.01f;
        return ring || exitRun;
    };
    auto insideLot = [&](const Vec3& p) {
        return p.x > 0.01f && p.x < W - 0.01f && p.z > 0.01f && p.z < H - 0.01f;
    };

    const float startYaw = car.Euler().y;
    Vec3 last = car.Position();
    bool left = false, turned = false;
    int frames = 0;
    while (car.gameObject().activeSelf() && frames < 1500) {
        Frames(1);
        ++frames;
        if (!car.gameObject().activeSelf())
            break;
        const Vec3 p = car.Position();
        ASSERT_TRUE(onBoardOrRoad(p)) << "off the road at (" << p.x << ", " << p.z << ") stage "
                                      << static_cast<int>(car.finishSnap.stage);
        left = left || !insideLot(p);
        ASSERT_FALSE(left && insideLot(p)) << "back into the lot at (" << p.x << ", " << p.z << ")";
        turned = turned || std::fabs(DeltaAngle(startYaw, car.Euler().y)) > 89.0f;
        if (turned) {
            // After the first turn every leg drives forwards.
            const Vec3 step = p - last;
            EXPECT_GE(glm::dot(step, car.transform().forward()), -1e-3f)
                << "backwards at (" << p.x << ", " << p.z << ") stage "
                << static_cast<int>(car.finishSnap.stage);
        }
        last = p;
    }
    ASSERT_FALSE(car.gameObject().activeSelf()) << "still driving after " << frames << " frames";
    EXPECT_TRUE(car.PathStr.has_value());
    const char* expectedRoad[] = {"TopRoad", "RightRoad", "BottomRoad", "LeftOutRoad"};
    EXPECT_EQ(*car.PathStr, expectedRoad[static_cast<int>(c.side)]);
    // The exit: up the left side, past the top edge.
    const float exitX = c.side == Side::Left ? -RoadLayout::kInnerLane : -RoadLayout::kOuterLane;
    EXPECT_NEAR(glm::distance(car.Position(), Vec3(exitX, 0, H + RoadLayout::kExitRun)), 0.0f, 1e-3f);
    EXPECT_TRUE(Logged("finsihed"));
}

std::string CaseName(const ::testing::TestParamInfo<RouteCase>& param) {
    return Describe(param.param);
}

INSTANTIATE_TEST_SUITE_P(EveryRoad, Route, ::testing::ValuesIn(Cases()), CaseName);

}  // namespace
}  // namespace velmora::testing
