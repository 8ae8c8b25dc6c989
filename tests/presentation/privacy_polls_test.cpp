// The privacy gate's splash-ad polls: when each first looks, how soon it sees
// an ad that loads later, that each stops once it has shown its ad, and that
// the rectangle banner's poll is there but never started by the gate.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/store/preference_store.h"
#include "presentation/ad_requests.h"
#include "presentation/privacy_script.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

struct Shown {
    std::string request;
    double time;
};

class PrivacyPollsTest : public testing::RuntimeFixture {
  protected:
    PrivacyPollsTest() {
        char pattern[] = "/tmp/velmora-polls-XXXXXX";
        dir = mkdtemp(pattern);
        prefs = std::make_unique<PreferenceStore>(dir);
        PreferenceStore::SetCurrent(prefs.get());
        AdRequests::Handlers handlers;
        handlers.onRequest = [this](const std::string& request) {
            shown.push_back({request, runtime->time().time()});
        };
        handlers.takeLoaded = [this](const std::string& flag) { return loaded.erase(flag) > 0; };
        AdRequests::Install(handlers);
        gate = &runtime->CreateObject("privacy_script")->AddComponent<privacy_script>();
    }
    ~PrivacyPollsTest() override {
        AdRequests::Install({});
        runtime.reset();
        PreferenceStore::SetCurrent(nullptr);
        prefs.reset();
        std::filesystem::remove_all(dir);
    }

    // When `request` was made, or -1.
    double ShownAt(const std::string& request) const {
        for (const Shown& s : shown)
            if (s.request == request)
                return s.time;
        return -1;
    }
    int Count(const std::string& request) const {
        int n = 0;
        for (const Shown& s : shown)
            n += s.request == request ? 1 : 0;
        return n;
    }
    // The flag goes up now, as a format manager's successful load sets it.
    void Load(const std::string& flag) { loaded.insert(flag); }

    std::filesystem::path dir;
    std::unique_ptr<PreferenceStore> prefs;
    std::set<std::string> loaded;
    std::vector<Shown> shown;
    privacy_script* gate = nullptr;
};

struct PollCase {
    const char* name;
    const char* flag;
    const char* show;
    double loadsAt;   // seconds after the gate starts
    double earliest;  // the show comes no sooner
    double latest;    // and no later
};

class PollTimingTest : public PrivacyPollsTest, public ::testing::WithParamInterface<PollCase> {};

TEST_P(PollTimingTest, EachPollShowsItsAdOnceAtItsTime) {
    const PollCase& c = GetParam();
    Advance(c.loadsAt);
    Load(c.flag);
    Advance(12.0 - c.loadsAt);
    const double at = ShownAt(c.show);
    ASSERT_GE(at, 0) << c.show << " never shown";
    EXPECT_GE(at, c.earliest - 1e-6);
    EXPECT_LE(at, c.latest + 1e-6);
    // Shown once: the poll has stopped, and a later load is not shown by it.
    Load(c.flag);
    Advance(5.0);
    EXPECT_EQ(Count(c.show), 1);
}

constexpr double kFrame = 1.0 / 60;
INSTANTIATE_TEST_SUITE_P(
    Polls, PollTimingTest,
    ::testing::Values(
        // Loaded before the polls start: the first look, 3.25 s in.
        PollCase{"BannerReadyEarly", "isSplashBannerAdLoaded", "ShowBanner", 0, 3.25, 3.25 + kFrame},
        PollCase{"AdaptiveReadyEarly", "isAdaptiveBannerAdLoaded_onMainMenu", "ShowAdaptiveBanner", 0, 3.25,
                 3.25 + kFrame},
        // Loaded late: the standard banner's poll looks every 0.1 s.
        PollCase{"BannerLoadsLate", "isSplashBannerAdLoaded", "ShowBanner", 5.03, 5.03, 5.13 + kFrame},
        PollCase{"AdaptiveLoadsLate", "isAdaptiveBannerAdLoaded_onMainMenu", "ShowAdaptiveBanner", 5.03, 5.03,
                 5.28 + kFrame},
        // An interstitial loaded at 2 s waits for its poll's first look at 7 s.
        PollCase{"InterstitialAtTwo", "isSplashInterstitialAdLoaded", "ShowInterstitialAd", 2.0, 7.0,
                 7.0 + kFrame},
        PollCase{"InterstitialLoadsLate", "isSplashInterstitialAdLoaded", "ShowInterstitialAd", 9.02, 9.02,
                 9.27 + kFrame}),
    [](const auto& param) { return std::string(param.param.name); });

TEST_F(PrivacyPollsTest, TheGateNeverStartsTheRectanglePollButAControlCanCallIt) {
    Load("isRectBannerAdLoaded_Splash");
    Advance(15.0);
    EXPECT_FALSE(gate->IsInvoking("showarectangle"));
    EXPECT_EQ(Count("ShowRectBanner"), 0);
    EXPECT_TRUE(loaded.count("isRectBannerAdLoaded_Splash")) << "its flag is left for whoever asks";
    gate->showarectangle();
    EXPECT_EQ(Count("ShowRectBanner"), 1);
    EXPECT_FALSE(loaded.count("isRectBannerAdLoaded_Splash"));
}

TEST_F(PrivacyPollsTest, NothingLoadedKeepsThePollsRunningWithoutShowingAnything) {
    Advance(20.0);
    for (const char* poll : {"show_banner", "showadaptivead", "showIntersetial"})
        EXPECT_TRUE(gate->IsInvoking(poll)) << poll;
    EXPECT_TRUE(shown.empty());
}

}  // namespace
}  // namespace velmora
