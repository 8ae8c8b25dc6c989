#include "platform/render/animator.h"

#include "platform/render/name_hash.h"

namespace velmora {

namespace {
template <class Map, class T>
T Lookup(const Map& map, int id, T fallback) {
    auto it = map.find(id);
    return it == map.end() ? fallback : it->second;
}
}  // namespace

int Animator::StringToHash(std::string_view name) {
    return NameHash(name);
}

void Animator::SetTrigger(int id) {
    triggers_[id] = true;
    triggerLog_.push_back(NameOfHash(id));
}

void Animator::ResetTrigger(int id) {
    triggers_.erase(id);
}

bool Animator::IsTriggerSet(int id) const {
    return Lookup(triggers_, id, false);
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
    triggerLog_.clear();
    stateLog_.clear();
}

}  // namespace velmora
