#pragma once
// A component with game logic: routines and named delayed calls on top of the
// life cycle of Component.

#include <functional>
#include <string>

#include "platform/core/component.h"
#include "platform/core/routine.h"

namespace velmora {

class Behaviour : public Component {
  public:
    ~Behaviour() override;

    // Starts a routine owned by this behaviour; it runs at once up to its first
    // wait. An inactive object cannot start routines (logged, nothing runs).
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRunning(RoutineHandle handle) const;

    // Named delayed calls, in scaled time. The name is the key for cancel and
    // is-pending; several calls may share a name.
    void Invoke(const std::string& name, float delay, std::function<void()> call);
    void InvokeRepeating(const std::string& name, float delay, float rate, std::function<void()> call);
    void CancelInvoke(const std::string& name);
    void CancelInvoke();
    bool IsInvoking(const std::string& name) const;
    bool IsInvoking() const;

  protected:
    Behaviour() { behaviour_ = true; }
};

}  // namespace velmora
