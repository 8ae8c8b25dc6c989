#pragma once
// The engine runtime: owns every object, the clocks, the routines, the named
// calls, the main-thread queue, the scenes and the services, and runs the frame
// loop. One runtime is current at a time; the free functions below reach it.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/named_calls.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/service.h"
#include "platform/core/template.h"
#include "platform/core/time.h"

namespace velmora {

class Runtime {
  public:
    Runtime();
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static bool HasCurrent();

    Time& time() { return time_; }
    RoutineScheduler& routines() { return routines_; }
    NamedCalls& namedCalls() { return namedCalls_; }
    MainThreadQueue& mainThread() { return mainThread_; }

    // One frame of `unscaledSeconds` of real time. The order of its phases is
    // written out once, in Frame() itself.
    void Frame(float unscaledSeconds);

    // Objects.
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& tmpl, Transform* parent = nullptr);
    GameObject* Instantiate(const Template& tmpl, const Vec3& position, const Quat& rotation,
                            Transform* parent = nullptr);
    // Takes effect at the end of the frame; the object is gone from searches at once.
    void Destroy(GameObject* object);
    // Gone now, with OnDisable and OnDestroy called; not for use inside a walk
    // over the object's own components.
    void DestroyImmediate(GameObject* object);

    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const;
    GameObject* FindObjectByName(const std::string& name) const;
    GameObject* FindObjectWithTag(const std::string& tag) const;
    std::vector<GameObject*> RootObjects() const;
    size_t ObjectCount() const { return objects_.size(); }

    // While a build scope is open, components added get Awake and OnEnable only
    // when the outermost scope closes, so that a template can set their fields first.
    class BuildScope {
      public:
        explicit BuildScope(Runtime& runtime);
        ~BuildScope();
        BuildScope(const BuildScope&) = delete;
        BuildScope& operator=(const BuildScope&) = delete;

      private:
        Runtime& runtime_;
    };

    // Scenes: builders registered by name; their registration order is the
    // build index. Loading takes effect at the end of the frame.
    using SceneBuilder = std::function<void(Runtime&)>;
    void RegisterScene(const std::string& name, SceneBuilder builder);
    void LoadScene(const std::string& name);
    void LoadScene(int buildIndex);
    void LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_; }
    int activeSceneIndex() const;
    int sceneCount() const { return static_cast<int>(scenes_.size()); }

    // What the frame walks hold now (holes left since the last walk included),
    // and the components waiting for their Start: for tests and benchmarks.
    struct WalkSizes {
        size_t fixedUpdate, update, lateUpdate, pendingStart;
    };
    WalkSizes walkSizes() const {
        return {fixedUpdaters_.members.size(), updaters_.members.size(), lateUpdaters_.members.size(),
                pendingStart_.size()};
    }

    // Whether anyone sees the frames drawn: a headless run draws none, so work
    // that only changes what is drawn may skip itself there.
    bool framesSeen() const { return framesSeen_; }
    void SetFramesSeen(bool seen) { framesSeen_ = seen; }

    // Services, created on first use.
    template <class T>
    T& Get();
    template <class T>
    T* Find() const;

  private:
    friend class GameObject;
    friend class Component;

    void OnComponentAdded(Component* component);
    void Awaken(Component* component);
    void CallEnable(Component* component);
    void CallDisable(Component* component);
    void OnActivated(GameObject& object);
    void OnDeactivated(GameObject& object);
    void RunPendingStarts();
    void RunFixedStep();
    // The components a per-frame walk calls: active, enabled and overriding the
    // hook, in the order they joined. Leaving leaves a hole (nullptr), so that a
    // walk in progress keeps its places; the next walk closes the holes first.
    struct HookList {
        int slot;  // index into Component::hookSlot_
        bool Component::*wants;
        std::vector<Component*> members;
        size_t holes = 0;
    };
    void JoinHookLists(Component* component);
    void LeaveHookLists(Component* component);
    // A component wants the hook no more: off its list, for good.
    void StopHook(Component* component, bool Component::*wants);
    static void Leave(HookList& list, Component* component);
    static void CloseHoles(HookList& list);
    template <void (Component::*Hook)()>
    void CallEach(HookList& list);
    void FlushDestroyed();
    void DestroyTree(GameObject& object);
    void FinishLoadScene();

    Time time_;
    RoutineScheduler routines_{time_};
    NamedCalls namedCalls_{time_};
    MainThreadQueue mainThread_;

    std::vector<std::unique_ptr<Service>> services_;
    // Services by their type's slot: Get and Find run many times a frame.
    std::vector<Service*> serviceBySlot_;
    static size_t NewServiceSlot();
    template <class T>
    static size_t ServiceSlot() {
        static const size_t slot = NewServiceSlot();
        return slot;
    }

    std::vector<std::unique_ptr<GameObject>> objects_;
    HookList fixedUpdaters_{0, &Component::wantsFixedUpdate_, {}};
    HookList updaters_{1, &Component::wantsUpdate_, {}};
    HookList lateUpdaters_{2, &Component::wantsLateUpdate_, {}};
    std::vector<Component*> pendingAwake_;  // added inside a build scope
    // Enabled before their Start, in the order they were enabled; the batch
    // being started is kept apart, so neither vector is made anew.
    std::vector<Component*> pendingStart_;
    std::vector<Component*> startBatch_;
    std::vector<GameObject*> destroyQueue_;
    int buildDepth_ = 0;
    bool componentsDirty_ = false;
    bool framesSeen_ = true;

    struct Scene {
        std::string name;
        SceneBuilder builder;
    };
    std::vector<Scene> scenes_;
    std::string activeScene_;
    std::string pendingScene_;
};

// Whether components of a kind are Ts, asked of dynamic_cast once a kind: a
// scene holds thousands of components of a few dozen kinds, and a cast that
// fails compares type names all the way up the hierarchy.
template <class T>
class KindTest {
  public:
    T* Cast(Component& c) {
        auto [known, fresh] = isT_.try_emplace(&typeid(c), false);
        if (!fresh && !known->second)
            return nullptr;
        T* t = dynamic_cast<T*>(&c);
        known->second = t != nullptr;
        return t;
    }

  private:
    std::unordered_map<const std::type_info*, bool> isT_;
};

template <class T>
T* Runtime::FindObjectOfType(bool includeInactive) const {
    KindTest<T> kinds;
    for (auto& o : objects_) {
        if (o->destroyPending() || (!includeInactive && !o->activeInHierarchy()))
            continue;
        for (auto& c : o->components())
            if (T* t = c->destroyed_ ? nullptr : kinds.Cast(*c))
                return t;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) const {
    std::vector<T*> out;
    KindTest<T> kinds;
    for (auto& o : objects_) {
        if (o->destroyPending() || (!includeInactive && !o->activeInHierarchy()))
            continue;
        for (auto& c : o->components())
            if (T* t = c->destroyed_ ? nullptr : kinds.Cast(*c))
                out.push_back(t);
    }
    return out;
}

template <class T>
T& Runtime::Get() {
    if (T* existing = Find<T>())
        return *existing;
    auto service = std::make_unique<T>(*this);
    T& ref = *service;
    const size_t slot = ServiceSlot<T>();
    if (slot >= serviceBySlot_.size())
        serviceBySlot_.resize(slot + 1, nullptr);
    serviceBySlot_[slot] = service.get();
    services_.push_back(std::move(service));
    return ref;
}

template <class T>
T* Runtime::Find() const {
    const size_t slot = ServiceSlot<T>();
    return slot < serviceBySlot_.size() ? static_cast<T*>(serviceBySlot_[slot]) : nullptr;
}

// The current runtime's operations, as game code calls them.
inline GameObject* Instantiate(const Template& t, Transform* parent = nullptr) {
    return Runtime::Current().Instantiate(t, parent);
}
inline void Destroy(GameObject* object) {
    Runtime::Current().Destroy(object);
}
template <class T>
T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}
template <class T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}
inline Time& GameTime() {
    return Runtime::Current().time();
}

}  // namespace velmora
