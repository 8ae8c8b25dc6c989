/*
 * Checks the audio facility's rules through a backend that records requests instead of sounding
 * them. Sounds and vibrations pass through the volume, the vibration switch and the
 * short-vibration gap, and what gets through ends up in the request list that the tests read. Most
 * tests drive a recorder of their own with a hand-set clock; the last ones use the shared headless
 * recorder, which the runtime's clock drives and its end resets. When a settings store is
 * installed, volume and switch are kept there.
 */
#include "platform/kit/audio_facility.h"

#include <gtest/gtest.h>

#include "platform/kit/recording_audio.h"
#include "platform/store/preference_store.h"
#include "platform/store/prefs_settings.h"
#include "platform/store/test_support.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using Kind = RecordingAudio::Request::Kind;
using Strings = std::vector<std::string>;

class AudioFacilityTest : public ::testing::Test {
  protected:
    // The lambda reads this value at the time of each request, so a test moves the clock by
    // assigning to it.
    double now = 0;
    RecordingAudio audio{[this] { return now; }};
};

TEST_F(AudioFacilityTest, RecordsSoundsWithPitchVolumeAndGain) {
    audio.SetVolume(0.5f);
    audio.PlaySound("horn_short");
    audio.PlaySound("final_coin", 0.75f, 0.8f);
    ASSERT_EQ(audio.requests().size(), 2u);
    const auto& coin = audio.requests()[1];
    EXPECT_EQ(coin.kind, Kind::Sound);
    EXPECT_EQ(coin.name, "final_coin");
    EXPECT_EQ(coin.pitch, 0.75f);
    EXPECT_EQ(coin.volume, 0.8f);
    // Gain is the request's volume times the facility's: 0.8 * 0.5 = 0.4. The recorded volume
    // stays as the caller gave it.
    EXPECT_FLOAT_EQ(coin.gain, 0.4f);
    EXPECT_EQ(audio.Names(), (Strings{"sound horn_short", "sound final_coin"}));
}

// A long headless run makes sounds without end; the record keeps the latest.
TEST_F(AudioFacilityTest, TheRecordKeepsTheLatestRequestsOnly) {
    // Going past the limit several times, and by an uneven amount, shows that trimming keeps
    // working and not just once.
    const size_t made = RecordingAudio::kKept * 3 + 7;
    for (size_t i = 0; i < made; ++i)
        audio.PlaySound("s" + std::to_string(i));
    ASSERT_EQ(audio.requests().size(), RecordingAudio::kKept);
    EXPECT_EQ(audio.dropped(), made - RecordingAudio::kKept);
    EXPECT_EQ(audio.requests().back().name, "s" + std::to_string(made - 1));
    // With kKept entries left, the oldest one has the index made - kKept; those before it were
    // dropped.
    EXPECT_EQ(audio.requests().front().name, "s" + std::to_string(made - RecordingAudio::kKept));
    audio.Clear();
    EXPECT_EQ(audio.dropped(), 0u);
}

// The time is a reading of the clock, not a distance from the case before.
struct ShortVibrationCase {
    double at;
    bool plays;
};

TEST_F(AudioFacilityTest, AShortVibrationWithin70MillisecondsOfThePreviousIsDropped) {
    // Each step measures from the last short vibration that played.
    const ShortVibrationCase cases[] = {
        {0.0, true},   {0.069, false},  {0.07, true},    // exactly the gap plays
        {0.11, false}, {0.1399, false}, {0.1401, true},  // 0.07 after 0.07
        {1.0, true},   {1.0, false},                     // the same moment twice
    };
    // A refused request does not restart the gap: 0.07 plays although 0.069 was refused a moment
    // earlier, because it is measured from 0.0. In the same way 0.1399 is 0.0699 after 0.07 and is
    // refused, while 0.1401 is 0.0701 after it and plays.
    for (const auto& c : cases) {
        now = c.at;
        EXPECT_EQ(audio.VibrateShort(), c.plays) << "at " << c.at;
    }
    // The four that played, at 0, 0.07, 0.1401 and 1.0; refused ones leave no record.
    EXPECT_EQ(audio.requests().size(), 4u);
    EXPECT_TRUE(audio.requests()[0].isShort);
}

TEST_F(AudioFacilityTest, PatternsAreNotThrottledAndNothingVibratesWhenSwitchedOff) {
    EXPECT_TRUE(audio.Vibrate("level_finish"));
    EXPECT_TRUE(audio.Vibrate("level_finish"));
    EXPECT_TRUE(audio.VibrateShort()) << "a pattern does not hold back a short vibration";

    audio.SetVibrationEnabled(false);
    // Far beyond the gap, so the refusal that follows can come from the switch alone.
    now = 5;
    EXPECT_FALSE(audio.VibrateShort());
    EXPECT_FALSE(audio.Vibrate("level_finish"));
    // The switch covers vibrations and leaves sounds alone.
    audio.PlaySound("horn_short");
    EXPECT_EQ(audio.Names(),
              (Strings{"vibrate level_finish", "vibrate level_finish", "vibrate short", "sound horn_short"}));
}

TEST_F(AudioFacilityTest, VolumeIsClampedAndListenersHearEveryChange) {
    Strings heard;
    int token = audio.AddVolumeListener([&](float v) { heard.push_back(std::to_string(v)); });
    audio.SetVolume(2.0f);
    EXPECT_EQ(audio.volume(), 1.0f);
    audio.SetVolume(-1.0f);
    EXPECT_EQ(audio.volume(), 0.0f);
    audio.RemoveVolumeListener(token);
    audio.SetVolume(0.3f);
    // Listeners get the clamped values, 1 and 0, not the 2 and -1 that were asked for. The change
    // to 0.3 came after the token was removed and is missing.
    EXPECT_EQ(heard, (Strings{std::to_string(1.0f), std::to_string(0.0f)}));
}

TEST_F(AudioFacilityTest, KeepsVolumeAndSwitchInTheSettingsStoreWhenThereIsOne) {
    // The order of these three matters: they are destroyed in reverse, so the settings go before
    // the store they use, and the store before its directory.
    velmora::testing::ScratchDir dir;
    PreferenceStore prefs(dir.path());
    PrefsSettings settings(prefs);
    PrefsSettings::SetInstance(&settings);
    settings.SetFloat(PrefsSettings::Key::Volume, 0.6f);
    // The facility was built before the settings were installed and is not told of the write, yet
    // it reports the stored value.
    EXPECT_EQ(audio.volume(), 0.6f);

    audio.SetVolume(0.25f);
    audio.SetVibrationEnabled(false);
    EXPECT_EQ(prefs.GetFloat("settings_Volume"), 0.25f);
    // The switch is stored as an integer. The fallback of -1 tells a missing key from a stored
    // "off".
    EXPECT_EQ(prefs.GetInt("settings_Vibration", -1), 0);
    EXPECT_FALSE(audio.VibrateShort());
}

TEST(AudioFacilityInstanceTest, IsTheHeadlessRecorderUnlessABackendIsInstalled) {
    EXPECT_EQ(&AudioFacility::Instance(), &AudioFacility::Headless());
    {
        RecordingAudio backend;
        AudioFacility::SetInstance(&backend);
        AudioFacility::Instance().PlaySound("bounce_spawn");
        EXPECT_EQ(backend.requests().size(), 1u);
    }
    // The backend has just gone out of scope without being uninstalled by hand, and the headless
    // recorder is back in its place.
    EXPECT_EQ(&AudioFacility::Instance(), &AudioFacility::Headless());
}

class HeadlessAudioTest : public velmora::testing::RuntimeFixture {};

TEST_F(HeadlessAudioTest, MeasuresTheGapOnTheUnscaledClock) {
    RecordingAudio& audio = AudioFacility::Headless();
    // Scaled time now stands still, so the gap can pass on the unscaled clock alone.
    runtime->time().SetTimeScale(0);
    Frames(1);
    EXPECT_TRUE(audio.VibrateShort());
    Frames(4);  // 0.067 s
    EXPECT_FALSE(audio.VibrateShort());
    Frames(1);  // 0.083 s
    EXPECT_TRUE(audio.VibrateShort());
}

TEST_F(HeadlessAudioTest, StartsAfreshWithEveryRuntime) {
    AudioFacility::Headless().PlaySound("horn_short");
    AudioFacility::Headless().SetVolume(0.1f);
    // The headless recorder outlives the runtime; its requests and volume are cleared when the
    // runtime ends.
    runtime.reset();
    EXPECT_TRUE(AudioFacility::Headless().requests().empty());
    EXPECT_EQ(AudioFacility::Headless().volume(), 1.0f);
}

}  // namespace
}  // namespace velmora
