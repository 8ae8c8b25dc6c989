#pragma once
// A piece of an object: a behaviour, a collider, a renderer, a UI element.
// The runtime calls the life-cycle hooks; a component never calls them itself.
//
// Life cycle: Awake once when the object is first active (after the template
// that built it has finished), OnEnable each time it becomes active and enabled,
// Start once before its first step or frame, then FixedUpdate per physics step,
// Update and LateUpdate per frame while active and enabled, OnDisable when it
// stops being active and enabled, OnDestroy at the end of the frame it was
// destroyed in.

namespace velmora {

class GameObject;
class Transform;
class Runtime;
class Collider;
struct Collision;

class Component {
  public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

  protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // The base versions take the component off the hook's walk for good, so
    // that the frame loop skips components that do not override them.
    virtual void FixedUpdate() { StopHook(&Component::wantsFixedUpdate_); }
    virtual void Update() { StopHook(&Component::wantsUpdate_); }
    virtual void LateUpdate() { StopHook(&Component::wantsLateUpdate_); }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    // For a component with nothing left to do for good: the frame loop no
    // longer calls its Update on it.
    void StopUpdates() { StopHook(&Component::wantsUpdate_); }
    // For a hook that only changes what is drawn: where nobody sees the frames
    // (Runtime::framesSeen) it takes the component off that walk for good and
    // answers true.
    bool StopUpdatesUnseen() { return StopHookUnseen(&Component::wantsUpdate_); }
    bool StopLateUpdatesUnseen() { return StopHookUnseen(&Component::wantsLateUpdate_); }

  public:
    // Physics reports, sent to every component of the objects involved.
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}

  private:
    friend class GameObject;
    friend class Runtime;
    friend class Behaviour;

    void StopHook(bool Component::*wants);
    bool StopHookUnseen(bool Component::*wants);

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet: active and enabled
    bool wantsFixedUpdate_ = true;
    bool wantsUpdate_ = true;
    bool wantsLateUpdate_ = true;
    bool destroyed_ = false;
    bool behaviour_ = false;  // a Behaviour: it may own routines and named calls
    bool startQueued_ = false;
    // Place on the runtime's FixedUpdate, Update and LateUpdate lists; -1: not on it.
    int hookSlot_[3] = {-1, -1, -1};
};

}  // namespace velmora
