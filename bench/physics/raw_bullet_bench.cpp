// The yardstick for BM_StepCarsAmongObstacles: Bullet alone doing the same
// collision detection on the same scene (100 kinematic boxes driving among 100
// static ones, one filter group each, pairs admitted only with a kinematic
// side), then reading every manifold for points deeper than 1e-3, as the
// physics world does before it reports.

#include <benchmark/benchmark.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr int kCarsGroup = 1 << 8;
constexpr int kObstaclesGroup = 1 << 9;

// `prediction` is the broad phase's velocity prediction: 0 is Bullet's own
// setting, 0.5 the physics world's.
void RunRawBoard(benchmark::State& state, float sweep, float prediction = 0) {
    const int count = static_cast<int>(state.range(0));
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    world.setForceUpdateAllAabbs(false);
    broadphase.setVelocityPrediction(prediction);

    btBoxShape rockShape(btVector3(0.5f, 0.5f, 0.5f));
    btBoxShape carShape(btVector3(0.9f, 0.4f, 0.45f));
    std::vector<std::unique_ptr<btCollisionObject>> rocks, cars;
    std::vector<btVector3> homes;
    for (int i = 0; i < count; ++i) {
        const btVector3 cell(static_cast<float>(i % 10) * 4.0f, 0, static_cast<float>(i / 10) * 3.0f);
        auto rock = std::make_unique<btCollisionObject>();
        rock->setCollisionShape(&rockShape);
        rock->setWorldTransform(btTransform(btQuaternion::getIdentity(), cell));
        rock->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT);
        world.addCollisionObject(rock.get(), kObstaclesGroup, kCarsGroup);
        rocks.push_back(std::move(rock));

        auto car = std::make_unique<btCollisionObject>();
        car->setCollisionShape(&carShape);
        car->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        car->setActivationState(DISABLE_DEACTIVATION);
        world.addCollisionObject(car.get(), kCarsGroup, kCarsGroup | kObstaclesGroup);
        cars.push_back(std::move(car));
        homes.push_back(cell + btVector3(2, 0, 0));
    }
    auto drive = [&](int step) {
        for (size_t i = 0; i < cars.size(); ++i) {
            const float phase = 0.1f * static_cast<float>(step) + 0.7f * static_cast<float>(i);
            cars[i]->setWorldTransform(btTransform(btQuaternion::getIdentity(),
                                                   homes[i] + btVector3(sweep * std::sin(phase), 0, 0)));
            world.updateSingleAabb(cars[i].get());
        }
    };
    drive(0);
    world.performDiscreteCollisionDetection();
    int step = 1;
    long deep = 0;
    for (auto _ : state) {
        drive(step++);
        world.performDiscreteCollisionDetection();
        for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
            const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
            for (int p = 0; p < manifold->getNumContacts(); ++p)
                if (manifold->getContactPoint(p).getDistance() < -1e-3f) {
                    ++deep;
                    break;
                }
        }
    }
    state.counters["deep pairs/step"] = benchmark::Counter(static_cast<double>(deep) / step);
    for (auto& o : cars)
        world.removeCollisionObject(o.get());
    for (auto& o : rocks)
        world.removeCollisionObject(o.get());
}

void BM_RawBulletCarsAmongObstacles(benchmark::State& state) {
    RunRawBoard(state, 0.75f);
}
BENCHMARK(BM_RawBulletCarsAmongObstacles)->Arg(100)->Unit(benchmark::kMicrosecond);

// The same with the broad phase set as the physics world sets it.
void BM_RawBulletPredictedCarsAmongObstacles(benchmark::State& state) {
    RunRawBoard(state, 0.75f, 0.5f);
}
BENCHMARK(BM_RawBulletPredictedCarsAmongObstacles)->Arg(100)->Unit(benchmark::kMicrosecond);

void BM_RawBulletCarsMostlyInObstacles(benchmark::State& state) {
    RunRawBoard(state, 2.0f);
}
BENCHMARK(BM_RawBulletCarsMostlyInObstacles)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
