/*
 * Pins down when the runtime calls a component's hooks, and in what order, as objects are created,
 * switched on and off, searched for and destroyed. Most order tests use components and a service
 * that append a line to one shared log, which is compared whole after running a chosen number of
 * frames. The frame length matters: 0.02 seconds fits one fixed step, while 0 runs a frame with no
 * step at all. Other tests count updates or read the runtime's walk sizes, and the last ones check
 * component lookups and the rule of a single runtime.
 */
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

// Global because components, the service and posted lambdas all write to it. The LifecycleTest
// constructor clears it, so no test sees lines from another.
std::vector<std::string> gLog;

// Logs every hook under its id. Awake also logs `value`, which shows whether the field was set
// before or after Awake ran.
class Recorder : public Behaviour {
  public:
    explicit Recorder(std::string id) : id_(std::move(id)) {}
    int value = 0;  // set by the template before Awake

  protected:
    void Awake() override { gLog.push_back(id_ + ".Awake(" + std::to_string(value) + ")"); }
    void OnEnable() override { gLog.push_back(id_ + ".OnEnable"); }
    void Start() override { gLog.push_back(id_ + ".Start"); }
    void FixedUpdate() override { gLog.push_back(id_ + ".FixedUpdate"); }
    void Update() override { gLog.push_back(id_ + ".Update"); }
    void LateUpdate() override { gLog.push_back(id_ + ".LateUpdate"); }
    void OnDisable() override { gLog.push_back(id_ + ".OnDisable"); }
    void OnDestroy() override { gLog.push_back(id_ + ".OnDestroy"); }

  private:
    std::string id_;
};

// Marks the phases that belong to services, so they can be placed among the component hooks. It
// takes part once a test has asked the runtime for it.
class PhaseService : public Service {
  public:
    explicit PhaseService(Runtime&) {}
    void OnPointerPhase() override { gLog.push_back("pointer"); }
    void OnPhysicsStep(float) override { gLog.push_back("physics"); }
    void OnTweenPhase(float) override { gLog.push_back("tweens"); }
    void OnDrawPhase() override { gLog.push_back("draw"); }
};

class OrderProbe : public Behaviour {
  public:
    // Sets up one of each kind of deferred work, all due in the next frame. It is called from
    // outside a frame, so that none of it can run before the log is cleared.
    void Arm() {
        StartRoutine(StepWaiter());
        StartRoutine(FrameWaiter());
        // 0.01 seconds is shorter than the 0.02 second frame that follows, so the call falls due
        // in that frame.
        Invoke("named", 0.01f, [] { gLog.push_back("named call"); });
        runtime().mainThread().Post([] { gLog.push_back("main-thread work"); });
    }

  protected:
    void FixedUpdate() override { gLog.push_back("FixedUpdate"); }
    void Update() override { gLog.push_back("Update"); }
    void LateUpdate() override { gLog.push_back("LateUpdate"); }

  private:
    Runtime& runtime() { return gameObject().runtime(); }
    // Resumes after the FixedUpdate calls of the next step and before physics; a frame without a
    // step would leave it waiting.
    Routine StepWaiter() {
        co_await NextStep();
        gLog.push_back("step routine");
    }
    // Resumes once per frame after the Update calls, whether or not the frame had a fixed step.
    Routine FrameWaiter() {
        co_await NextFrame();
        gLog.push_back("frame routine");
    }
};

class LifecycleTest : public RuntimeFixture {
  protected:
    LifecycleTest() { gLog.clear(); }
};

TEST_F(LifecycleTest, TemplateFieldsAreSetBeforeAwakeAndStartPrecedesFirstUpdate) {
    // The builder sets the field before the object wakes, so Awake logs 7 and not the default 0.
    Template t{"thing", [](GameObject& root) { root.AddComponent<Recorder>("a").value = 7; }};
    GameObject* o = runtime->Instantiate(t);
    // Awake and OnEnable run inside Instantiate, before any frame; Start waits for the first one.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Awake(7)", "a.OnEnable"}));
    gLog.clear();
    Frames(1, 0.02f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"}));
    gLog.clear();
    // Only marks the object. It still gets Update and LateUpdate in the next frame, and OnDisable
    // and OnDestroy follow at that frame's end.
    runtime->Destroy(o);
    EXPECT_TRUE(gLog.empty()) << "destroy waits for the end of the frame";
    // A zero frame has no fixed step, which is why no FixedUpdate is expected.
    Frames(1, 0.0f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnFirstActivationAndDisableEnableFollowActivity) {
    GameObject* parent = runtime->CreateObject("parent");
    GameObject* child = runtime->CreateObject("child", &parent->transform());
    parent->SetActive(false);
    // Added under an inactive parent, so even Awake is held back until the parent is switched on.
    child->AddComponent<Recorder>("c");
    Frames(2);
    EXPECT_TRUE(gLog.empty());
    parent->SetActive(true);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.Awake(0)", "c.OnEnable"}));
    gLog.clear();
    child->SetActive(false);
    // Already inactive, so this changes nothing; nor does switching off the parent next. Together
    // the three calls give one OnDisable.
    child->SetActive(false);
    parent->SetActive(false);
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.OnDisable"}));
    gLog.clear();
    parent->SetActive(true);
    EXPECT_TRUE(gLog.empty()) << "the child itself is still inactive";
    child->SetActive(true);
    // Awake is not repeated: it runs once in a component's life, while OnEnable follows each
    // return to activity.
    EXPECT_EQ(gLog, (std::vector<std::string>{"c.OnEnable"}));
}

TEST_F(LifecycleTest, FramePhasesRunInTheWrittenOrder) {
    // Asking for the service creates it; without this line its four phases would be missing from
    // the log.
    runtime->Get<PhaseService>();
    auto& probe = runtime->CreateObject("probe")->AddComponent<OrderProbe>();
    Frames(1, 0.0f);  // Start runs; no step fits in a zero frame
    probe.Arm();
    gLog.clear();
    Frames(1, 0.02f);
    // One 0.02 second frame holds exactly one step, so each phase appears once. The step routine
    // comes between FixedUpdate and physics, and main-thread work runs after the tweens but before
    // LateUpdate.
    EXPECT_EQ(gLog, (std::vector<std::string>{"pointer", "FixedUpdate", "step routine", "physics", "Update",
                                              "frame routine", "named call", "tweens", "main-thread work",
                                              "LateUpdate", "draw"}));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateIsFirstUpdatedNextFrame) {
    // Creates its object once; without the flag the second frame would add another and its lines
    // would mix into the log.
    struct Spawner : Behaviour {
        bool done = false;
        void Update() override {
            if (done)
                return;
            done = true;
            gameObject().runtime().CreateObject("late")->AddComponent<Recorder>("late");
        }
    };
    runtime->CreateObject("spawner")->AddComponent<Spawner>();
    Frames(1, 0.0f);
    // The new object wakes at once, in the middle of the walk, but has no Start or Update in the
    // frame that made it.
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.Awake(0)", "late.OnEnable"}));
    gLog.clear();
    Frames(1, 0.0f);
    EXPECT_EQ(gLog, (std::vector<std::string>{"late.Start", "late.Update", "late.LateUpdate"}));
}

// Updates only; the other hooks stay the base versions.
class Counter : public Behaviour {
  public:
    int updates = 0;
    // Acts on another component during the walk, so a test can change the list while the runtime
    // is going through it.
    Counter* disableOnUpdate = nullptr;
    GameObject* activateOnUpdate = nullptr;

  protected:
    void Update() override {
        ++updates;
        if (disableOnUpdate)
            disableOnUpdate->SetEnabled(false);
        if (activateOnUpdate)
            activateOnUpdate->SetActive(true);
    }
};

TEST_F(LifecycleTest, WalksHoldOnlyActiveEnabledComponentsThatOverrideTheHook) {
    // A pool of 100 objects made and put away before their first frame.
    std::vector<Counter*> pool;
    for (int i = 0; i < 100; ++i) {
        GameObject* o = runtime->CreateObject("pooled");
        pool.push_back(&o->AddComponent<Counter>());
        // The component woke when it was added and is waiting for Start; putting the object away
        // must take it out of that wait.
        o->SetActive(false);
    }
    Frames(2);
    EXPECT_EQ(runtime->walkSizes().update, 0u);
    EXPECT_EQ(runtime->walkSizes().pendingStart, 0u) << "not re-queued while inactive";

    pool[7]->gameObject().SetActive(true);
    Frames(2);
    // The update count matches the two frames since activation, so the first of them already
    // included an Update along with the pending Start.
    EXPECT_EQ(pool[7]->updates, 2);
    EXPECT_EQ(runtime->walkSizes().update, 1u);
    EXPECT_EQ(runtime->walkSizes().fixedUpdate, 0u) << "the base FixedUpdate drops out after one call";
    pool[7]->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(runtime->walkSizes().update, 0u);
    pool[7]->SetEnabled(true);
    Frames(1);
    // Re-enabled between frames, so it is back in the very next walk: 2 updates before, 3 now.
    EXPECT_EQ(pool[7]->updates, 3);
}

TEST_F(LifecycleTest, ChangesDuringAWalkTakeEffectAtOnceForLeavingAndNextFrameForJoining) {
    GameObject* a = runtime->CreateObject("a");
    GameObject* b = runtime->CreateObject("b");
    GameObject* c = runtime->CreateObject("c");
    Counter& first = a->AddComponent<Counter>();
    Counter& second = b->AddComponent<Counter>();
    Counter& late = c->AddComponent<Counter>();
    c->SetActive(false);
    // Gives `first` and `second` one update each, so below a count of 1 for `second` means it was
    // skipped in the following frame.
    Frames(1);
    // Relies on components being updated in the order their objects were created: a, then b, then
    // c.
    first.disableOnUpdate = &second;  // called before second this frame
    first.activateOnUpdate = c;
    Frames(1);
    EXPECT_EQ(second.updates, 1) << "disabled by an earlier component: not called";
    EXPECT_EQ(late.updates, 0) << "activated during the walk: first called next frame";
    Frames(1);
    // Activated in the previous frame, so this is its first update.
    EXPECT_EQ(late.updates, 1);
}

// Updates only while frames are seen, as purely visual work does.
class SeenOnly : public Recorder {
  public:
    using Recorder::Recorder;

  protected:
    // Leaves the walk from inside its own Update, the first time it runs with frames unseen, and
    // logs nothing on that call.
    void Update() override {
        if (!gameObject().runtime().framesSeen()) {
            StopUpdates();
            return;
        }
        Recorder::Update();
    }
};

TEST_F(LifecycleTest, AComponentThatStopsItsUpdatesLeavesTheWalkAndTheOthersKeepTheirOrder) {
    runtime->CreateObject("a")->AddComponent<Recorder>("a");
    SeenOnly& b = runtime->CreateObject("b")->AddComponent<SeenOnly>("b");
    runtime->CreateObject("c")->AddComponent<Recorder>("c");
    Frames(1);
    EXPECT_EQ(runtime->walkSizes().update, 3u);
    runtime->SetFramesSeen(false);
    // In this frame b is still called and stops itself. Its effect is measured in the next one,
    // after the log has been cleared.
    Frames(1);
    gLog.clear();
    Frames(1);
    EXPECT_EQ(runtime->walkSizes().update, 2u);
    // Only b's Update is gone. Its FixedUpdate and LateUpdate go on, and a and c keep their
    // places.
    EXPECT_EQ(gLog, (std::vector<std::string>{"a.FixedUpdate", "b.FixedUpdate", "c.FixedUpdate", "a.Update",
                                              "c.Update", "a.LateUpdate", "b.LateUpdate", "c.LateUpdate"}));
    // Off and on again would normally put a component back in the walk; StopUpdates must outlast
    // that.
    b.SetEnabled(false);
    b.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(runtime->walkSizes().update, 2u) << "stopped for good, also after a new OnEnable";
}

TEST_F(LifecycleTest, FindByTypeSkipsInactiveAndDestroyedUnlessAsked) {
    GameObject* a = runtime->CreateObject("a");
    a->AddComponent<Recorder>("a");
    GameObject* b = runtime->CreateObject("b");
    b->AddComponent<Recorder>("b");
    a->SetActive(false);
    // a is inactive and left out by default; passing true includes it.
    EXPECT_EQ(runtime->FindObjectsOfType<Recorder>().size(), 1u);
    EXPECT_EQ(runtime->FindObjectsOfType<Recorder>(true).size(), 2u);
    runtime->Destroy(b);
    // Destroyed objects drop out of the search at once, though their removal waits for the end of
    // the frame. With a inactive and b destroyed, nothing is left to find.
    EXPECT_EQ(runtime->FindObjectOfType<Recorder>(), nullptr);
    EXPECT_NE(runtime->FindObjectOfType<Recorder>(true), nullptr);
}

// Bare kinds without hooks. LoudSound derives from Sound and must be found as one; Light is
// unrelated and must not be.
struct Sound : Component {};
struct LoudSound : Sound {};
struct Light : Component {};

// The search remembers per kind whether it is a T: kinds met again, derived
// kinds and unrelated ones mixed on the same objects.
TEST_F(LifecycleTest, FindByTypeFindsDerivedKindsAndOnlyThemInObjectOrder) {
    std::vector<Component*> sounds;
    for (int i = 0; i < 4; ++i) {
        GameObject* o = runtime->CreateObject("o" + std::to_string(i));
        o->AddComponent<Light>();
        // Objects 0 and 2 carry both kinds and 1 and 3 just the derived one, so a search for Sound
        // must return 2 + 4 = 6 components.
        if (i % 2 == 0)
            sounds.push_back(&o->AddComponent<Sound>());
        sounds.push_back(&o->AddComponent<LoudSound>());
        o->AddComponent<Light>();
    }
    const std::vector<Sound*> found = runtime->FindObjectsOfType<Sound>();
    // Compares the order as well as the contents: objects as created, and within each the
    // components as added.
    EXPECT_EQ(std::vector<Component*>(found.begin(), found.end()), sounds);
    EXPECT_EQ(runtime->FindObjectsOfType<LoudSound>().size(), 4u);
    EXPECT_EQ(runtime->FindObjectsOfType<Light>().size(), 8u);
    EXPECT_EQ(runtime->FindObjectOfType<Sound>(), sounds[0]);
    // On the first object the plain Sound comes before the LoudSound, so the search for the
    // derived kind must pass over sounds[0].
    EXPECT_EQ(runtime->FindObjectOfType<LoudSound>(), sounds[1]);
}

// Not a Component, so finding it takes a cross-cast from the component to its other base.
struct Handler {
    virtual ~Handler() = default;
};
struct HandlingSound : Sound, Handler {};
// Each N is a distinct type, which gives as many different kinds to ask for as a test needs.
template <int N>
struct Kind : Component {};

// GetComponent remembers its last answers, so they must follow the object.
TEST_F(LifecycleTest, GetComponentAnswersFollowAddedComponentsAndManyKinds) {
    GameObject* o = runtime->CreateObject("o");
    EXPECT_EQ(o->GetComponent<Sound>(), nullptr);
    EXPECT_EQ(o->GetComponent<Sound>(), nullptr) << "a remembered none";
    Light& light = o->AddComponent<Light>();
    HandlingSound& sound = o->AddComponent<HandlingSound>();
    // The earlier "none" must be forgotten when a component is added, or this would still return
    // null.
    EXPECT_EQ(o->GetComponent<Sound>(), &sound) << "added after a none was remembered";
    // The cast gives the address of the Handler part, which can differ from the component's own,
    // so the answer must be adjusted the same way; asking again checks the remembered answer too.
    EXPECT_EQ(o->GetComponent<Handler>(), static_cast<Handler*>(&sound)) << "a base that is no component";
    EXPECT_EQ(o->GetComponent<Handler>(), static_cast<Handler*>(&sound));
    // More kinds asked than are remembered, twice over.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(o->GetComponent<Kind<1>>(), nullptr);
        EXPECT_EQ(o->GetComponent<Kind<2>>(), nullptr);
        EXPECT_EQ(o->GetComponent<Kind<3>>(), nullptr);
        EXPECT_EQ(o->GetComponent<Kind<4>>(), nullptr);
        EXPECT_EQ(o->GetComponent<Kind<5>>(), nullptr);
        EXPECT_EQ(o->GetComponent<Kind<6>>(), nullptr);
        EXPECT_EQ(o->GetComponent<Kind<7>>(), nullptr);
        EXPECT_EQ(o->GetComponent<Light>(), &light);
        EXPECT_EQ(o->GetComponent<Sound>(), &sound);
        // Every component matches the base type, so the first one added is the answer.
        EXPECT_EQ(o->GetComponent<Component>(), &light);
    }
    // Past the 255th component an answer is found every time.
    GameObject* crowded = runtime->CreateObject("crowded");
    // With 300 lights in front, the sound is the 301st component, past the range where a position
    // is remembered. The second request must still find it.
    for (int i = 0; i < 300; ++i)
        crowded->AddComponent<Light>();
    LoudSound& last = crowded->AddComponent<LoudSound>();
    EXPECT_EQ(crowded->GetComponent<Sound>(), &last);
    EXPECT_EQ(crowded->GetComponent<Sound>(), &last);
}

// A plain TEST, because the fixture would already hold a runtime of its own.
TEST(LifecycleDeathTest, ASecondRuntimeIsAContractViolation) {
    Log::SetConsole(false);
    Runtime first;
    // The second runtime is made in the death test's child process, so its abort leaves `first`
    // and the test program running.
    EXPECT_DEATH({ Runtime second; }, "only one runtime");
}

}  // namespace
}  // namespace velmora
