#pragma once
// An animation controller as data: named parameters, triggers and the state last
// asked for. There are no state machines; the triggers fired and the states
// played are recorded in order, so tests and the desktop can see what the game
// asked to animate. Parameter names and ids are interchangeable through
// StringToHash.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/component.h"

namespace velmora {

class Animator : public Component {
  public:
    Animator();

    static int StringToHash(std::string_view name);

    void SetTrigger(int id);
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(int id);
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    // Set and not yet reset.
    bool IsTriggerSet(int id) const;
    bool IsTriggerSet(std::string_view name) const { return IsTriggerSet(StringToHash(name)); }

    void SetBool(int id, bool v) { bools_[id] = v; }
    void SetBool(std::string_view name, bool v) { SetBool(StringToHash(name), v); }
    bool GetBool(int id) const;
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    void SetFloat(int id, float v) { floats_[id] = v; }
    void SetFloat(std::string_view name, float v) { SetFloat(StringToHash(name), v); }
    float GetFloat(int id) const;
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }

    void SetInteger(int id, int v) { ints_[id] = v; }
    void SetInteger(std::string_view name, int v) { SetInteger(StringToHash(name), v); }
    int GetInteger(int id) const;
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }

    void Play(std::string_view stateName);
    // The state last played; empty before any.
    const std::string& currentState() const { return state_; }

    float speed = 1.0f;

    // Names of the last kTriggerLogLength triggers set, oldest first, and of the
    // states played.
    static constexpr size_t kTriggerLogLength = 64;
    std::vector<std::string> triggerLog() const;
    const std::vector<std::string>& stateLog() const { return stateLog_; }
    void ClearLogs();

  private:
    std::vector<int> triggers_;  // set and not reset; a few ids, kept without a heap node each
    std::map<int, bool> bools_;
    std::map<int, float> floats_;
    std::map<int, int> ints_;
    std::string state_;
    std::vector<int> triggerLog_;
    std::vector<std::string> stateLog_;
};

}  // namespace velmora
