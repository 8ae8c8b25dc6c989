// The game in a real window under Xvfb: a screenshot of a level in play whose
// pixels show the lot and each car where the camera maths puts them, and a real
// mouse drag (xdotool) that sends a free car off the board.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "game_process.h"

namespace velmora::e2e {
namespace {

using Json = nlohmann::json;
using Rgb = std::array<float, 3>;

class DesktopGame : public ::testing::Test {
  protected:
    void SetUp() override {
        if (std::getenv("VELMORA_NO_XVFB"))
            GTEST_SKIP() << "xvfb-run is not installed (scripts/install-deps.sh installs it): "
                            "the desktop end-to-end tests need a virtual X server";
        if (!std::getenv("DISPLAY"))
            GTEST_SKIP() << "no X display: run this test under xvfb-run";
        dir_ = std::filesystem::temp_directory_path() /
               ("velmora_desktop_" + std::to_string(getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override {
        if (!dir_.empty() && !HasFailure())
            std::filesystem::remove_all(dir_);
    }

    std::string Command(const std::string& args) const {
        return std::string(VELMORA_BINARY) + " play --levels " LEVELS_FILE " --data-dir " +
               (dir_ / "data").string() + " --skip-splash --window 540x960 " + args + " 2>" +
               (dir_ / "stderr.txt").string();
    }
    std::string Stderr() const {
        std::ifstream in(dir_ / "stderr.txt");
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    std::filesystem::path dir_;
};

// The median colour of the square of side 2r + 1 around a point: a thin
// marking line or an edge pixel does not decide it.
Rgb Median(const Picture& p, float x, float y, int r) {
    std::array<std::vector<float>, 3> ch;
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            int px = std::clamp(static_cast<int>(x) + dx, 0, p.width - 1);
            int py = std::clamp(static_cast<int>(y) + dy, 0, p.height - 1);
            Rgb c = p.At(px, py);
            for (int i = 0; i < 3; ++i)
                ch[i].push_back(c[i]);
        }
    Rgb m;
    for (int i = 0; i < 3; ++i) {
        std::nth_element(ch[i].begin(), ch[i].begin() + static_cast<long>(ch[i].size() / 2), ch[i].end());
        m[i] = ch[i][ch[i].size() / 2];
    }
    return m;
}

// Whether a pixel is the base colour under some light: the base scaled by a
// plausible factor, channel by channel within a small error.
::testing::AssertionResult LitFrom(const Rgb& pixel, const Json& base) {
    Rgb b = {base[0].get<float>(), base[1].get<float>(), base[2].get<float>()};
    float bb = b[0] * b[0] + b[1] * b[1] + b[2] * b[2];
    float k = (pixel[0] * b[0] + pixel[1] * b[1] + pixel[2] * b[2]) / std::max(bb, 1e-6f);
    float off = 0;
    for (int i = 0; i < 3; ++i)
        off = std::max(off, std::abs(pixel[i] - k * b[i]));
    std::ostringstream what;
    what << "pixel (" << pixel[0] << ", " << pixel[1] << ", " << pixel[2] << ") against base " << base.dump()
         << ": light factor " << k << ", off by " << off;
    if (k >= 0.45f && k <= 1.4f && off <= 0.09f)
        return ::testing::AssertionSuccess() << what.str();
    return ::testing::AssertionFailure() << what.str();
}

float Luminance(const Rgb& c) {
    return 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2];
}

TEST_F(DesktopGame, AScreenshotShowsTheLotAndEachCarWhereTheCameraProjectsThem) {
    const auto shot = dir_ / "shot.png";
    GameProcess game(Command("--screenshot " + shot.string() + " --after 3 --probe"));
    std::optional<Json> probe = game.Next("projection");
    ASSERT_EQ(0, game.Wait()) << Stderr();
    ASSERT_TRUE(probe) << "no projection line; stderr:\n" << Stderr();
    ASSERT_FALSE(probe->contains("error")) << probe->dump();
    std::string error;
    std::optional<Picture> picture = ReadPng(shot, &error);
    ASSERT_TRUE(picture) << error;
    ASSERT_EQ((*probe)["screen"][0].get<int>(), picture->width);
    ASSERT_EQ((*probe)["screen"][1].get<int>(), picture->height);

    // Not blank: a real share of the picture differs from its corner, with contrast.
    Rgb corner = picture->At(picture->width / 2, 2);
    int differ = 0, total = 0;
    float lo = 1, hi = 0;
    for (int y = 0; y < picture->height; y += 4)
        for (int x = 0; x < picture->width; x += 4, ++total) {
            Rgb c = picture->At(x, y);
            float lum = 0.3f * c[0] + 0.59f * c[1] + 0.11f * c[2];
            lo = std::min(lo, lum);
            hi = std::max(hi, lum);
            differ +=
                std::abs(c[0] - corner[0]) + std::abs(c[1] - corner[1]) + std::abs(c[2] - corner[2]) > 0.1f;
        }
    EXPECT_GT(differ, total / 10);
    EXPECT_GT(hi - lo, 0.4f);

    const Json& lot = (*probe)["lot"];
    ASSERT_EQ("Pattern", lot["object"]) << lot.dump();
    EXPECT_TRUE(LitFrom(Median(*picture, lot["screen"][0], lot["screen"][1], 3), lot["color"]));

    const Json& cars = (*probe)["cars"];
    ASSERT_EQ(3u, cars.size()) << probe->dump();
    for (const Json& car : cars) {
        SCOPED_TRACE(car.dump());
        EXPECT_TRUE(car["onOwner"].get<bool>())
            << "the car's own shape is what the camera sees at its centre";
        EXPECT_TRUE(LitFrom(Median(*picture, car["screen"][0], car["screen"][1], 1), car["color"]));
    }
    // The front reads on screen: each headlight shows near-white where the
    // camera projects it. And the sun casts each car's shadow: where the roof's
    // middle falls on the lot, the lot is clearly darker than in the open.
    const Rgb openLot = Median(*picture, lot["screen"][0], lot["screen"][1], 3);
    const float openLight = Luminance(openLot);
    int shadowsOnLot = 0;
    for (const Json& car : cars) {
        SCOPED_TRACE(car.dump());
        ASSERT_EQ(2u, car["headlights"].size());
        for (const Json& lamp : car["headlights"]) {
            ASSERT_TRUE(lamp["onOwner"].get<bool>()) << "a headlight faces the camera on its own car";
            const Rgb c = picture->At(static_cast<int>(lamp["screen"][0].get<float>()),
                                      static_cast<int>(lamp["screen"][1].get<float>()));
            EXPECT_GT(std::min({c[0], c[1], c[2]}), 0.72f)
                << "headlight pixel " << c[0] << ", " << c[1] << ", " << c[2];
        }
        const Json& shadow = car["shadow"];
        if (shadow["object"] != "Pattern")
            continue;
        ++shadowsOnLot;
        const Rgb c = Median(*picture, shadow["screen"][0], shadow["screen"][1], 1);
        EXPECT_LT(Luminance(c), openLight * 0.8f) << "shadow pixel " << c[0] << ", " << c[1] << ", " << c[2];
    }
    EXPECT_GT(shadowsOnLot, 0) << "some car casts its shadow onto the open lot";

    // Nothing is mirrored: the van on the right-hand column is right of the
    // car on the left-hand one.
    EXPECT_GT(cars[1]["screen"][0].get<float>(), cars[0]["screen"][0].get<float>() + 40);
}

std::string Capture(const std::string& command) {
    std::string out;
    if (FILE* p = popen(command.c_str(), "r")) {
        char buf[256];
        while (fgets(buf, sizeof buf, p))
            out += buf;
        pclose(p);
    }
    return out;
}

TEST_F(DesktopGame, AMouseDragSendsAFreeCarOffTheBoard) {
    // Level 1 of the fixture: one car, nothing in its way up the board.
    GameProcess game(Command("--level 1 --probe --after 2.5 --exit-after 14 --state-at-exit"));
    std::optional<Json> probe = game.Next("projection");
    ASSERT_TRUE(probe) << "no projection line; stderr:\n" << Stderr();
    ASSERT_EQ(1u, (*probe)["cars"].size()) << probe->dump();
    const Json& start = (*probe)["cars"][0];
    const int x = start["window"][0], y = start["window"][1];

    std::string window = Capture("xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1");
    window.erase(std::remove(window.begin(), window.end(), '\n'), window.end());
    ASSERT_FALSE(window.empty()) << "no window named Velmora";
    // Press on the car, drag 150 window units up the screen in steps, release.
    std::ostringstream drag;
    drag << "xdotool mousemove --window " << window << ' ' << x << ' ' << y << " mousedown 1";
    for (int i = 1; i <= 10; ++i)
        drag << " sleep 0.03 mousemove --window " << window << ' ' << x << ' ' << y - 15 * i;
    drag << " mouseup 1";
    ASSERT_EQ(0, std::system(drag.str().c_str())) << drag.str();

    std::optional<Json> state = game.Next("state");
    EXPECT_EQ(0, game.Wait()) << Stderr();
    ASSERT_TRUE(state) << "no state line at exit; stderr:\n" << Stderr();
    // The car has driven out: it is off the board (the level won), or on its way.
    const Json& cars = (*state)["cars"];
    bool left = cars.empty() || cars[0]["IsFinishing"].get<bool>();
    EXPECT_TRUE(left) << state->dump();
    EXPECT_TRUE(cars.empty() || cars[0]["position"] != start["world"]) << state->dump();
}

// The engine log's running lines (moves, panels, the level number) reach a
// terminal only in a development run; a normal one shows just what went wrong.
TEST_F(DesktopGame, ANormalRunPrintsNoRunningLinesADevelopmentRunDoes) {
    const auto shot = (dir_ / "shot.png").string();
    for (bool development : {false, true}) {
        GameProcess game(
            Command("--screenshot " + shot + " --after 1" + (development ? " --development" : "")));
        ASSERT_EQ(0, game.Wait()) << Stderr();
        const bool talk = Stderr().find("] [info] ") != std::string::npos;
        EXPECT_EQ(talk, development) << (development ? "development" : "normal") << " run, stderr:\n"
                                     << Stderr();
    }
}

// xvfb-run starts no window manager, so nobody carries out SDL's own
// full-screen request: the game must cover the screen by itself.
TEST_F(DesktopGame, F11WithoutAWindowManagerFillsTheScreenWithTheGame) {
    GameProcess game("cd " + dir_.string() + " && " + Command("--level 1 --exit-after 9"));
    std::string window = Capture("xdotool search --sync --onlyvisible --name '^Velmora$' | head -n 1");
    window.erase(std::remove(window.begin(), window.end(), '\n'), window.end());
    ASSERT_FALSE(window.empty()) << "no window named Velmora";
    // Print saves the frame as drawn after the switch.
    const std::string keys =
        "xdotool windowfocus --sync " + window + " sleep 1 key F11 sleep 2.5 key Print sleep 1.5";
    ASSERT_EQ(0, std::system(keys.c_str())) << keys;
    EXPECT_EQ(0, game.Wait()) << Stderr();

    std::optional<std::filesystem::path> saved;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
        if (entry.path().extension() == ".png")
            saved = entry.path();
    ASSERT_TRUE(saved) << "Print saved no frame; stderr:\n" << Stderr();
    std::string error;
    std::optional<Picture> picture = ReadPng(*saved, &error);
    ASSERT_TRUE(picture) << error;
    const std::string size = Capture("xdotool getdisplaygeometry");
    EXPECT_EQ(std::to_string(picture->width) + " " + std::to_string(picture->height) + "\n", size);
    // The game is drawn to every edge: no black beyond the window's old place.
    int black = 0, total = 0;
    for (int y = 0; y < picture->height; y += 8)
        for (int x : {2, picture->width / 2, picture->width - 3}) {
            const Rgb c = picture->At(x, y);
            black += c[0] + c[1] + c[2] < 0.05f;
            ++total;
        }
    EXPECT_LT(black, total / 20) << black << " of " << total << " sampled pixels are black";
}

// The splash shows before the level pack is in; a pack that does not load still
// ends the run with its faults, and the data directory is left as it was.
TEST_F(DesktopGame, ALevelPackThatDoesNotLoadEndsTheRunWithItsFaultsAndWritesNothing) {
    const auto broken = dir_ / "broken.json";
    std::ofstream(broken) << R"({"obstacles": [], "movableObjects": [], "levels": [{"size": [0, 3]}]})";
    for (const char* start : {"", "--skip-splash"}) {
        SCOPED_TRACE(start[0] ? start : "with the splash");
        GameProcess game(std::string(VELMORA_BINARY) + " play --levels " + broken.string() + " --data-dir " +
                         (dir_ / "data").string() + " --window 540x960 --exit-after 20 " + start + " 2>" +
                         (dir_ / "stderr.txt").string());
        EXPECT_EQ(2, game.Wait()) << Stderr();
        EXPECT_NE(std::string::npos,
                  Stderr().find("velmora: " + broken.string() +
                                ": levels[0].size: grid size 0 x 3 must be at least 1 x 1"))
            << Stderr();
        EXPECT_FALSE(std::filesystem::exists(dir_ / "data" / "prefs.json"));
    }
}

TEST(DesktopWithoutDisplay, SaysSoAndPlaysTheHeadlessDemoInstead) {
    auto dir = std::filesystem::temp_directory_path() / ("velmora_nodisplay_" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    GameProcess game("env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " + std::string(VELMORA_BINARY) +
                     " play --levels " LEVELS_FILE " --data-dir " + (dir / "data").string() + " 2>" +
                     (dir / "stderr.txt").string());
    std::string out;
    while (std::optional<std::string> line = game.Line())
        out += *line + "\n";
    EXPECT_EQ(0, game.Wait());
    std::ifstream in(dir / "stderr.txt");
    std::string err{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(std::string::npos, err.find("no display to open a window on")) << err;
    EXPECT_FALSE(out.empty()) << "the demo tells what it plays";
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace velmora::e2e
