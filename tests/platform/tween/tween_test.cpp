/*
 * Runs tweens inside a real Runtime, frame by frame, and checks when they start, what they write
 * and how they end. A test makes objects, starts tweens through the static Tween functions and
 * steps frames, in which the runtime's TweenManager advances them and calls their setters and
 * completions. Handles are kept to kill or adjust a tween, and to show that a handle has no effect
 * once its tween has ended. Further tests cover ownership: tweens end with a destroyed object,
 * with a scene, or by a kill of their target.
 */
#include "platform/tween/tween.h"

#include <vector>

#include "platform/core/behaviour.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

class TweenTest : public RuntimeFixture {
  protected:
    GameObject& Make(const char* name) { return *runtime->CreateObject(name); }
    TweenManager& tweens() { return runtime->Get<TweenManager>(); }
    // Whole frames up to `seconds` of game time since the runtime began.
    void AdvanceTo(double seconds) {
        // Measures from the runtime's clock rather than from the last call, so rounding to whole
        // frames does not add up over several calls. The 1e-5 absorbs the error of summing frame
        // times. The clock read is the unscaled one, which matches game time only while the time
        // scale is 1.
        while (runtime->time().unscaledTime() + kFrame <= seconds + 1e-5)
            runtime->Frame(kFrame);
    }
};

TEST_F(TweenTest, DelayedMoveWaitsThenLandsExactlyAtItsEnd) {
    Transform& t = Make("car").transform();
    // From 1.3 to -1.1, from + (to - from) x 1 misses the end in float.
    const Vec3 from(1.3f, 0, 0), to(-1.1f, 0.7f, 3.3f);
    t.SetPosition(from);
    int completions = 0;
    TweenHandle h = Tween::Move(t, to, 0.5f).SetDelay(0.25f).OnComplete([&] {
        EXPECT_EQ(t.position(), to);  // the end value is written before the completion
        ++completions;
    });
    // The probes lie just before and after the two moments that matter: the end of the delay at
    // 0.25 s and the end of the move at 0.25 + 0.5 = 0.75 s.
    AdvanceTo(0.24);
    EXPECT_EQ(t.position(), from);
    AdvanceTo(0.27);
    EXPECT_LT(t.position().x, from.x);
    AdvanceTo(0.74);
    EXPECT_GT(t.position().x, to.x);
    EXPECT_TRUE(h.IsActive());
    AdvanceTo(0.76);
    EXPECT_EQ(t.position(), to);
    EXPECT_FALSE(h.IsActive());
    // Another second of frames would expose a completion that fires twice.
    Advance(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayIsOver) {
    Transform& t = Make("piece").transform();
    Tween::LocalMove(t, Vec3(3, 0, 0), 0.5f).SetDelay(0.2f);
    AdvanceTo(0.1);
    t.SetLocalPosition(Vec3(1, 0, 0));  // moved by someone else during the delay
    AdvanceTo(0.45);                    // 0.25 s into the tween
    // Halfway from 1 to 3 is 2. Had the start been read when the tween was created, at 0, the
    // result would be 1.5.
    EXPECT_NEAR(t.localPosition().x, 2.0f, 1e-4f);
}

TEST_F(TweenTest, EaseShapesTheValueInBetween) {
    Transform& t = Make("piece").transform();
    Tween::Scale(t, Vec3(2), 1.0f).SetEase(Ease::QuadIn);
    // Set after the tween was created but before its first step, so the tween still starts from 0.
    t.SetLocalScale(Vec3(0));
    Advance(0.5);
    EXPECT_NEAR(t.localScale().y, 0.5f, 1e-4f);  // 2 x 0.5^2
}

TEST_F(TweenTest, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
    Transform& a = Make("a").transform();
    Transform& b = Make("b").transform();
    Transform& c = Make("c").transform();
    int doneA = 0, doneB = 0, doneC = 0;
    TweenHandle ha = Tween::LocalMove(a, Vec3(10, 0, 0), 1).OnComplete([&] { ++doneA; });
    TweenHandle hb = Tween::LocalMove(b, Vec3(10, 0, 0), 1).OnComplete([&] { ++doneB; });
    // The delay of 5 s outlasts the test, so only the kill can bring this tween to its end.
    TweenHandle hc = Tween::LocalMove(c, Vec3(10, 0, 0), 1).SetDelay(5).OnComplete([&] { ++doneC; });
    Advance(0.5);
    const float halfway = a.localPosition().x;
    Tween::Kill(ha);
    hb.Kill(true);
    hc.Kill(true);  // still in its delay
    EXPECT_FALSE(ha.IsActive());
    EXPECT_EQ(b.localPosition(), Vec3(10, 0, 0));
    EXPECT_EQ(c.localPosition(), Vec3(10, 0, 0));
    Advance(1);
    // The plain kill left the value where it was, and later frames do not move it on.
    EXPECT_EQ(a.localPosition().x, halfway);
    EXPECT_EQ(doneA, 0);
    EXPECT_EQ(doneB, 1);
    EXPECT_EQ(doneC, 1);
    hb.Kill(true);  // a second kill of an ended tween does nothing
    EXPECT_EQ(doneB, 1);
}

TEST_F(TweenTest, StaleHandleDoesNotTouchTheTweenThatReusedItsSlot) {
    GameObject& owner = Make("owner");
    float first = 0, second = 0;
    int secondDone = 0;
    TweenHandle old = Tween::Float(owner, 0, 1, 1, [&](float v) { first = v; });
    Frames(1);
    old.Kill();
    // A frame between the kill and the next tween lets the ended one be cleared away, so that its
    // slot can be taken again.
    Frames(1);
    TweenHandle fresh = Tween::Float(owner, 0, 1, 0.5f, [&](float v) { second = v; });
    fresh.OnComplete([&] { ++secondDone; });
    ASSERT_NE(old, fresh);
    old.Kill(true);
    // The calls still chain on a stale handle but change nothing. Had the delay of 10 s reached
    // the new tween, it could not be finished after 0.51 s below.
    old.SetEase(Ease::BackIn).SetDelay(10).OnComplete([] { FAIL() << "stale handle reached a tween"; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    Advance(0.51);
    EXPECT_EQ(second, 1.0f);
    EXPECT_EQ(secondDone, 1);
    // Only the single frame before the kill wrote to it; a completing kill through the stale
    // handle would have written 1.
    EXPECT_LT(first, 0.1f);
}

TEST_F(TweenTest, HandleOfAnEarlierRuntimeIsHarmless) {
    float v = 0;
    TweenHandle old = Tween::Float(nullptr, 0, 1, 1, [&](float x) { v = x; });
    // Reset first, because a plain assignment would build the new runtime while the old one still
    // exists.
    runtime.reset();
    runtime = std::make_unique<Runtime>();
    float w = 0;
    TweenHandle fresh = Tween::Float(nullptr, 0, 1, 1, [&](float x) { w = x; });
    // Both handles come from the first tween this test starts in their runtime, so position alone
    // could not tell them apart.
    old.Kill();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsActive());
    Advance(1);
    EXPECT_EQ(w, 1.0f);
}

// Holds the count inside the component, so a setter that runs too late would write into the
// destroyed object.
class Counter : public Behaviour {
  public:
    int writes = 0;
};

TEST_F(TweenTest, TweenOfADestroyedObjectDiesSilently) {
    GameObject& car = Make("car");
    Counter& counter = car.AddComponent<Counter>();
    Counter* target = &counter;
    bool completed = false;
    // The three tweens below are owned through a component, a transform and the game object
    // itself; all of them must end with the object.
    Tween::Float(counter, 0, 1, 1, [target](float) { ++target->writes; }).OnComplete([&] {
        completed = true;
    });
    Tween::Move(car.transform(), Vec3(5), 1).OnComplete([&] { completed = true; });
    Tween::DelayedCall(car, 0.5f, [&] { completed = true; });
    Frames(2);
    const int writes = counter.writes;
    EXPECT_GT(writes, 0);
    // Destroy does not free the object at once, which is why the counter may still be read on the
    // next line. After the following frame the test no longer touches it.
    runtime->Destroy(&car);
    EXPECT_EQ(counter.writes, writes);
    Frames(1);  // destroyed in this frame: its tweens already stop
    EXPECT_EQ(tweens().ActiveCount(), 0);
    Advance(2);  // the object is gone now; a step would touch freed memory
    EXPECT_FALSE(completed);
}

TEST_F(TweenTest, TimeScaleZeroHoldsTweensAndDelayedCalls) {
    GameObject& owner = Make("owner");
    float v = 0;
    int calls = 0;
    Tween::Float(owner, 0, 1, 0.5f, [&](float x) { v = x; });
    Tween::DelayedCall(0.3f, [&] { ++calls; });
    Advance(0.25);
    const float held = v;
    // Frames keep running at scale 0, but tweens and delayed calls count scaled time and stand
    // still.
    runtime->time().SetTimeScale(0);
    Advance(2);
    EXPECT_EQ(v, held);
    EXPECT_EQ(calls, 0);
    runtime->time().SetTimeScale(1);
    // 0.25 + 0.06 = 0.31 s of scaled time passes the 0.3 s of the call; the 0.2 s after that take
    // the tween past its 0.5 s. The 2 s on hold count for neither.
    Advance(0.06);
    EXPECT_EQ(calls, 1);
    Advance(0.2);
    EXPECT_EQ(v, 1.0f);
}

struct EulerCase {
    const char* name;
    Vec3 to;
    float atHalf;  // yaw read back halfway
    float atEnd;   // yaw read back at the end, exactly
};

// Angles are interpolated as plain numbers and read back within 0 to 360: halfway to -90 is -45,
// read as 315. Turning the shortest way would leave the 360 case at rest and take the 270 case
// through 315 instead of 135.
TEST_F(TweenTest, EulerTweensTurnComponentByComponentAndEndExactly) {
    const EulerCase cases[] = {
        {"quarter turn back", Vec3(0, -90, 0), 315, 270},
        {"full turn", Vec3(0, 360, 0), 180, 0},
        {"more than half", Vec3(0, 270, 0), 135, 270},
    };
    for (const EulerCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New objects for each case, so that each turn starts from zero rotation.
        Transform& local = Make("local").transform();
        Transform& world = Make("world").transform();
        Tween::LocalRotate(local, c.to, 0.5f);
        Tween::Rotate(world, c.to, 0.5f);
        Advance(0.25);
        EXPECT_NEAR(local.localEulerAngles().y, c.atHalf, 1e-3f);
        EXPECT_NEAR(world.eulerAngles().y, c.atHalf, 1e-3f);
        Advance(0.26);
        EXPECT_EQ(local.localEulerAngles(), Vec3(0, c.atEnd, 0));
        EXPECT_EQ(world.eulerAngles(), Vec3(0, c.atEnd, 0));
    }
}

// Starts one tween from its first Update, to place the start in a different phase of the frame
// than a completion. The vector behind `values` must be set before the tween's first step, since
// the setter writes through it.
class Starter : public Behaviour {
  public:
    std::vector<float>* values = nullptr;
    bool started = false;

  protected:
    void Update() override {
        // Without this guard each later Update would add another tween.
        if (started)
            return;
        started = true;
        Tween::Float(*this, 0, 1, 1, [this](float v) { values->push_back(v); });
    }
};

TEST_F(TweenTest, TweensStartedDuringAFrameAdvanceFromTheNextFrame) {
    // Chained from a completion, inside the tween phase.
    GameObject& owner = Make("owner");
    std::vector<float> chained;
    Tween::Float(owner, 0, 1, 0.1f, [](float) {}).OnComplete([&] {
        Tween::Float(owner, 0, 1, 1, [&](float v) { chained.push_back(v); });
    });
    // The completion fires in the last of these frames. The tween it starts must not be stepped in
    // the same pass.
    Advance(0.1);
    EXPECT_TRUE(chained.empty());
    Frames(1);
    ASSERT_EQ(chained.size(), 1u);
    // From 0 to 1 in 1 s the value equals the elapsed seconds, so one step reads as exactly one
    // frame.
    EXPECT_NEAR(chained[0], kFrame, 1e-6f);

    // Started in Update: its first step covers one frame, not two.
    std::vector<float> fromUpdate;
    Make("starter").AddComponent<Starter>().values = &fromUpdate;
    Frames(1);  // Start, then Update starts the tween
    EXPECT_TRUE(fromUpdate.empty());
    Frames(1);
    ASSERT_EQ(fromUpdate.size(), 1u);
    EXPECT_NEAR(fromUpdate[0], kFrame, 1e-6f);

    // A call of 0 s is a call one frame later.
    int calls = 0;
    Tween::DelayedCall(0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    Frames(1);
    EXPECT_EQ(calls, 1);
}

TEST_F(TweenTest, KillAllEndsOnlyTheTargetsTweens) {
    GameObject& a = Make("a");
    GameObject& b = Make("b");
    int doneA = 0;
    Tween::Scale(a.transform(), Vec3(2), 1).OnComplete([&] { ++doneA; });
    Tween::LocalMove(a.transform(), Vec3(4, 0, 0), 1).OnComplete([&] { ++doneA; });
    TweenHandle hb = Tween::Scale(b.transform(), Vec3(2), 1);
    Advance(0.2);
    // Returns how many tweens it ended, here both the scale and the move, and with `true` each
    // jumps to its end value and completes.
    EXPECT_EQ(Tween::KillAll(a.transform(), true), 2);
    EXPECT_EQ(doneA, 2);
    EXPECT_EQ(a.transform().localScale(), Vec3(2));
    EXPECT_EQ(a.transform().localPosition(), Vec3(4, 0, 0));
    EXPECT_TRUE(hb.IsActive());
    EXPECT_EQ(Tween::KillAll(a), 0);
    // The tween was started on the transform, yet a kill by the game object finds it.
    EXPECT_EQ(Tween::KillAll(b), 1);
    Advance(1);
    // Killed without completing, so the scale stays short of its target.
    EXPECT_LT(b.transform().localScale().x, 2.0f);
}

TEST_F(TweenTest, GenericValuesTweenThroughTheirSetters) {
    GameObject& owner = Make("image");
    Color color{1, 1, 1, 1};
    Vec2 anchored(0, 470);
    Tween::To<Color>(owner, Color{0, 0, 0, 1}, Color{0, 0, 0, 0}, 0.5f, [&](const Color& c) { color = c; });
    // This overload takes a getter in place of a start value and reads the start through it.
    Tween::To<Vec2>(
        owner, [&] { return anchored; }, [&](const Vec2& v) { anchored = v; }, Vec2(200, 470), 0.5f)
        .SetEase(Ease::QuadOut);
    Advance(0.25);
    EXPECT_NEAR(color.a, 0.5f, 1e-4f);
    // The colour began as white, so a red of 0 shows that the tween wrote its own start value.
    EXPECT_EQ(color.r, 0.0f);
    // QuadOut at 0.5 is 0.75, and 0.75 x 200 = 150.
    EXPECT_NEAR(anchored.x, 150.0f, 1e-2f);
    Advance(0.26);
    EXPECT_EQ(color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(anchored, Vec2(200, 470));
}

TEST_F(TweenTest, ATweenMayKillItselfOrOthersFromItsCallbacks) {
    GameObject& owner = Make("owner");
    int steps = 0, otherSteps = 0;
    float value = 0;
    bool selfDone = false;
    // Declared ahead of the tweens because the callback captures them by reference and `self` is
    // assigned only when the call returns. That works since no step runs during the call itself.
    TweenHandle self, other;
    other = Tween::Float(owner, 0, 1, 1, [&](float) { ++otherSteps; });
    self = Tween::Float(owner, 0, 1, 1, [&](float v) {
               // The kill requested in step 3 is carried out after the callback returns and calls
               // the setter once more with the end value. That makes `steps` 4, so this branch is
               // not entered again.
               if (++steps == 3) {
                   self.Kill(true);  // finish myself from my own step...
                   other.Kill();
               }
               value = v;  // ...which happens once this step has returned
           }).OnComplete([&] { selfDone = true; });
    Advance(1);
    EXPECT_EQ(steps, 4);  // three steps, then the final one
    EXPECT_EQ(value, 1.0f);
    EXPECT_TRUE(selfDone);
    EXPECT_EQ(otherSteps, 3);  // it runs before `self` in each frame
    EXPECT_EQ(tweens().ActiveCount(), 0);
}

TEST_F(TweenTest, SceneLoadDropsUnownedCallsAndKeepsThoseOfSurvivors) {
    runtime->RegisterScene("Game", [](Runtime&) {});
    GameObject& keeper = Make("ads");
    keeper.DontDestroyOnLoad();
    GameObject& local = Make("panel");
    int unowned = 0, kept = 0, scene = 0;
    Tween::DelayedCall(0.5f, [&] { ++unowned; });
    Tween::DelayedCall(keeper, 0.5f, [&] { ++kept; });
    Tween::DelayedCall(local, 0.5f, [&] { ++scene; });
    // The scene changes before any frame has run, so all three calls are still pending. Only the
    // one whose owner outlives the load may fire in the second that follows.
    runtime->LoadSceneNow("Game");
    Advance(1);
    EXPECT_EQ(unowned, 0);
    EXPECT_EQ(scene, 0);
    EXPECT_EQ(kept, 1);
}

}  // namespace
}  // namespace velmora
