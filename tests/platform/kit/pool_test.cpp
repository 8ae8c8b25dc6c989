/*
 * Checks pools that build objects from a template, hand them out and take them back for reuse.
 * Pools are created and looked up by name through the runtime's manager; Spawn activates a free
 * object with the template's transform restored, and Return deactivates it and puts it under the
 * pool's container. An object counts as free when it is inactive, however it became so. Destroying
 * objects takes effect over a frame, so tests run one before they count.
 */
#include "platform/kit/pool.h"

#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/kit/pool_manager.h"
#include "platform/store/test_support.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::LogRecorder;

// Counts lifecycle calls, which tells reuse from rebuilding: a reused object is enabled again but
// awakened just once in its life.
class Counter : public Behaviour {
  public:
    int awakes = 0, enables = 0, disables = 0;

  protected:
    void Awake() override { ++awakes; }
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
};

// Neither value is a transform's default, so a reset to zero position and unit scale would be
// noticed.
const Vec3 kTemplatePosition{1, 2, 3};
const Vec3 kTemplateScale{2, 2, 2};

// The function fills in the root object it is given; the pool runs it for each object it builds,
// so every car gets a Counter of its own.
Template CarTemplate() {
    return Template{"car", [](GameObject& root) {
                        root.transform().SetLocalPosition(kTemplatePosition);
                        root.transform().SetLocalEulerAngles({0, 30, 0});
                        root.transform().SetLocalScale(kTemplateScale);
                        root.AddComponent<Counter>();
                    }};
}

class PoolTest : public velmora::testing::RuntimeFixture {
  protected:
    PoolManager& pools() { return runtime->Get<PoolManager>(); }
    // This initializer runs after the base class is constructed, and needs the runtime to exist by
    // then.
    GameObject* container = runtime->CreateObject("container");
    LogRecorder log;
};

TEST_F(PoolTest, BuildsItsInitialObjectsInactiveAndUnawakened) {
    // The settings are, in order, the name, the template, how many objects to build at once, the
    // parent for idle objects, and whether the pool may grow.
    Pool& pool = pools().CreatePool({"Movable_1x2", CarTemplate(), 3, &container->transform(), true});
    EXPECT_EQ(pool.size(), 3);
    EXPECT_EQ(pool.activeCount(), 0);
    EXPECT_EQ(container->transform().childCount(), 3);
    for (Transform* child : container->transform().children()) {
        EXPECT_FALSE(child->gameObject().activeSelf());
        // Awake waits for the first activation, so building a pool in advance does not start its
        // objects' behaviour.
        EXPECT_EQ(child->gameObject().GetComponent<Counter>()->awakes, 0);
    }
    EXPECT_EQ(&PoolManager::Instance(), &pools());
    EXPECT_EQ(pools().GetPool("Movable_1x2"), &pool);
    EXPECT_EQ(pools().GetPool("Movable_2x2"), nullptr);
}

TEST_F(PoolTest, AReusedObjectIsFullyReset) {
    Pool& pool = pools().CreatePool({"cars", CarTemplate(), 1, &container->transform(), true});
    GameObject* car = pool.Spawn();
    ASSERT_NE(car, nullptr);
    EXPECT_TRUE(car->activeSelf());
    Counter* counter = car->GetComponent<Counter>();
    EXPECT_EQ(counter->awakes, 1);

    // The game moves it about and parents it elsewhere, then hands it back.
    GameObject* elsewhere = runtime->CreateObject("road");
    car->transform().SetParent(&elsewhere->transform());
    car->transform().SetLocalPosition({9, 9, 9});
    car->transform().SetLocalEulerAngles({0, 90, 0});
    // Position, rotation, scale and parent are all disturbed, so each has to be restored for the
    // checks below to pass.
    car->transform().SetLocalScale({0, 0, 0});
    pool.Return(car);
    EXPECT_FALSE(car->activeSelf());
    EXPECT_EQ(car->transform().parent(), &container->transform());

    // The pool holds a single object, so getting the same pointer back proves reuse rather than
    // growth.
    EXPECT_EQ(pool.Spawn(), car);
    EXPECT_EQ(pool.size(), 1);
    EXPECT_EQ(car->transform().parent(), &container->transform());
    EXPECT_EQ(car->transform().localPosition(), kTemplatePosition);
    EXPECT_NEAR(car->transform().localEulerAngles().y, 30.0f, 1e-4f);
    EXPECT_EQ(car->transform().localScale(), kTemplateScale);
    EXPECT_EQ(counter->awakes, 1);
    // One for each of the two spawns, with the return between them giving the one disable.
    EXPECT_EQ(counter->enables, 2);
    EXPECT_EQ(counter->disables, 1);
}

TEST_F(PoolTest, AnObjectDeactivatedByTheGameIsFreeAgain) {
    Pool& pool = pools().CreatePool({"cars", CarTemplate(), 1, nullptr, true});
    GameObject* car = pool.Spawn();
    // Nothing is handed back through Return; being inactive is enough for the next Spawn to take
    // the object.
    car->SetActive(false);
    EXPECT_EQ(pool.Spawn(), car);
    EXPECT_EQ(car->transform().localScale(), kTemplateScale);
}

TEST_F(PoolTest, GrowsWhenEmptyUnlessToldNotTo) {
    Pool& growing = pools().CreatePool({"grows", CarTemplate(), 1, nullptr, true});
    GameObject* a = growing.Spawn();
    // The first object is still in use, so the pool has to build a second one.
    GameObject* b = growing.Spawn();
    EXPECT_NE(a, b);
    EXPECT_EQ(growing.size(), 2);
    EXPECT_EQ(growing.activeCount(), 2);

    // With growth switched off, a caller must be ready for null: the second Spawn gives none and
    // logs a warning with the pool's name.
    Pool& fixed = pools().CreatePool({"fixed", CarTemplate(), 1, nullptr, false});
    EXPECT_NE(fixed.Spawn(), nullptr);
    EXPECT_EQ(fixed.Spawn(), nullptr);
    EXPECT_EQ(fixed.size(), 1);
    EXPECT_NE(log.Find(LogLevel::Warning, {"fixed"}), "");
}

TEST_F(PoolTest, APoolWithoutATemplateBuildsAndSpawnsNothing) {
    // Five objects are asked for and none can be built. The pool itself still exists, so callers
    // get a usable reference and a null from Spawn.
    Pool& pool = pools().CreatePool({"Obstacle_3", Template{}, 5, nullptr, true});
    EXPECT_EQ(pool.size(), 0);
    EXPECT_EQ(pool.Spawn(), nullptr);
    EXPECT_NE(log.Find(LogLevel::Error, {"Obstacle_3", "no template"}), "");
}

TEST_F(PoolTest, ReturnAllTakesEveryObjectBack) {
    // Starting from zero, both objects come from growth.
    Pool& pool = pools().CreatePool({"cars", CarTemplate(), 0, &container->transform(), true});
    GameObject* a = pool.Spawn();
    GameObject* b = pool.Spawn();
    // Out of the container, b cannot be found among its children; the pool has to know its own
    // objects to bring it back.
    b->transform().SetParent(nullptr);
    pool.ReturnAll();
    EXPECT_EQ(pool.activeCount(), 0);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(b->transform().parent(), &container->transform());
}

TEST_F(PoolTest, ASecondPoolOfATakenNameIsTheFirstAndAnError) {
    Pool& first = pools().CreatePool({"Movable_1x2", CarTemplate(), 2, nullptr, true});
    // A different template and a different count, so the checks would show it if the second
    // request changed the first pool.
    Template van{"van", [](GameObject&) {}};
    Pool& second = pools().CreatePool({"Movable_1x2", van, 7, nullptr, true});
    EXPECT_EQ(&second, &first);
    EXPECT_EQ(first.size(), 2);
    EXPECT_EQ(first.settings().objectTemplate.name, "car");
    EXPECT_EQ(pools().poolCount(), 1);
    EXPECT_NE(log.Find(LogLevel::Error, {"Movable_1x2", "already exists"}), "");
}

TEST_F(PoolTest, DestroyingAPoolDestroysItsObjects) {
    Pool& pool = pools().CreatePool({"cars", CarTemplate(), 2, nullptr, true});
    // Leaves one object active and one idle, so the count below shows that both kinds are
    // destroyed.
    pool.Spawn();
    const size_t before = runtime->ObjectCount();
    pools().DestroyPool(pool.name());  // the pool's own name, gone with it
    EXPECT_EQ(pools().GetPool("cars"), nullptr);
    // The name is free at once, but the two objects leave the runtime's count over the next frame.
    Frames(1);
    EXPECT_EQ(runtime->ObjectCount(), before - 2);
}

TEST_F(PoolTest, AnObjectDestroyedElsewhereLeavesThePool) {
    Pool& pool = pools().CreatePool({"cars", CarTemplate(), 1, nullptr, true});
    GameObject* car = pool.Spawn();
    runtime->Destroy(car);
    Frames(1);
    // The pool drops the destroyed object by itself, without a Return; the Spawn below then builds
    // a new one rather than handing out a dead pointer.
    EXPECT_EQ(pool.size(), 0);
    EXPECT_FALSE(pool.Owns(car));
    EXPECT_NE(pool.Spawn(), nullptr);
    EXPECT_EQ(pool.size(), 1);
}

TEST_F(PoolTest, PoolsGoWithTheScene) {
    // The builder runs on every load of the scene, so the second load asks for a pool of the same
    // name again.
    runtime->RegisterScene("Game", [](Runtime& r) {
        r.Get<PoolManager>().CreatePool({"coins", CarTemplate(), 2, nullptr, true});
    });
    runtime->LoadSceneNow("Game");
    EXPECT_NE(pools().GetPool("coins"), nullptr);
    runtime->LoadSceneNow("Game");
    ASSERT_NE(pools().GetPool("coins"), nullptr);
    EXPECT_EQ(pools().poolCount(), 1);
    EXPECT_EQ(pools().GetPool("coins")->size(), 2) << "the new scene's pool, not the old one";
    // Had the first pool outlived its scene, the second CreatePool would have logged the "already
    // exists" error.
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

using PoolDeathTest = PoolTest;

TEST_F(PoolDeathTest, ReturningAnObjectThePoolDoesNotOwnIsAContractViolation) {
    Pool& cars = pools().CreatePool({"cars", CarTemplate(), 1, nullptr, true});
    Pool& vans = pools().CreatePool({"vans", CarTemplate(), 1, nullptr, true});
    GameObject* van = vans.Spawn();
    GameObject* loose = runtime->CreateObject("loose");
    // A death test runs its statement in a child process, so the pools here survive for the next
    // check. The three cases are an object of another pool, one that was never pooled, and null.
    EXPECT_DEATH(cars.Return(van), "pool \"cars\" was asked to return an object it does not own");
    EXPECT_DEATH(cars.Return(loose), "does not own");
    EXPECT_DEATH(cars.Return(nullptr), "does not own");
}

}  // namespace
}  // namespace velmora
