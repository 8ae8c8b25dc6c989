#pragma once
// The simulated analytics SDK: an asynchronous dependency check whose
// continuation runs on a worker thread of the SDK, collection that can be
// switched on and off, and named events without parameters. Each event it
// receives is appended as a JSON line to events.jsonl in the data directory
// and written to the engine log.
//
// One SDK per runtime (a runtime service). Every operation but the
// continuation belongs to the main thread; the continuation must touch nothing
// the main thread uses unless it goes through a thread-safe queue. The check
// finishes in the tween phase of the frame it was asked in, before the frame's
// main-thread work runs, so a run repeats exactly.

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"

namespace velmora {
class Runtime;
}

namespace velmora::analytics_sdk {

enum class DependencyStatus {
    Available = 0,
    UnavailableDisabled = 1,
    UnavailableInvalid = 2,
    UnavailableMissing = 3,
    UnavailablePermission = 4,
    UnavailableUpdaterequired = 5,
    UnavailableUpdating = 6,
    UnavailableOther = 7,
};
std::string_view DependencyStatusName(DependencyStatus status);

class AnalyticsSdk : public Service {
  public:
    static constexpr const char kEventsFile[] = "events.jsonl";
    using Continuation = std::function<void(DependencyStatus)>;
    using EventListener = std::function<void(const std::string& name)>;

    explicit AnalyticsSdk(Runtime& runtime);

    static AnalyticsSdk& Current();

    // Runs the check on a worker thread and calls `continuation` there with the result.
    void CheckAndFixDependenciesAsync(Continuation continuation);
    size_t pendingChecks() const { return pending_.size(); }
    // The name of the default app instance.
    std::string DefaultInstance() const { return "velmora"; }
    void SetAnalyticsCollectionEnabled(bool enabled) { collectionEnabled_ = enabled; }
    bool collectionEnabled() const { return collectionEnabled_; }
    // Receives the event, unless collection is off. Throws when the simulation is told to.
    void LogEvent(const std::string& name);

    // The simulation's controls.
    void SetDataDirectory(std::filesystem::path directory) { dataDirectory_ = std::move(directory); }
    void SetDependencyResult(DependencyStatus status) { dependencyResult_ = status; }
    void ThrowOnLogEvent(bool doThrow) { throwOnLog_ = doThrow; }

    // Every event received, in order.
    int AddEventListener(EventListener listener);
    void RemoveEventListener(int id);

    void OnTweenPhase(float scaledDelta) override;

  private:
    struct Check {
        Continuation continuation;
        DependencyStatus result;
    };

    void Append(const std::string& name);

    std::filesystem::path dataDirectory_;
    DependencyStatus dependencyResult_ = DependencyStatus::Available;
    bool collectionEnabled_ = true;
    bool throwOnLog_ = false;
    std::vector<Check> pending_;
    int nextId_ = 1;
    std::map<int, EventListener> listeners_;
};

}  // namespace velmora::analytics_sdk
