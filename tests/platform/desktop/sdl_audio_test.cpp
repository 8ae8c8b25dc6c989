// The sound-card facility: requests reach the mixer and vibrations the shake,
// under the kit facility's rules. SDL's dummy driver stands in for a sound card.

#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/desktop/sdl_audio.h"
#include "support/runtime_fixture.h"

namespace velmora::desktop {
namespace {

class SdlAudioTest : public testing::RuntimeFixture {
  protected:
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { unsetenv("SDL_AUDIODRIVER"); }
};

TEST_F(SdlAudioTest, PlaysSoundsAndShowsVibrationsUnderTheFacilityRules) {
    SdlAudio audio(0.5f);
    ASSERT_TRUE(audio.WaitForDevice());
    AudioFacility::SetInstance(&audio);
    std::vector<VibrationRequest> shakes;
    audio.onVibrate = [&](const VibrationRequest& r) { shakes.push_back(r); };

    AudioFacility::Instance().PlaySound("BounceSpawn", 1.25f);
    AudioFacility::Instance().PlaySound("NoSuchSound");
    EXPECT_EQ(2, audio.soundsPlayed());

    EXPECT_TRUE(AudioFacility::Instance().VibrateShort());
    EXPECT_FALSE(AudioFacility::Instance().VibrateShort());  // within 0.07 s of the last
    EXPECT_TRUE(AudioFacility::Instance().Vibrate("LevelFinish"));
    AudioFacility::Instance().SetVibrationEnabled(false);
    EXPECT_FALSE(AudioFacility::Instance().Vibrate("LevelFinish"));
    ASSERT_EQ(2u, shakes.size());
    EXPECT_TRUE(shakes[0].isShort);
    EXPECT_EQ("LevelFinish", shakes[1].pattern);
    AudioFacility::SetInstance(nullptr);
}

}  // namespace
}  // namespace velmora::desktop
