// One physics step of a busy board: kinematic boxes (cars) driving back and
// forth between static boxes (obstacles), with contacts beginning and ending
// all the time, and the worst case where every car is pressed into one.

#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"

namespace velmora {
namespace {

// Counts the reports, so that dispatch has somewhere to go.
class Counter : public Component {
  public:
    void OnCollisionEnter(const Collision&) override { ++count; }
    void OnCollisionExit(const Collision&) override { ++count; }
    long count = 0;
};

// Rows of obstacles 4 apart along x and 3 apart along z; a car 1.8 long
// drives along x between each pair of neighbours, `sweep` either way of the
// middle of the gap, and runs into one of them at each end of its sweep.
void RunBoard(benchmark::State& state, float sweep) {
    const int count = static_cast<int>(state.range(0));
    Log::SetConsole(false);
    Runtime runtime;
    PhysicsWorld& world = runtime.Get<PhysicsWorld>();
    std::vector<GameObject*> cars;
    std::vector<Vec3> homes;
    for (int i = 0; i < count; ++i) {
        Vec3 cell(static_cast<float>(i % 10) * 4.0f, 0, static_cast<float>(i / 10) * 3.0f);
        GameObject* rock = runtime.CreateObject("rock");
        rock->SetLayer(9);
        rock->transform().SetPosition(cell);
        rock->AddComponent<BoxCollider>();

        GameObject* car = runtime.CreateObject("car");
        car->SetLayer(8);
        car->AddComponent<BoxCollider>().SetSize(Vec3(1.8f, 0.8f, 0.9f));
        car->AddComponent<Rigidbody>().SetIsKinematic(true);
        car->AddComponent<Counter>();
        cars.push_back(car);
        homes.push_back(cell + Vec3(2, 0, 0));
    }
    auto drive = [&](int step) {
        for (size_t i = 0; i < cars.size(); ++i) {
            float phase = 0.1f * static_cast<float>(step) + 0.7f * static_cast<float>(i);
            cars[i]->transform().SetPosition(homes[i] + Vec3(sweep * std::sin(phase), 0, 0));
        }
    };
    drive(0);
    world.OnPhysicsStep(Time::kFixedStep);

    int step = 1;
    for (auto _ : state) {
        drive(step++);
        world.OnPhysicsStep(Time::kFixedStep);
    }
    long reports = 0;
    for (GameObject* car : cars)
        reports += car->GetComponent<Counter>()->count;
    state.counters["reports/step"] = benchmark::Counter(static_cast<double>(reports) / step);
}

// A car is in contact 41% of the time.
void BM_StepCarsAmongObstacles(benchmark::State& state) {
    RunBoard(state, 0.75f);
}
BENCHMARK(BM_StepCarsAmongObstacles)->Arg(100)->Unit(benchmark::kMicrosecond);

// The worst case: a car is in contact 81% of the time.
void BM_StepCarsMostlyInObstacles(benchmark::State& state) {
    RunBoard(state, 2.0f);
}
BENCHMARK(BM_StepCarsMostlyInObstacles)->Arg(100)->Unit(benchmark::kMicrosecond);

// A level as the game plays it: 20 parked cars and 6 obstacles on a 6 x 8
// lot, one car driving up and down its column through the others.
void BM_StepParkedLotOneCarMoving(benchmark::State& state) {
    Log::SetConsole(false);
    Runtime runtime;
    PhysicsWorld& world = runtime.Get<PhysicsWorld>();
    GameObject* mover = nullptr;
    int made = 0;
    for (int x = 0; x < 6; ++x) {
        for (int z = 0; z < 8; z += 2) {
            GameObject* o = runtime.CreateObject("piece");
            o->transform().SetPosition(Vec3(static_cast<float>(x) + 0.5f, 0, static_cast<float>(z) + 1.0f));
            bool obstacle = (x + z) % 5 == 0;
            o->SetLayer(obstacle ? 9 : 8);
            o->AddComponent<BoxCollider>().SetSize(obstacle ? Vec3(0.9f) : Vec3(0.9f, 0.8f, 1.9f));
            if (!obstacle) {
                o->AddComponent<Rigidbody>().SetIsKinematic(true);
                o->AddComponent<Counter>();
                if (!mover)
                    mover = o;
            }
            ++made;
        }
    }
    world.OnPhysicsStep(Time::kFixedStep);
    int step = 0;
    for (auto _ : state) {
        float z = 4.0f + 3.5f * std::sin(0.05f * static_cast<float>(step++));
        mover->transform().SetPosition(Vec3(0.5f, 0, z));
        world.OnPhysicsStep(Time::kFixedStep);
    }
    state.counters["colliders"] = made;
}
BENCHMARK(BM_StepParkedLotOneCarMoving)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace velmora
