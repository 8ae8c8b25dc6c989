/*
 * Stores animation parameters by hashed name and records which triggers and states were asked for.
 * The overloads taking names hash them first, so both forms reach the same entries.
 */
#include "platform/render/animator.h"

#include <algorithm>

#include "platform/render/name_hash.h"

namespace velmora {

namespace {
template <class Map, class T>
T Lookup(const Map& map, int id, T fallback) {
    // Uses find rather than operator[], so reading an unknown id adds no entry.
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

Animator::Animator() {
    // Sized once, so that triggers fired all game long never allocate.
    triggers_.reserve(8);
    triggerLog_.reserve(kTriggerLogLength);
}

void Animator::SetTrigger(int id) {
    if (!IsTriggerSet(id))
        triggers_.push_back(id);
    // A trigger already set is still logged again. Dropping the oldest id first keeps the log
    // within its reserved capacity.
    if (triggerLog_.size() == kTriggerLogLength)
        triggerLog_.erase(triggerLog_.begin());
    triggerLog_.push_back(id);
}

void Animator::ResetTrigger(int id) {
    triggers_.erase(std::remove(triggers_.begin(), triggers_.end(), id), triggers_.end());
}

bool Animator::IsTriggerSet(int id) const {
    return std::find(triggers_.begin(), triggers_.end(), id) != triggers_.end();
}

std::vector<std::string> Animator::triggerLog() const {
    std::vector<std::string> names;
    // The log holds ids; they are turned back into names only when asked for.
    for (int id : triggerLog_)
        names.push_back(NameOfHash(id));
    return names;
}

bool Animator::GetBool(int id) const {
    return Lookup(bools_, id, false);
}

float Animator::GetFloat(int id) const {
    return Lookup(floats_, id, 0.0f);
}

int Animator::GetInteger(int id) const {
    return Lookup(ints_, id, 0);
}

void Animator::Play(std::string_view stateName) {
    state_ = std::string(stateName);
    stateLog_.push_back(state_);
}

void Animator::ClearLogs() {
    // Triggers still set and the current state are left alone.
    triggerLog_.clear();
    stateLog_.clear();
}

}  // namespace velmora
