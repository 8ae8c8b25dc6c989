// Building the board: pools, spawning with the stored hurdle keys, the bounce
// routines' steps and pitches, and the environment's layout and pattern.

#include <gtest/gtest.h>

#include "game_fixture.h"
#include "level/environment_controller.h"
#include "level/game_controller.h"
#include "level/level_controller.h"
#include "level/level_objects_spawner.h"
#include "level/level_pool_handler.h"
#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/kit/pool.h"
#include "platform/kit/pool_manager.h"
#include "platform/physics/box_collider.h"
#include "traffic/movable_controller.h"
#include "traffic/obstacle_controller.h"
#include "traffic/road_layout.h"

namespace velmora {
namespace {

TEST(BounceTiming, StepsAndPitchesByPieceCount) {
    struct Case {
        int count;
        float step, hideObstaclesStep;
    };
    for (Case c : {Case{1, 0.05f, 0.04f}, Case{4, 0.05f, 0.04f}, Case{5, 0.03f, 0.02f}, Case{9, 0.03f, 0.02f},
                   Case{10, 0.016f, 0.016f}, Case{25, 0.016f, 0.016f}}) {
        EXPECT_EQ(LevelObjectsSpawner::BounceStep(c.count), c.step) << c.count;
        EXPECT_EQ(LevelObjectsSpawner::HideObstaclesStep(c.count), c.hideObstaclesStep) << c.count;
    }
    EXPECT_FLOAT_EQ(LevelObjectsSpawner::BouncePitch(0, 4), 0.75f);
    EXPECT_FLOAT_EQ(LevelObjectsSpawner::BouncePitch(3, 4), 1.125f);
    EXPECT_FLOAT_EQ(LevelObjectsSpawner::BouncePitch(9, 10), 1.2f);
}

// Tests here load one level, stop in its start stage and mostly call StartGame themselves, so that
// times count from a known moment and not from the end of the start stage.
class LevelBuildingTest : public testing::GameFixture {
  protected:
    void Start(const std::string& level) {
        Load(testing::LevelsJson({level}));
        StartGameScene();
    }
    // Pitches of the bounce sounds played since the last Clear.
    std::vector<float> Pitches(const std::string& sound) {
        std::vector<float> out;
        // Requests come in the order they were played, so the pitches keep that order too and can
        // be compared as a list.
        for (const auto& r : audio().requests())
            if (r.name == sound)
                out.push_back(r.pitch);
        return out;
    }
    // How many cars have begun to grow.
    int Growing() {
        // Cars waiting for their turn are already in the list but have scale 0, so this can be 1
        // while MovablesCount is 4.
        int n = 0;
        for (MovableController* car : LevelObjectsSpawner::movables)
            n += car->transform().localScale().x > 0 ? 1 : 0;
        return n;
    }
};

// Follows the pop-in through its sounds and scales. All four cars are in the list from the start;
// the step only delays when each one begins to grow.
TEST_F(LevelBuildingTest, FourCarsPopInAtStepsOfFiftyMillisecondsWithRisingPitch) {
    Start(testing::Level(4, 6, 4));
    // Leaves only sounds from the pop-in in the recording, which the exact lists below depend on.
    audio().Clear();
    GameController::StartGame();
    ASSERT_EQ(LevelObjectsSpawner::MovablesCount(), 4);
    EXPECT_EQ(Pitches("BounceSpawn"), (std::vector<float>{0.75f}));  // the first at once
    Frames(1);
    EXPECT_EQ(Growing(), 1);
    Advance(0.04);  // 0.05 s after the first: not yet the second
    EXPECT_EQ(Growing(), 1);
    Advance(0.02);
    EXPECT_EQ(Growing(), 2);
    // The fourth car starts 3 x 0.05 = 0.15 s after the first, and by now about 0.18 s have gone
    // by.
    Advance(0.1);
    // Steps of 0.5 / 4 = 0.125 from 0.75 up, one sound for each car.
    EXPECT_EQ(Pitches("BounceSpawn"), (std::vector<float>{0.75f, 0.875f, 1.0f, 1.125f}));
    // Each piece: to 0.5 in 0.15 s, then to 1 in 0.35 s; all full size within 0.2 + 0.5 s.
    Advance(0.6);
    for (MovableController* car : LevelObjectsSpawner::movables)
        EXPECT_EQ(car->transform().localScale(), Vec3(1));
}

// Ten is the smallest count with the shortest step, so a frame is now longer than a step and the
// frame rate sets the pace.
TEST_F(LevelBuildingTest, TenCarsPopInSixteenMillisecondsApart) {
    Start(testing::Level(10, 6, 10));
    GameController::StartGame();
    // One frame of 1/60 s passes a step of 0.016 s: a new car every frame (each
    // car's tween first moves in the frame after its start).
    Frames(1);
    EXPECT_EQ(Growing(), 1);
    Frames(3);
    EXPECT_EQ(Growing(), 4);
}

// The routine must end within the call that starts it, with no frame in between, when it has
// nothing to place.
TEST_F(LevelBuildingTest, ALevelWithoutObstaclesPopsNoneAndPlaysNoSound) {
    Start(testing::Level(4, 6, 1));
    audio().Clear();
    RoutineHandle obstacles =
        LevelController::instance->StartRoutine(LevelObjectsSpawner::SpawnBounceObstacles());
    EXPECT_FALSE(LevelController::instance->IsRunning(obstacles));
    EXPECT_TRUE(audio().requests().empty());
}

// Play has not begun, so there are no cars to shrink, yet the routine still waits. The two checks
// at 0.49 s and 0.51 s bracket the end of that wait, which anything running after it has to allow
// for.
TEST_F(LevelBuildingTest, HidingTheCarsOfAnEmptyBoardTakesHalfASecond) {
    Start(testing::Level(4, 6, 1));
    RoutineHandle hide = LevelController::instance->StartRoutine(LevelObjectsSpawner::HideBounceCars());
    Advance(0.49);
    EXPECT_TRUE(LevelController::instance->IsRunning(hide));
    Advance(0.02);
    EXPECT_FALSE(LevelController::instance->IsRunning(hide));
}

// Hiding goes in stages: a piece shrinks and is switched off, and the list is emptied later for
// all of them together. In between, the list still holds inactive obstacles.
TEST_F(LevelBuildingTest, ObstaclesShrinkAwayAndGoBackToTheirPools) {
    Start(testing::Level(4, 6, 1, 3));
    GameController::StartGame();
    Advance(1.1);
    ASSERT_EQ(LevelObjectsSpawner::obstacles.size(), 3u);
    // Kept because the list is empty by the end. The object outlives that, since it goes back to
    // its pool and is not destroyed.
    ObstacleController* first = LevelObjectsSpawner::obstacles[0];
    audio().Clear();
    LevelController::HideAllObstacles();
    // The first piece starts at once, so its sound is there before any frame has run.
    EXPECT_EQ(Pitches("BounceHide").size(), 1u);
    // Steps of 0.04 s; each shrinks in 0.35 + 0.15 s; the list empties after 3 x 0.04 + 0.3 s more.
    Advance(0.55);
    EXPECT_FALSE(first->gameObject().activeSelf());
    // It shrank before it was switched off, so full scale here means the size was put back.
    // Otherwise the pool could hand out an obstacle too small to see.
    EXPECT_EQ(first->transform().localScale(), Vec3(1));
    Advance(0.45);
    EXPECT_TRUE(LevelObjectsSpawner::obstacles.empty());
    // Asks the pool itself, as an empty list alone would not show that the pieces were returned.
    EXPECT_EQ(LevelPoolHandler::GetObstaclePool(*first->Data().Obstacle()).activeCount(), 0);
}

// A car drove onto a cone's cell while the obstacles were away: that cone stays
// away, with nothing to touch, until the car has left its cell; the others come
// back at once.
TEST_F(LevelBuildingTest, AnObstacleComingBackWaitsForTheCarOnItsCellToLeave) {
    // Column 0 holds both the car and one of the cones, at opposite ends, so moving the car down
    // its own column puts it on that cone.
    Start(testing::Level(4, 6, 1, 3));  // the car on rows 0-1 of column 0, cones on row 5
    GameController::StartGame();
    Advance(1.1);
    MovableController& car = LevelObjectsSpawner::GetCar(0);
    // Remembered so that the car can be sent back later to free the cell.
    const Vec3 home = car.Position();
    LevelController::HideAllObstacles();
    // The hiding has to be over first, including the emptying of the list, before the obstacles
    // are called back.
    Advance(1.0);
    car.SetPosition(Vec3(home.x, 0, 1.0f));  // rows 4-5
    LevelController::AgainShowAllObstacles();
    Advance(1.0);

    // An obstacle is back when it has its full size and its collider is on. Size alone would miss
    // one that is visible but can be driven through.
    auto blocks = [](ObstacleController* o) {
        return o->transform().localScale() == Vec3(1) &&
               o->gameObject().GetComponent<BoxCollider>()->enabled();
    };
    // The waiting cone is in the list as well, so the count is already 3 while one of them is
    // still away.
    ASSERT_EQ(LevelObjectsSpawner::obstacles.size(), 3u);
    for (ObstacleController* o : LevelObjectsSpawner::obstacles)
        EXPECT_EQ(blocks(o), o->Data().position.x != 0) << "the cone of column " << o->Data().position.x;

    car.SetPosition(home);
    // Leaves time for the cone to notice the free cell and to grow, which takes 0.15 + 0.35 = 0.5
    // s for a piece.
    Advance(0.7);
    for (ObstacleController* o : LevelObjectsSpawner::obstacles)
        EXPECT_TRUE(blocks(o)) << "the cone of column " << o->Data().position.x;
}

// Cars are removed on saving and built anew on restoring, so what must survive is the order, the
// link to the level's placement data and the position at the time of saving.
TEST_F(LevelBuildingTest, SavedCarsComeBackInTheirOrderWhereTheyStood) {
    Start(testing::Level(5, 6, 3));
    GameController::StartGame();
    Advance(1.1);
    // Addresses of the placements, not copies: the restored cars have to refer to the very same
    // entries of the level.
    std::vector<const MovableObjectData*> placements;
    for (MovableController* car : LevelObjectsSpawner::movables)
        placements.push_back(&car->Data());
    // Moves one car away from its placement, so that a restore that used the level's starting
    // position would be caught.
    LevelObjectsSpawner::GetCar(1).SetPosition(Vec3(1.5f, 0, 3.25f));

    // Saving also clears the board: the list is empty and the runtime finds no car object any
    // more.
    LevelObjectsSpawner::SaveCars();
    EXPECT_TRUE(LevelObjectsSpawner::IsMovablesEmpty());
    EXPECT_TRUE(runtime->FindObjectsOfType<MovableController>().empty());

    LevelObjectsSpawner::RestoreCarsFromSave();
    ASSERT_EQ(LevelObjectsSpawner::MovablesCount(), 3);
    // Compared index by index, because GetCar addresses cars by their place in the list.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(&LevelObjectsSpawner::GetCar(i).Data(), placements[static_cast<size_t>(i)]);
    EXPECT_EQ(LevelObjectsSpawner::GetCar(1).Position(), Vec3(1.5f, 0, 3.25f));
}

// Each placing takes one from the extra removals. Starting from none gives -1 and also clears the
// hurdle count; starting from 3 gives 2 and leaves that count at 1.
TEST_F(LevelBuildingTest, PlacingObstaclesSpendsAHurdleRemoval) {
    Start(testing::Level(4, 6, 1));
    prefs().SetInt(StoredKeys::kHurdlesCount, 1);
    LevelObjectsSpawner::SpawnObstacles(true);  // "Extra_RemoveHurdles" absent counts as 0
    EXPECT_EQ(prefs().GetInt(StoredKeys::kExtraRemoveHurdles), -1);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kHurdlesCount), 0);

    // Both keys are set again, since the first call left them at -1 and 0.
    prefs().SetInt(StoredKeys::kExtraRemoveHurdles, 3);
    prefs().SetInt(StoredKeys::kHurdlesCount, 1);
    LevelObjectsSpawner::SpawnObstacles(true);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kExtraRemoveHurdles), 2);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kHurdlesCount), 1);
}

// Obstacle kinds get a pool each, while movable kinds are grouped by their size in cells. Car and
// sedan are both 1 x 2 and the van is 1 x 3, so three movable kinds make two pools.
TEST_F(LevelBuildingTest, OnePoolPerKindNamedByIndexOrFootprint) {
    // Two car kinds of one footprint share the first one's pool.
    const std::string json =
        R"({"obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}},
                                              {"id": "barrier", "shopIndex": 1, "fieldElement": {"size": [1, 2]}}],
        "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}},
                           {"id": "sedan", "shopIndex": 2, "fieldElement": {"size": [1, 2]}},
                           {"id": "van", "shopIndex": 1, "fieldElement": {"size": [1, 3]}}],
        "levels": [{"size": [4, 6], "obstacles": [],
                    "movableObjects": [{"element": "sedan", "position": [0, 0], "angle": 0}]}]})";
    Load(json);
    StartGameScene();
    const LevelDatabase& db = assets->levels;
    EXPECT_EQ(LevelPoolHandler::GetObstaclePool(*db.GetObstacle(0)).name(), "Obstacle_0");
    EXPECT_EQ(LevelPoolHandler::GetObstaclePool(*db.GetObstacle(1)).name(), "Obstacle_1");
    Pool& car = LevelPoolHandler::GetMovablePool(*db.GetMovableObject(0));
    EXPECT_EQ(car.name(), "Movable_1x2");
    // Compared by address, so it is one shared pool and not two with the same name. Its counts
    // therefore cover cars and sedans together.
    EXPECT_EQ(&LevelPoolHandler::GetMovablePool(*db.GetMovableObject(1)), &car);
    // The kind listed first decides the template, even though the only level here places a sedan.
    EXPECT_EQ(car.settings().objectTemplate.name, "classic.car");
    EXPECT_EQ(car.settings().initialSize, 5);
    EXPECT_EQ(LevelPoolHandler::GetMovablePool(*db.GetMovableObject(2)).name(), "Movable_1x3");
}

// Load fits the piece templates to the sizes in the level database, so a kind authored with
// another size must end up with a collider to match.
TEST_F(LevelBuildingTest, PiecesTakeTheFootprintOfTheirKind) {
    // The car kind at the skins' first slot is authored 2 x 2 here, the cone 1 x 2.
    const std::string json =
        R"({"obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 2]}}],
        "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [2, 2]}}],
        "levels": [{"size": [4, 6], "obstacles": [{"element": "cone", "position": [3, 0], "angle": 0}],
                    "movableObjects": [{"element": "car", "position": [0, 0], "angle": 0}]}]})";
    Load(json);
    StartGameScene();
    const LevelDatabase& db = assets->levels;
    Pool& cars = LevelPoolHandler::GetMovablePool(*db.GetMovableObject(0));
    EXPECT_EQ(cars.settings().objectTemplate.name, "classic.car");
    // Built straight from the pool's template, so the test measures the template itself and not a
    // piece that play has already changed.
    GameObject* car = runtime->Instantiate(cars.settings().objectTemplate);
    // A 2 x 2 kind needs a square collider; one left at the usual 1 x 2 would fail here. The
    // tolerance of 0.2 allows a collider that does not fill its cells exactly.
    EXPECT_EQ(car->GetComponent<BoxCollider>()->size().x, car->GetComponent<BoxCollider>()->size().z);
    EXPECT_NEAR(car->GetComponent<BoxCollider>()->size().x, 2.0f, 0.2f);
    GameObject* cone =
        runtime->Instantiate(LevelPoolHandler::GetObstaclePool(*db.GetObstacle(0)).settings().objectTemplate);
    EXPECT_NEAR(cone->GetComponent<BoxCollider>()->size().z, 2.0f, 0.2f);
}

// The environment is fetched anew on each call, and there is one to fetch only after the scene has
// started.
class EnvironmentLayoutTest : public testing::GameFixture {
  protected:
    EnvironmentController& Environment() { return *LevelController::Environment; }
};

// All the numbers come from 7 columns and 10 rows. Surroundings lie 5 beyond the grid, as in 10 +
// 5 = 15 and 7 + 5 = 12, and roads 0.25 beyond it, as in 10.25 and 7.25.
TEST_F(EnvironmentLayoutTest, LaysTheLotOutForTheGrid) {
    Load(testing::LevelsJson({testing::Level(7, 10, 1)}));
    StartGameScene();
    EnvironmentController& e = Environment();
    struct Piece {
        Transform* t;
        Vec3 position;
    };
    // The two parking halves are placed at 4.75 and 5.25, 0.25 to either side of the middle of 10
    // rows. The middle piece sits slightly higher and starts at 4.73, just before that gap.
    for (Piece p : {Piece{e.topEnvironment, {0, 0, 15}}, Piece{e.rightEnvironment, {12, 0, 10}},
                    Piece{e.bottomEnvironment, {7, 0, -5}}, Piece{e.topRoad, {-0.25f, 0, 10.25f}},
                    Piece{e.rightRoad, {7.25f, 0, 10.25f}}, Piece{e.bottomRoad, {7.25f, 0, -0.25f}},
                    Piece{e.bottomParking, {7.25f, 0, 4.75f}}, Piece{e.middleParking, {-0.25f, 0.01f, 4.73f}},
                    Piece{e.topParking, {-0.25f, 0, 5.25f}}})
        EXPECT_EQ(p.t->position(), p.position) << p.t->gameObject().name();
    // Borders are centred, at 10 / 2 and 7 / 2, and are 1.5 shorter than their side: 10 - 1.5 =
    // 8.5 and 7 - 1.5 = 5.5.
    EXPECT_EQ(e.leftBorder->localPosition().z, 5.0f);
    EXPECT_EQ(e.leftBorder->localScale(), Vec3(8.5f, 1, 1));
    EXPECT_EQ(e.topBorder->localPosition().x, 3.5f);
    EXPECT_EQ(e.topBorder->localScale(), Vec3(5.5f, 1, 1));
    // The width is 7 columns plus 0.25 on each side.
    EXPECT_EQ(e.bottomParking->localScale(), Vec3(7.5f, 1, 5));
    // The gap of 0.5 between the halves plus 0.04 of overlap.
    EXPECT_NEAR(e.middleParking->localScale().z, 0.54f, 1e-5f);
    // Seven columns: two pattern tiles (integer division by 3).
    EXPECT_EQ(e.parkingPatternMaterial->GetVector("_Tiling"), Vec4(2, 1, 0, 0));
    EXPECT_EQ(e.parkingPatternMaterial->GetFloat("_BlendCoef"), 1.0f);  // behind the start panel
}

TEST(MiddleParking, DepthByRows) {
    struct Case {
        int rows;
        float init, transition;
    };
    for (Case c :
         {Case{6, 0.04f, 0.05f}, Case{9, 0.04f, 0.05f}, Case{10, 0.54f, 0.55f}, Case{16, 6.54f, 6.55f}}) {
        EXPECT_NEAR(EnvironmentController::MiddleParkingDepth(c.rows, 0.04f), c.init, 1e-5f) << c.rows;
        EXPECT_NEAR(EnvironmentController::MiddleParkingDepth(c.rows, 0.05f), c.transition, 1e-5f) << c.rows;
    }
}

// Goes from 6 to 9 rows and from 4 to 7 columns. The tiling changes at once, while the pieces and
// the blend take half a second.
TEST_F(EnvironmentLayoutTest, TheTransitionMovesThePiecesInHalfASecondAndBlendsThePatternOut) {
    Load(testing::LevelsJson({testing::Level(4, 6, 1), testing::Level(7, 9, 1)}));
    StartGameScene();
    Advance(1.1);  // play has begun and the first blend is over
    EnvironmentController& e = Environment();
    // A value that neither end of the blend has, so it is visible whether the call itself touches
    // the blend.
    e.parkingPatternMaterial->SetFloat("_BlendCoef", 0.3f);
    e.NewLevelTransition(*assets->levels.GetLevel(1));
    EXPECT_EQ(e.parkingPatternMaterial->GetVector("_Tiling"), Vec4(2, 1, 0, 0));  // at once
    EXPECT_EQ(e.parkingPatternMaterial->GetFloat("_BlendCoef"), 0.3f);            // its first frame leaves it
    Frames(1);
    // The blend runs from 1 and not from the 0.3 set above: one frame takes off (1 / 60) / 0.5,
    // about 0.033, which leaves about 0.967.
    EXPECT_NEAR(e.parkingPatternMaterial->GetFloat("_BlendCoef"), 1.0f - (1.0f / 60) / 0.5f, 1e-5f);
    Advance(0.25);
    // The road starts at 6 + 0.25 and ends at 9 + 0.25; strictly between the two means it slides
    // and does not jump.
    EXPECT_GT(e.topRoad->position().z, 6.25f);
    EXPECT_LT(e.topRoad->position().z, 9.25f);
    const float midway = e.parkingPatternMaterial->GetFloat("_BlendCoef");
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 1.0f);
    // About 0.57 s in all, past the half second, so from here on the end values must be exact.
    Advance(0.3);
    EXPECT_EQ(e.topRoad->position(), Vec3(-0.25f, 0, 9.25f));
    // Nine rows leave no gap to fill, so only the transition's own overlap of 0.05 remains.
    EXPECT_NEAR(e.middleParking->localScale().z, 0.05f, 1e-6f);
    EXPECT_EQ(e.parkingPatternMaterial->GetFloat("_BlendCoef"), 0.0f);
}

// The finish is chosen by which road object is passed in, so it is the object's identity that
// counts, not its position.
TEST_F(EnvironmentLayoutTest, RoadEndPointsByRoad) {
    Load(testing::LevelsJson({testing::Level(6, 8, 1)}));
    StartGameScene();
    EnvironmentController& e = Environment();
    EXPECT_EQ(e.GetFinishPosition(*e.bottomRoad), e.bottomRoadEndPoint->position());
    EXPECT_EQ(e.GetFinishPosition(*e.rightRoad), e.rightRoadEndPoint->position());
    EXPECT_EQ(e.GetFinishPosition(*e.topRoad), e.topRoadEndPoint->position());
    // This transform is not a road at all, which shows that the left exit is the fallback for
    // whatever matches none of the three.
    EXPECT_EQ(e.GetFinishPosition(*e.topEnvironment), e.leftOutRoadEndPoint->position());  // any other road
    // The scene's end points have to agree with the layout computed from the grid size, here 6 x
    // 8, or cars and scenery would disagree on where a road ends.
    EXPECT_EQ(e.topRoadEndPoint->position(), RoadLayout::TopRoadEndPoint({6, 8}));
    EXPECT_EQ(e.rightRoadEndPoint->position(), RoadLayout::RightRoadEndPoint({6, 8}));
    EXPECT_EQ(e.leftOutRoadEndPoint->position(), RoadLayout::LeftOutRoadEndPoint({6, 8}));
}

}  // namespace
}  // namespace velmora
