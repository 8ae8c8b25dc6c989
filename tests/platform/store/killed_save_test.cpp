// A process killed at any moment of a save leaves a store that loads either the
// values of the last finished save or those of the save under way, whole.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/store/preference_store.h"
#include "test_support.h"

namespace velmora {
namespace {

using testing::FilesStartingWith;
using testing::LogRecorder;
using testing::ScratchDir;

// Large enough that a kill often lands in the middle of writing the file.
std::string Blob(int v) {
    std::string unit = std::to_string(v) + ",";
    std::string out;
    while (out.size() < 48 * 1024)
        out += unit;
    return out;
}

// Saves forever, each save one step further than the last, and reports every
// save that returned true on `ackFd`.
[[noreturn]] void SaveForever(const std::filesystem::path& dir, int ackFd) {
    PreferenceStore store(dir);
    int v = store.GetInt("a");
    for (;;) {
        ++v;
        store.SetInt("a", v);
        store.SetString("blob", Blob(v));
        store.SetFloat("f", static_cast<float>(v));
        store.SetInt("b", v);
        if (store.Save() && ::write(ackFd, &v, sizeof v) != sizeof v)
            ::_exit(3);
    }
}

TEST(KilledSaveTest, AlwaysLeavesTheOldOrTheNewValuesWhole) {
    ScratchDir dir;
    LogRecorder log;
    std::mt19937 rng(20240611);
    std::uniform_int_distribution<int> killAfterMicros(0, 15000);

    int previous = 0;
    int roundsWithProgress = 0;
    for (int round = 0; round < 50; ++round) {
        int ack[2];
        ASSERT_EQ(::pipe(ack), 0);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ack[0]);
            SaveForever(dir.path(), ack[1]);
        }
        ::close(ack[1]);
        // Wait for the child's first finished save, so that a slow start (a
        // sanitizer build, a busy machine) cannot eat the whole round; then kill
        // it at a random moment of the saves that follow.
        int acked = previous, v = 0;
        if (::read(ack[0], &v, sizeof v) == sizeof v)
            acked = std::max(acked, v);
        ::usleep(static_cast<useconds_t>(killAfterMicros(rng)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the saving child stopped on its own, status " << status;

        while (::read(ack[0], &v, sizeof v) == sizeof v)
            acked = std::max(acked, v);
        ::close(ack[0]);

        PreferenceStore store(dir.path());
        const int a = store.GetInt("a");
        SCOPED_TRACE("round " + std::to_string(round) + ", loaded " + std::to_string(a) +
                     ", last acknowledged " + std::to_string(acked));
        // A save reported as done is never lost; at most the one under way is added.
        ASSERT_GE(a, acked);
        ASSERT_LE(a, acked + 1);
        ASSERT_EQ(store.GetInt("b"), a);
        ASSERT_EQ(store.GetFloat("f"), static_cast<float>(a));
        ASSERT_EQ(store.GetString("blob"), a == 0 ? "" : Blob(a));
        roundsWithProgress += a > previous;
        previous = a;
    }
    EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.json.corrupt").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_GT(roundsWithProgress, 10) << "the kills came too early to test anything";
}

// Two copies of the game on one data directory: each save goes through a
// temporary file of its own, so the file on disk is always one save, whole.
TEST(KilledSaveTest, TwoWritersOnOneDirectoryNeverExposeAPartialFile) {
    ScratchDir dir;
    std::vector<pid_t> writers;
    for (int w = 1; w <= 2; ++w) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            PreferenceStore store(dir.path());
            for (int i = 0; i < 150; ++i) {
                store.SetString("blob", Blob(w * 1000 + i));
                store.SetInt("a", w * 1000 + i);
                store.Save();
            }
            ::_exit(0);
        }
        writers.push_back(child);
    }
    int reads = 0, torn = 0;
    auto alive = [&] {
        for (pid_t p : writers)
            if (::waitpid(p, nullptr, WNOHANG) == 0)
                return true;
        return false;
    };
    while (alive()) {
        const std::string text = testing::ReadFile(dir / "prefs.json");
        if (text.empty())
            continue;
        ++reads;
        try {
            auto json = nlohmann::json::parse(text);
            const int a = json["int"]["a"];
            torn += json["string"]["blob"] != Blob(a);
        } catch (const nlohmann::json::exception&) {
            ++torn;
        }
    }
    EXPECT_EQ(torn, 0) << "of " << reads << " reads";
    EXPECT_TRUE(FilesStartingWith(dir.path(), "prefs.json.tmp").empty());
}

}  // namespace
}  // namespace velmora
