// The simulated analytics SDK: the dependency check's continuation on a worker
// thread, and the events it receives. Build this test with
// -fsanitize=thread to check the hand-over for data races.

#include "platform/analytics_sdk/analytics_sdk.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/ads_sdk/ads_sdk.h"
#include "support/runtime_fixture.h"

namespace velmora::analytics_sdk {
namespace {

class AnalyticsSdkTest : public testing::RuntimeFixture {
  protected:
    AnalyticsSdk& sdk() { return runtime->Get<AnalyticsSdk>(); }
};

TEST_F(AnalyticsSdkTest, TheContinuationRunsOnAWorkerAndItsResultReachesTheMainThreadThroughTheExecutor) {
    // Taken on the main thread and copied into each continuation, so the worker can post without
    // touching the runtime.
    const ads_sdk::MainThreadExecutor executor = runtime->Get<ads_sdk::AdsSdk>().executor();
    const std::thread::id main = std::this_thread::get_id();
    // Written by the main thread only; the worker posts, never writes.
    std::vector<DependencyStatus> results;
    // Like `results`, changed only inside the posted work, so neither needs a lock.
    int onWorker = 0;
    sdk().SetDependencyResult(DependencyStatus::UnavailableUpdating);
    for (int i = 0; i < 50; ++i)
        sdk().CheckAndFixDependenciesAsync([executor, main, &results, &onWorker](DependencyStatus status) {
            // Must be worked out here, on the thread that runs the continuation; inside the posted
            // work it would always be the main thread.
            const bool worker = std::this_thread::get_id() != main;
            executor.ExecuteInUpdate([&results, &onWorker, status, worker] {
                results.push_back(status);
                onWorker += worker ? 1 : 0;
            });
        });
    // Posted work waits for a frame, so nothing can have arrived, however fast the workers were.
    EXPECT_TRUE(results.empty());
    Frames(1);
    // One frame is enough to deliver all fifty results, with no check left pending.
    EXPECT_EQ(results.size(), 50u);
    EXPECT_EQ(onWorker, 50);
    EXPECT_EQ(results.front(), DependencyStatus::UnavailableUpdating);
    EXPECT_EQ(sdk().pendingChecks(), 0u);
}

TEST_F(AnalyticsSdkTest, EventsAreAppendedAsJsonLinesUnlessCollectionIsOff) {
    // mkdtemp writes the chosen name over the X's, so this has to be a writable array and not a
    // pointer to a literal.
    char pattern[] = "/tmp/velmora-analytics-XXXXXX";
    const std::filesystem::path dir = mkdtemp(pattern);
    sdk().SetDataDirectory(dir);
    std::vector<std::string> heard;
    sdk().AddEventListener([&](const std::string& name) { heard.push_back(name); });
    sdk().LogEvent("first");
    sdk().SetAnalyticsCollectionEnabled(false);
    // Dropped for good: it reaches neither the file nor the listener, and switching collection on
    // again does not bring it back.
    sdk().LogEvent("dropped");
    sdk().SetAnalyticsCollectionEnabled(true);
    sdk().LogEvent("second \"quoted\"");
    std::ifstream in(dir / AnalyticsSdk::kEventsFile);
    std::stringstream text;
    text << in.rdbuf();
    // One object per line, with quotes escaped in the file, while listeners receive the name as it
    // was logged.
    EXPECT_EQ(text.str(), "{\"name\":\"first\"}\n{\"name\":\"second \\\"quoted\\\"\"}\n");
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second \"quoted\""}));
    std::filesystem::remove_all(dir);
}

TEST_F(AnalyticsSdkTest, AnUnwritableDirectoryLosesTheFileLineButNotTheEvent) {
    // Directories cannot be created under /proc, even by root, so the write fails on any account.
    sdk().SetDataDirectory("/proc/velmora-cannot-exist");
    int heard = 0;
    sdk().AddEventListener([&](const std::string&) { ++heard; });
    EXPECT_NO_THROW(sdk().LogEvent("e"));
    EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace velmora::analytics_sdk
