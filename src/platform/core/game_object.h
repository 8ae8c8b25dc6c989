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
    // The last few GetComponent answers, by type. Components are only ever
    // added while the object lives and die all together with it, so the
    // answers hold while the count stays the same and no destroy has begun.
    struct Lookup {
        const std::type_info* type = nullptr;
        void* found = nullptr;
    };
    mutable std::array<Lookup, 8> lookups_{};
    mutable size_t lookupsFor_ = 0;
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
T* GameObject::GetComponent() const {
    const bool remember = !destroyPending_;
    if (remember) {
        if (lookupsFor_ != components_.size()) {
            lookups_ = {};
            lookupsFor_ = components_.size();
        }
        for (const Lookup& l : lookups_)
            if (l.type == &typeid(T))
                return static_cast<T*>(l.found);
    }
    T* found = nullptr;
    for (auto& c : components_)
        if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed_) {
            found = t;
            break;
        }
    if (remember) {
        lookups_[nextLookup_] = Lookup{&typeid(T), found};
        nextLookup_ = static_cast<uint8_t>((nextLookup_ + 1) % lookups_.size());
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
