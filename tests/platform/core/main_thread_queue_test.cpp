// Work posted to the main-thread queue from other threads, as an SDK's
// callbacks post it, runs on the main thread in the frame, in posting order.

#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "platform/core/main_thread_queue.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

class MainThreadQueueTest : public RuntimeFixture {};

TEST_F(MainThreadQueueTest, WorkPostedFromOtherThreadsRunsInTheFrameOnTheMainThreadInOrder) {
    constexpr int kThreads = 4;
    constexpr int kPosts = 2000;
    MainThreadQueue& queue = runtime->mainThread();
    const std::thread::id mainThread = std::this_thread::get_id();
    // Touched only by the posted work, so only on the main thread.
    std::vector<std::vector<int>> ran(kThreads);
    int ranOffTheMainThread = 0, total = 0;

    std::vector<std::thread> posters;
    for (int t = 0; t < kThreads; ++t)
        posters.emplace_back([&, t] {
            for (int i = 0; i < kPosts; ++i)
                queue.Post([&, t, i] {
                    if (std::this_thread::get_id() != mainThread)
                        ++ranOffTheMainThread;
                    ran[static_cast<size_t>(t)].push_back(i);
                    ++total;
                });
        });
    // Frames drain the queue while the threads are still posting.
    for (int frame = 0; frame < 100000 && total < kThreads * kPosts; ++frame)
        Frames(1);
    for (std::thread& poster : posters)
        poster.join();
    // The frames may all have run before the last posts came in.
    Frames(1);

    EXPECT_EQ(total, kThreads * kPosts);
    EXPECT_EQ(ranOffTheMainThread, 0);
    for (int t = 0; t < kThreads; ++t) {
        ASSERT_EQ(ran[static_cast<size_t>(t)].size(), static_cast<size_t>(kPosts));
        for (int i = 0; i < kPosts; ++i)
            ASSERT_EQ(ran[static_cast<size_t>(t)][static_cast<size_t>(i)], i) << "thread " << t;
    }
    EXPECT_TRUE(queue.Empty());
}

TEST_F(MainThreadQueueTest, NothingRunsAtPostAndWorkPostedByWorkWaitsForTheNextFrame) {
    MainThreadQueue& queue = runtime->mainThread();
    std::vector<int> ran;
    std::thread poster([&] {
        queue.Post([&] {
            ran.push_back(1);
            queue.Post([&] { ran.push_back(2); });
        });
    });
    poster.join();
    EXPECT_TRUE(ran.empty()) << "posting runs nothing";
    Frames(1);
    EXPECT_EQ(ran, std::vector<int>{1});
    Frames(1);
    EXPECT_EQ(ran, (std::vector<int>{1, 2}));
}

}  // namespace
}  // namespace velmora
