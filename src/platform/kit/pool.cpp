/*
 * Hands out and takes back objects built from a template, using each object's own active flag as
 * the mark of being in use. Each entry pairs the raw object pointer with a weak token, which tells
 * whether the object still exists before the pointer is followed. Spawn drops dead entries, picks
 * or grows a free one, restores its pose and activates it; Return deactivates it again.
 */
#include "platform/kit/pool.h"

#include <algorithm>

#include "platform/core/check.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace velmora {

Pool::Pool(Runtime& runtime, PoolSettings settings) : runtime_(runtime), settings_(std::move(settings)) {
    // The pool does not own its parent, so it holds a token to notice when that object is gone.
    // Parent() then answers null and pooled objects become scene roots.
    if (settings_.parent)
        parentAlive_ = settings_.parent->gameObject().aliveToken();
    if (!settings_.objectTemplate)
        return;
    for (int i = 0; i < settings_.initialSize; ++i)
        Grow();
}

Pool::~Pool() {
    for (Entry& e : entries_)
        if (!e.alive.expired())
            runtime_.Destroy(e.object);
}

Transform* Pool::Parent() const {
    return settings_.parent && !parentAlive_.expired() ? settings_.parent : nullptr;
}

Pool::Entry& Pool::Grow() {
    GameObject* object = nullptr;
    {
        // Deactivated before the build scope closes, so its components wait for
        // the first Spawn to be awoken and enabled.
        Runtime::BuildScope scope(runtime_);
        object = runtime_.Instantiate(settings_.objectTemplate, Parent());
        object->SetActive(false);
    }
    Transform& t = object->transform();
    // The pose is recorded straight after instantiation, before game code can move the object;
    // Reset restores it on each spawn.
    entries_.push_back(
        Entry{object, object->aliveToken(), t.localPosition(), t.localRotation(), t.localScale()});
    return entries_.back();
}

void Pool::Prune() {
    entries_.erase(
        std::remove_if(entries_.begin(), entries_.end(),
                       [](const Entry& e) { return e.alive.expired() || e.object->destroyPending(); }),
        entries_.end());
}

void Pool::Reset(Entry& e) {
    Transform& t = e.object->transform();
    // Reparenting comes before the pose, because the local values are meant relative to the pool's
    // parent.
    if (t.parent() != Parent())
        t.SetParent(Parent(), false);
    t.SetLocalPosition(e.localPosition);
    t.SetLocalRotation(e.localRotation);
    t.SetLocalScale(e.localScale);
}

GameObject* Pool::Spawn() {
    // Dead entries must go first: the search below follows every object pointer without checking
    // its token.
    Prune();
    auto free = std::find_if(entries_.begin(), entries_.end(),
                             [](const Entry& e) { return !e.object->activeSelf(); });
    Entry* entry = free != entries_.end() ? &*free : nullptr;
    if (!entry) {
        if (!settings_.objectTemplate) {
            Log::Error("Pool \"" + name() + "\" has no template and cannot spawn");
            return nullptr;
        }
        if (!settings_.autoGrow) {
            Log::Warning("Pool \"" + name() + "\" is empty and does not grow");
            return nullptr;
        }
        entry = &Grow();
    }
    // The pose is restored while the object is still inactive, so components that wake or are
    // enabled by the activation see it in place.
    Reset(*entry);
    entry->object->SetActive(true);
    return entry->object;
}

bool Pool::Owns(const GameObject* object) const {
    return object && std::any_of(entries_.begin(), entries_.end(),
                                 [&](const Entry& e) { return e.object == object && !e.alive.expired(); });
}

void Pool::Return(GameObject* object) {
    VELMORA_CHECK(Owns(object), "pool \"" + name() + "\" was asked to return an object it does not own");
    // An object already marked for destruction is left alone; the next Prune drops its entry.
    if (object->destroyPending())
        return;
    object->SetActive(false);
    if (object->transform().parent() != Parent())
        object->transform().SetParent(Parent(), false);
}

void Pool::ReturnAll() {
    // A copy: OnDisable handlers of the returned objects may spawn from this pool.
    std::vector<Entry> snapshot = entries_;
    // The token is checked at each step, since a handler run by an earlier Return may have
    // destroyed a later object.
    for (Entry& e : snapshot)
        if (!e.alive.expired())
            Return(e.object);
}

int Pool::size() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.alive.expired() && !e.object->destroyPending();
    }));
}

int Pool::activeCount() const {
    return static_cast<int>(std::count_if(entries_.begin(), entries_.end(), [](const Entry& e) {
        return !e.alive.expired() && !e.object->destroyPending() && e.object->activeSelf();
    }));
}

}  // namespace velmora
