/*
 * Keeps two flags, background and covered, and counts the app as paused while either is set. A
 * setter ignores a repeated value and stores a new one before it calls listeners, so they can
 * already query the new state. Pause listeners hear changes of the combined answer, state
 * listeners changes of the background flag.
 */
#include "platform/device/app_lifecycle.h"

#include <map>

#include "platform/core/statics.h"

namespace velmora {

namespace {

struct State {
    bool background = false;
    bool covered = false;
    int nextId = 1;
    std::map<int, AppLifecycle::PauseListener> pauseListeners;
    std::map<int, AppLifecycle::StateListener> stateListeners;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        // Resets the contents in place, so the object's address stays good. Ids start at 1 again,
        // so one kept from an earlier run may then belong to another listener.
        Statics::OnRuntimeEnd([s] { *s = State{}; });
        return s;
    }();
    return *state;
}

template <class Map, class... Args>
void Notify(const Map& listeners, Args... args) {
    // Copy: a listener may add or remove listeners.
    const Map copy = listeners;
    // Runs in id order, so in the order of adding; a listener removed during the round is still
    // called in it.
    for (const auto& [id, listener] : copy)
        listener(args...);
}

void ChangePaused(bool wasPaused) {
    // Being covered while already in the background changes nothing here, so no call is made.
    if (AppLifecycle::isPaused() != wasPaused)
        Notify(S().pauseListeners, AppLifecycle::isPaused());
}

}  // namespace

bool AppLifecycle::isPaused() {
    return S().background || S().covered;
}

bool AppLifecycle::inBackground() {
    return S().background;
}

bool AppLifecycle::covered() {
    return S().covered;
}

void AppLifecycle::SetInBackground(bool background) {
    if (S().background == background)
        return;
    const bool wasPaused = isPaused();
    S().background = background;
    ChangePaused(wasPaused);
    // State listeners get true for the foreground, after the pause listeners have run.
    Notify(S().stateListeners, !background);
}

void AppLifecycle::SetCovered(bool covered) {
    if (S().covered == covered)
        return;
    const bool wasPaused = isPaused();
    S().covered = covered;
    ChangePaused(wasPaused);
}

int AppLifecycle::AddPauseListener(PauseListener listener) {
    const int id = S().nextId++;
    S().pauseListeners.emplace(id, std::move(listener));
    return id;
}

void AppLifecycle::RemovePauseListener(int id) {
    S().pauseListeners.erase(id);
}

int AppLifecycle::AddStateListener(StateListener listener) {
    const int id = S().nextId++;
    S().stateListeners.emplace(id, std::move(listener));
    return id;
}

void AppLifecycle::RemoveStateListener(int id) {
    S().stateListeners.erase(id);
}

}  // namespace velmora
