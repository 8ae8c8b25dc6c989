#include "platform/core/game_object.h"

#include <algorithm>
#include <atomic>

#include "platform/core/check.h"
#include "platform/core/runtime.h"

namespace velmora {

namespace {
uint64_t gObjectsMade = 0;
}  // namespace

uint16_t GameObject::NewLookupNumber() {
    // Types past the 65,535th are looked up every time (number 0).
    static std::atomic<uint32_t> next{1};
    const uint32_t number = next++;
    return number <= 0xffff ? static_cast<uint16_t>(number) : 0;
}

GameObject::GameObject(Runtime& runtime, std::string name)
    : runtime_(runtime), transform_(*this), name_(std::move(name)), creationOrder_(++gObjectsMade) {}

GameObject::~GameObject() = default;

void GameObject::SetLayer(int layer) {
    VELMORA_CHECK(layer >= 0 && layer < 32, "layer must lie in 0..31");
    if (layer_ != layer)
        ++layerChanges_;
    layer_ = layer;
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active)
        return;
    activeSelf_ = active;
    RefreshActiveInHierarchy();
}

void GameObject::DontDestroyOnLoad() {
    // Like the engine it stands in for: only a root can be kept, so keep the root.
    Transform* t = &transform_;
    while (t->parent())
        t = t->parent();
    t->gameObject().survivesSceneLoad_ = true;
}

void GameObject::AttachComponent(Component* component) {
    component->owner_ = this;
    runtime_.OnComponentAdded(component);
}

void GameObject::OnParentChanged() {
    RefreshActiveInHierarchy();
}

void GameObject::RefreshActiveInHierarchy() {
    Transform* parent = transform_.parent();
    bool now = activeSelf_ && (parent == nullptr || parent->gameObject().activeInHierarchy_);
    if (now == activeInHierarchy_)
        return;
    activeInHierarchy_ = now;
    if (now) {
        runtime_.OnActivated(*this);
    } else {
        runtime_.OnDeactivated(*this);
    }
    // A handler may have re-parented children: walk a copy, on the stack for
    // the usual few.
    const std::vector<Transform*>& live = transform_.children();
    constexpr size_t kOnStack = 32;
    if (live.size() <= kOnStack) {
        Transform* copy[kOnStack];
        const size_t n = live.size();
        std::copy(live.begin(), live.end(), copy);
        for (size_t i = 0; i < n; ++i)
            copy[i]->gameObject().RefreshActiveInHierarchy();
        return;
    }
    std::vector<Transform*> children = live;
    for (Transform* child : children)
        child->gameObject().RefreshActiveInHierarchy();
}

}  // namespace velmora
