// The desktop's system bridge: the opener is started without a shell, so an
// address reaches it as one argument whatever it holds, and an opener that
// cannot start is logged and reported, not fatal.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/desktop/desktop_bridge.h"
#include "platform/desktop/process_spawn.h"
#include "support/log_recorder.h"

namespace velmora::desktop {
namespace {

class BridgeTest : public ::testing::Test {
  protected:
    BridgeTest() {
        char name[] = "/tmp/velmora-bridge-XXXXXX";
        dir = mkdtemp(name);
        // An opener that writes how many arguments it got, then each on a line.
        opener = dir / "opener";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"" << (dir / "args").string()
                              << "\"\n";
        chmod(opener.c_str(), 0755);
    }
    ~BridgeTest() override { std::filesystem::remove_all(dir); }

    std::string ArgsWhenDone(pid_t child) {
        for (int i = 0; i < 500 && !ExitStatusIfDone(child); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream in(dir / "args");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::filesystem::path dir, opener;
};

TEST_F(BridgeTest, AnAddressWithSpacesQuotesAndSemicolonsIsOneArgument) {
    const std::string url = "https://example.com/a b?q=\"x\";rm -rf $HOME;echo 'y' `id` && true";
    SpawnResult started = Spawn(opener.string(), {url});
    ASSERT_GT(started.pid, 0) << started.error;
    EXPECT_EQ(ArgsWhenDone(started.pid), "1\n" + url + "\n");
}

TEST_F(BridgeTest, TheBridgeOpensWithItsOpenerAndLogsOneThatCannotStart) {
    DesktopBridge bridge(opener.string());
    EXPECT_TRUE(bridge.OpenUrl("https://example.com/more games"));
    for (int i = 0; i < 500 && !std::filesystem::exists(dir / "args"); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(dir / "args");
    std::string count, arg;
    std::getline(in, count);
    std::getline(in, arg);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(arg, "https://example.com/more games");

    testing::LogRecorder log;
    DesktopBridge missing((dir / "no-such-opener").string());
    EXPECT_FALSE(missing.OpenUrl("https://example.com"));
    EXPECT_NE(log.Find(LogLevel::Warning, {"cannot open https://example.com", "no-such-opener"}), "");
}

}  // namespace
}  // namespace velmora::desktop
