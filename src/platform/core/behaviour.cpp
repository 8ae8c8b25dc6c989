/*
 * Forwards routine and named-call requests to the two schedulers reached through the runtime,
 * passing this behaviour as the owner key where a request is about everything it owns or about a
 * name. Nothing is stored here. The behaviour must already be attached to an object, since
 * gameObject() dereferences the pointer that attaching sets.
 */
#include "platform/core/behaviour.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace velmora {

Behaviour::~Behaviour() = default;

RoutineHandle Behaviour::StartRoutine(Routine routine) {
    if (!gameObject().activeInHierarchy()) {
        Log::Error("Coroutine couldn't be started because the game object '" + gameObject().name() +
                   "' is inactive!");
        // The caller gets a default-constructed handle, and the routine is destroyed unrun along
        // with the parameter.
        return {};
    }
    return gameObject().runtime().routines().Start(this, std::move(routine));
}

void Behaviour::StopRoutine(RoutineHandle handle) {
    gameObject().runtime().routines().Stop(handle);
}

void Behaviour::StopAllRoutines() {
    gameObject().runtime().routines().StopAllOf(this);
}

bool Behaviour::IsRunning(RoutineHandle handle) const {
    return gameObject().runtime().routines().IsRunning(handle);
}

void Behaviour::Invoke(const std::string& name, float delay, std::function<void()> call) {
    // A rate of -1 marks a one-shot. Zero would not do, as it means a repeat at the fixed step's
    // interval.
    gameObject().runtime().namedCalls().Add(this, name, delay, -1, std::move(call));
}

void Behaviour::InvokeRepeating(const std::string& name, float delay, float rate,
                                std::function<void()> call) {
    gameObject().runtime().namedCalls().Add(this, name, delay, rate, std::move(call));
}

void Behaviour::CancelInvoke(const std::string& name) {
    gameObject().runtime().namedCalls().Cancel(this, name);
}

void Behaviour::CancelInvoke() {
    gameObject().runtime().namedCalls().CancelAll(this);
}

bool Behaviour::IsInvoking(const std::string& name) const {
    return gameObject().runtime().namedCalls().IsPending(this, name);
}

bool Behaviour::IsInvoking() const {
    return gameObject().runtime().namedCalls().IsPendingAny(this);
}

}  // namespace velmora
