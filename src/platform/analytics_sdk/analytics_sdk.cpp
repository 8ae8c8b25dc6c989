/*
 * Simulates an analytics service driven by the frame. Dependency checks wait in pending_ until the
 * tween phase, which runs each continuation on a worker thread. Logged events go at once to the
 * events file, the log and the listeners, in that order.
 */
#include "platform/analytics_sdk/analytics_sdk.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/runtime.h"

namespace velmora::analytics_sdk {

std::string_view DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableInvalid:
            return "UnavailableInvalid";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailablePermission:
            return "UnavailablePermission";
        case DependencyStatus::UnavailableUpdaterequired:
            return "UnavailableUpdaterequired";
        case DependencyStatus::UnavailableUpdating:
            return "UnavailableUpdating";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

AnalyticsSdk::AnalyticsSdk(Runtime&) {}

AnalyticsSdk& AnalyticsSdk::Current() {
    return Runtime::Current().Get<AnalyticsSdk>();
}

void AnalyticsSdk::CheckAndFixDependenciesAsync(Continuation continuation) {
    // The result is fixed when the check is asked for; changing it later affects only later
    // checks.
    pending_.push_back({std::move(continuation), dependencyResult_});
}

void AnalyticsSdk::OnTweenPhase(float) {
    std::vector<Check> due;
    // Swapping empties the list first, so a check asked for by a continuation waits for the next
    // tween phase.
    due.swap(pending_);
    for (Check& check : due) {
        std::thread worker([&check] { check.continuation(check.result); });
        // The main thread waits here, so checks finish one at a time and in order. A continuation
        // that waited for the main thread would never return.
        worker.join();
    }
}

void AnalyticsSdk::LogEvent(const std::string& name) {
    // Comes before the collection test, so it throws even with collection off.
    if (throwOnLog_)
        throw std::runtime_error("analytics is not started: cannot log '" + name + "'");
    if (!collectionEnabled_)
        return;
    Append(name);
    Log::Info("Analytics event: " + name);
    for (auto& [id, listener] : std::map<int, EventListener>(listeners_))
        listener(name);
}

void AnalyticsSdk::Append(const std::string& name) {
    // Without a directory nothing is stored, but the log and the listeners still get the event.
    if (dataDirectory_.empty())
        return;
    const std::filesystem::path file = dataDirectory_ / kEventsFile;
    std::error_code ec;
    // An error here is not examined; if the directory cannot be made, the stream fails and the
    // warning below reports it.
    std::filesystem::create_directories(dataDirectory_, ec);
    std::ofstream out(file, std::ios::app);
    nlohmann::ordered_json line;
    line["name"] = name;
    out << line.dump() << '\n';
    // Flushing brings a write error out before the stream is tested.
    out.flush();
    if (!out)
        Log::Warning("Analytics: cannot append to " + file.string() + "; the event '" + name +
                     "' is not stored");
}

int AnalyticsSdk::AddEventListener(EventListener listener) {
    const int id = nextId_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void AnalyticsSdk::RemoveEventListener(int id) {
    listeners_.erase(id);
}

}  // namespace velmora::analytics_sdk
