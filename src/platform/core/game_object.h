#pragma once
// An object of a scene: a name, a tag, a physics layer, an active flag, a
// transform with the hierarchy, and its components. Objects belong to the
// runtime; Destroy takes effect at the end of the frame.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/transform.h"

namespace velmora {

class Runtime;

class GameObject {
  public:
    GameObject(Runtime& runtime, std::string name);
    ~GameObject();
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    Runtime& runtime() const { return runtime_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return tag_ == tag; }
    // Physics layer, 0 to 31.
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Layer changes of all objects so far, for readers that keep layers.
    static uint64_t layerChanges() { return layerChanges_; }

    void SetActive(bool active);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }

    // Keeps this root object alive when another scene is loaded.
    void DontDestroyOnLoad();
    bool survivesSceneLoad() const { return survivesSceneLoad_; }
    // True from Destroy until the object is gone at the end of the frame.
    bool destroyPending() const { return destroyPending_; }

    // Grows with every object made: roots are ordered by it.
    uint64_t creationOrder() const { return creationOrder_; }

    // Turns false when the object is deleted; lets delayed work (tweens, queued
    // calls) find out that its target is gone instead of touching freed memory.
    std::weak_ptr<void> aliveToken() const { return alive_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args);

    template <class T>
    T* GetComponent() const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent() const;

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  private:
    friend class Transform;
    friend class Runtime;

    void AttachComponent(Component* component);
    void OnParentChanged();
    void RefreshActiveInHierarchy();

    Runtime& runtime_;
    Transform transform_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    inline static uint64_t layerChanges_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool survivesSceneLoad_ = false;
    bool destroyPending_ = false;
    uint64_t creationOrder_;
    std::vector<std::unique_ptr<Component>> components_;
    // The last few GetComponent answers: the number of the type asked for
    // (LookupNumber, 0 for an empty entry) and the answer's place among the
    // components (kNoComponent: none). Components are only ever added while
    // the object lives and die all together with it, so the answers hold while
    // the count stays the same and no destroy has begun. Small, so that the
    // frame walk's components lie close together.
    static constexpr uint8_t kNoComponent = 0xff;
    static uint16_t NewLookupNumber();
    template <class T>
    static uint16_t LookupNumber() {
        static const uint16_t number = NewLookupNumber();
        return number;
    }
    template <class T>
    static T* Found(Component& c);
    mutable std::array<uint16_t, 8> lookupTypes_{};
    mutable std::array<uint8_t, 8> lookupPlaces_{};
    mutable uint32_t lookupsFor_ = 0;
    mutable uint8_t nextLookup_ = 0;
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "AddComponent takes a Component");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    components_.push_back(std::move(component));
    AttachComponent(&ref);
    return ref;
}

template <class T>
T* GameObject::Found(Component& c) {
    // The cast that made the answer succeeded on this very component.
    if constexpr (std::is_base_of_v<Component, T>)
        return static_cast<T*>(&c);
    else
        return dynamic_cast<T*>(&c);
}

template <class T>
T* GameObject::GetComponent() const {
    const uint16_t type = LookupNumber<T>();
    const bool remember = !destroyPending_ && type != 0;
    if (remember) {
        if (lookupsFor_ != components_.size()) {
            lookupTypes_ = {};
            lookupsFor_ = static_cast<uint32_t>(components_.size());
        }
        for (size_t i = 0; i < lookupTypes_.size(); ++i)
            if (lookupTypes_[i] == type)
                return lookupPlaces_[i] == kNoComponent ? nullptr : Found<T>(*components_[lookupPlaces_[i]]);
    }
    T* found = nullptr;
    size_t place = kNoComponent;
    for (size_t i = 0; i < components_.size(); ++i)
        if (auto* t = dynamic_cast<T*>(components_[i].get()); t && !components_[i]->destroyed_) {
            found = t;
            place = i;
            break;
        }
    // An answer past the 255th component is not remembered.
    if (remember && (!found || place < kNoComponent)) {
        lookupTypes_[nextLookup_] = type;
        lookupPlaces_[nextLookup_] = static_cast<uint8_t>(place);
        nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % lookupTypes_.size());
    }
    return found;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_)
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_)
        return nullptr;
    if (T* t = GetComponent<T>())
        return t;
    for (Transform* child : transform_.children())
        if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive))
            return t;
    return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    if (!includeInactive && !activeInHierarchy_)
        return out;
    for (T* t : GetComponents<T>())
        out.push_back(t);
    for (Transform* child : transform_.children())
        for (T* t : child->gameObject().GetComponentsInChildren<T>(includeInactive))
            out.push_back(t);
    return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
    for (const Transform* t = &transform_; t; t = t->parent())
        if (T* c = t->gameObject().GetComponent<T>())
            return c;
    return nullptr;
}

}  // namespace velmora
