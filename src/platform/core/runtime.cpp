#include "platform/core/runtime.h"

#include <algorithm>
#include <atomic>

#include "platform/core/behaviour.h"
#include "platform/core/check.h"
#include "platform/core/fixed_step.h"
#include "platform/core/log.h"
#include "platform/core/statics.h"

namespace velmora {

namespace {
Runtime* gCurrent = nullptr;
// Steps one frame may run: a third of a second, the clamp of Time::kMaxFrame.
constexpr int kMaxStepsPerFrame = 17;
}  // namespace

Runtime::Runtime() {
    VELMORA_CHECK(gCurrent == nullptr, "only one runtime may exist at a time");
    gCurrent = this;
}

Runtime::~Runtime() {
    for (GameObject* root : RootObjects())
        DestroyTree(*root);
    objects_.clear();
    services_.clear();
    serviceBySlot_.clear();
    Statics::ResetAll();
    gCurrent = nullptr;
}

size_t Runtime::NewServiceSlot() {
    static std::atomic<size_t> next{0};
    return next++;
}

Runtime& Runtime::Current() {
    VELMORA_CHECK(gCurrent != nullptr, "no runtime is running");
    return *gCurrent;
}

bool Runtime::HasCurrent() {
    return gCurrent != nullptr;
}

// ---------------------------------------------------------------------------
// The frame. Every phase of the runtime runs here, in this order.
// ---------------------------------------------------------------------------
void Runtime::Frame(float unscaledSeconds) {
    // 1. Clocks.
    time_.BeginFrame(unscaledSeconds);

    // 2. Start for components that became ready since the last frame.
    RunPendingStarts();

    // 3. Pointer events are routed (UI first, else the input surface).
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnPointerPhase();

    // 4. As many physics steps as the accumulated scaled time holds. Each step:
    //    FixedUpdate, routines waiting for a step, then the physics world moves
    //    the bodies and reports contact and trigger entries.
    FixedStepPlan plan =
        PlanFixedSteps(time_.accumulator(), time_.deltaTime(), Time::kFixedStep, kMaxStepsPerFrame);
    time_.accumulator() = plan.remaining;
    for (int i = 0; i < plan.steps; ++i)
        RunFixedStep();

    // 5. Update, then routines waiting for a frame, seconds or a condition,
    //    then named delayed calls, tweens, and work posted to the main thread.
    RunPendingStarts();
    CallEach<&Component::Update>(updaters_);
    routines_.ResumeFrameWaits();
    namedCalls_.RunDue();
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnTweenPhase(time_.deltaTime());
    mainThread_.Drain();
    CallEach<&Component::LateUpdate>(lateUpdaters_);

    // 6. Objects destroyed during the frame go; a requested scene loads.
    FlushDestroyed();
    FinishLoadScene();

    // 7. Drawing.
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnDrawPhase();
}

void Runtime::RunFixedStep() {
    time_.BeginStep();
    CallEach<&Component::FixedUpdate>(fixedUpdaters_);
    routines_.ResumeStepWaits();
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnPhysicsStep(Time::kFixedStep);
    time_.EndStep();
}

template <void (Component::*Hook)()>
void Runtime::CallEach(HookList& list) {
    // Walk by index up to the size at the start: components that join during
    // the walk are first called next frame; those that leave leave a hole. A
    // component whose hook is the empty base version takes itself off in it.
    CloseHoles(list);
    const size_t count = list.members.size();
    for (size_t i = 0; i < count; ++i) {
        // Components live apart on the heap: ask for one a few places ahead
        // while this one runs, as its first read would otherwise wait.
        if (i + 8 < count)
            __builtin_prefetch(list.members[i + 8]);
        Component* c = list.members[i];
        if (!c || !c->started_)
            continue;
        (c->*Hook)();
    }
}

void Runtime::StopHook(Component* c, bool Component::*wants) {
    for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        if (list->wants == wants)
            Leave(*list, c);
}

void Runtime::JoinHookLists(Component* c) {
    for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_}) {
        if (!(c->*list->wants) || c->hookSlot_[list->slot] >= 0)
            continue;
        c->hookSlot_[list->slot] = static_cast<int>(list->members.size());
        list->members.push_back(c);
    }
}

void Runtime::LeaveHookLists(Component* c) {
    for (HookList* list : {&fixedUpdaters_, &updaters_, &lateUpdaters_})
        Leave(*list, c);
}

void Runtime::Leave(HookList& list, Component* c) {
    int& slot = c->hookSlot_[list.slot];
    if (slot < 0)
        return;
    list.members[static_cast<size_t>(slot)] = nullptr;
    slot = -1;
    ++list.holes;
}

void Runtime::CloseHoles(HookList& list) {
    if (list.holes == 0)
        return;
    size_t kept = 0;
    for (Component* c : list.members) {
        if (!c)
            continue;
        c->hookSlot_[list.slot] = static_cast<int>(kept);
        list.members[kept++] = c;
    }
    list.members.resize(kept);
    list.holes = 0;
}

void Runtime::RunPendingStarts() {
    // Start may enable components that become ready at once; they are started
    // in the same call, up to a bound that stops a runaway chain. A component
    // disabled again before its Start drops out; enabling queues it anew.
    for (int round = 0; round < 8 && !pendingStart_.empty(); ++round) {
        startBatch_.swap(pendingStart_);
        for (Component* c : startBatch_) {
            c->startQueued_ = false;
            if (c->destroyed_ || c->started_ || !c->isActiveAndEnabled())
                continue;
            c->started_ = true;
            c->Start();
        }
        startBatch_.clear();
    }
}

// ---------------------------------------------------------------------------
// Objects and components.
// ---------------------------------------------------------------------------
GameObject* Runtime::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* object = objects_.back().get();
    if (parent)
        object->transform().SetParent(parent, false);
    return object;
}

GameObject* Runtime::Instantiate(const Template& tmpl, Transform* parent) {
    VELMORA_CHECK(static_cast<bool>(tmpl), "Instantiate of an empty template");
    BuildScope scope(*this);
    GameObject* root = CreateObject(tmpl.name, parent);
    tmpl.build(*root);
    return root;
}

GameObject* Runtime::Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation,
                                 Transform* parent) {
    BuildScope scope(*this);
    GameObject* root = Instantiate(tmpl, parent);
    root->transform().SetPosition(position);
    root->transform().SetRotation(rotation);
    return root;
}

Runtime::BuildScope::BuildScope(Runtime& runtime) : runtime_(runtime) {
    ++runtime_.buildDepth_;
}

Runtime::BuildScope::~BuildScope() {
    if (--runtime_.buildDepth_ > 0)
        return;
    std::vector<Component*> batch;
    batch.swap(runtime_.pendingAwake_);
    for (Component* c : batch)
        if (!c->destroyed_ && !c->awoken_ && c->owner_->activeInHierarchy_)
            runtime_.Awaken(c);
}

void Runtime::OnComponentAdded(Component* c) {
    if (buildDepth_ > 0) {
        pendingAwake_.push_back(c);
        return;
    }
    if (c->owner_->activeInHierarchy_)
        Awaken(c);
}

void Runtime::Awaken(Component* c) {
    c->awoken_ = true;
    c->Awake();
    if (!c->destroyed_ && c->enabled_ && c->owner_->activeInHierarchy_)
        CallEnable(c);
}

void Runtime::CallEnable(Component* c) {
    if (c->enableCalled_)
        return;
    c->enableCalled_ = true;
    JoinHookLists(c);
    if (!c->started_ && !c->startQueued_) {
        c->startQueued_ = true;
        pendingStart_.push_back(c);
    }
    c->OnEnable();
}

void Runtime::CallDisable(Component* c) {
    if (!c->enableCalled_)
        return;
    c->enableCalled_ = false;
    LeaveHookLists(c);
    c->OnDisable();
}

void Runtime::OnActivated(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyed_ || !object.activeInHierarchy_)
            continue;
        if (!c->awoken_) {
            if (buildDepth_ == 0)
                Awaken(c);
        } else if (c->enabled_) {
            CallEnable(c);
        }
    }
}

void Runtime::OnDeactivated(GameObject& object) {
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyed_)
            continue;
        CallDisable(c);
        if (c->behaviour_) {
            auto* b = static_cast<Behaviour*>(c);
            routines_.StopAllOf(b);
            namedCalls_.CancelAll(b);
        }
    }
}

void Runtime::Destroy(GameObject* object) {
    if (!object || object->destroyPending_)
        return;
    std::vector<GameObject*> stack{object};
    while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyPending_ = true;
        for (Transform* child : o->transform_.children())
            stack.push_back(&child->gameObject());
    }
    destroyQueue_.push_back(object);
}

void Runtime::DestroyImmediate(GameObject* object) {
    if (!object)
        return;
    DestroyTree(*object);
    FlushDestroyed();
}

void Runtime::DestroyTree(GameObject& object) {
    // Children first, so that a parent's OnDestroy still finds them gone.
    std::vector<Transform*> children = object.transform_.children();
    for (Transform* child : children)
        DestroyTree(child->gameObject());
    object.destroyPending_ = true;
    for (size_t i = 0; i < object.components_.size(); ++i) {
        Component* c = object.components_[i].get();
        if (c->destroyed_)
            continue;
        CallDisable(c);
        if (c->behaviour_) {
            auto* b = static_cast<Behaviour*>(c);
            routines_.StopAllOf(b);
            namedCalls_.CancelAll(b);
        }
        if (c->awoken_)
            c->OnDestroy();
        c->destroyed_ = true;
        LeaveHookLists(c);  // in case OnDestroy enabled it again
    }
    componentsDirty_ = true;
}

void Runtime::FlushDestroyed() {
    // Destroying may queue more destroys (OnDestroy handlers); loop until quiet.
    while (!destroyQueue_.empty()) {
        std::vector<GameObject*> queue;
        queue.swap(destroyQueue_);
        for (GameObject* o : queue)
            DestroyTree(*o);
    }
    if (!componentsDirty_)
        return;
    componentsDirty_ = false;
    auto gone = [](Component* c) { return c->destroyed_; };
    pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), gone),
                        pendingStart_.end());
    pendingAwake_.erase(std::remove_if(pendingAwake_.begin(), pendingAwake_.end(), gone),
                        pendingAwake_.end());
    // Detach the dead from living parents before deleting anything.
    for (auto& o : objects_) {
        if (!o->destroyPending_)
            continue;
        Transform* parent = o->transform_.parent();
        if (parent && !parent->gameObject().destroyPending_)
            o->transform_.DetachFromParent();
    }
    objects_.erase(std::remove_if(objects_.begin(), objects_.end(),
                                  [](const std::unique_ptr<GameObject>& o) { return o->destroyPending_; }),
                   objects_.end());
}

GameObject* Runtime::FindObjectByName(const std::string& name) const {
    for (auto& o : objects_)
        if (!o->destroyPending_ && o->activeInHierarchy_ && o->name() == name)
            return o.get();
    return nullptr;
}

GameObject* Runtime::FindObjectWithTag(const std::string& tag) const {
    for (auto& o : objects_)
        if (!o->destroyPending_ && o->activeInHierarchy_ && o->tag() == tag)
            return o.get();
    return nullptr;
}

std::vector<GameObject*> Runtime::RootObjects() const {
    std::vector<GameObject*> roots;
    for (auto& o : objects_)
        if (!o->transform_.parent())
            roots.push_back(o.get());
    return roots;
}

// ---------------------------------------------------------------------------
// Scenes.
// ---------------------------------------------------------------------------
void Runtime::RegisterScene(const std::string& name, SceneBuilder builder) {
    for (auto& s : scenes_) {
        if (s.name == name) {
            s.builder = std::move(builder);
            return;
        }
    }
    scenes_.push_back(Scene{name, std::move(builder)});
}

void Runtime::LoadScene(const std::string& name) {
    bool known = std::any_of(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
    if (!known) {
        Log::Error("Scene '" + name +
                   "' couldn't be loaded because it has not been added to the build settings");
        return;
    }
    pendingScene_ = name;
}

void Runtime::LoadScene(int buildIndex) {
    if (buildIndex < 0 || buildIndex >= sceneCount()) {
        Log::Error("Cannot load scene: invalid scene index " + std::to_string(buildIndex));
        return;
    }
    pendingScene_ = scenes_[static_cast<size_t>(buildIndex)].name;
}

int Runtime::activeSceneIndex() const {
    for (size_t i = 0; i < scenes_.size(); ++i)
        if (scenes_[i].name == activeScene_)
            return static_cast<int>(i);
    return -1;
}

void Runtime::LoadSceneNow(const std::string& name) {
    pendingScene_ = name;
    FinishLoadScene();
}

void Runtime::FinishLoadScene() {
    if (pendingScene_.empty())
        return;
    std::string name;
    name.swap(pendingScene_);
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const Scene& s) { return s.name == name; });
    VELMORA_CHECK(it != scenes_.end(), "scene not registered");
    for (GameObject* root : RootObjects())
        if (!root->survivesSceneLoad_ && !root->destroyPending_)
            Destroy(root);
    FlushDestroyed();
    Statics::ResetSceneStatics();
    for (size_t i = 0; i < services_.size(); ++i)
        services_[i]->OnSceneUnloaded();
    activeScene_ = name;
    BuildScope scope(*this);
    it->builder(*this);
}

}  // namespace velmora
