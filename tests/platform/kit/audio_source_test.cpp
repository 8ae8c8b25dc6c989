// Audio sources as the facility hears them: audible only while playing,
// enabled, on an active object, unmuted and with a clip; their gain is their
// volume times the listener's.
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "platform/kit/audio_facility.h"
#include "platform/kit/audio_source.h"
#include "platform/kit/recording_audio.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

class AudioSourceTest : public testing::RuntimeFixture {
  protected:
    // The headless recorder is shared between tests, so each one starts by clearing it.
    AudioSourceTest() { AudioFacility::Headless().Reset(); }
    // Picks by position in the facility's own container, which must hold more than index entries.
    // The reference is to the facility's state, so the tests call this again after each change.
    static const AudioSourceState& Heard(int index = 0) {
        auto it = AudioFacility::Headless().sources().begin();
        std::advance(it, index);
        return it->second;
    }
};

TEST_F(AudioSourceTest, ASourceIsHeardOnlyWhilePlayingEnabledActiveUnmutedAndWithAClip) {
    GameObject& object = *runtime->CreateObject("Music");
    auto& source = object.AddComponent<AudioSource>();
    source.loop = true;
    Frames(1);
    // Playing without a clip is remembered: setting the clip afterwards makes the source audible
    // with no second Play.
    source.Play();
    EXPECT_FALSE(source.isAudible());  // no clip yet
    source.SetClip("music");
    EXPECT_TRUE(Heard().audible);
    EXPECT_EQ(Heard().clip, "music");
    EXPECT_TRUE(Heard().loop);

    // Each condition is broken and restored before the next, so every silence has a single cause.
    source.SetMute(true);
    EXPECT_FALSE(Heard().audible);
    source.SetMute(false);
    source.SetEnabled(false);
    EXPECT_FALSE(Heard().audible);
    source.SetEnabled(true);
    object.SetActive(false);
    EXPECT_FALSE(Heard().audible);
    object.SetActive(true);
    // Play has not been called again, so muting, disabling and deactivating left the source
    // playing.
    EXPECT_TRUE(Heard().audible);
    source.Stop();
    // A stopped source keeps its entry, merely silent; destroying its object is what removes the
    // entry.
    EXPECT_FALSE(Heard().audible);

    Destroy(&object);
    Frames(1);
    EXPECT_TRUE(AudioFacility::Headless().sources().empty());
}

TEST_F(AudioSourceTest, TheListenerVolumeScalesSoundsAndIsClamped) {
    RecordingAudio& audio = AudioFacility::Headless();
    audio.SetListenerVolume(0.5f);
    audio.PlaySound("click", 1, 0.8f);
    // 0.8 from the request times 0.5 from the listener gives 0.4.
    EXPECT_FLOAT_EQ(audio.requests().back().gain, 0.4f);
    audio.SetListenerVolume(3);
    EXPECT_EQ(audio.listenerVolume(), 1.0f);
    audio.SetListenerVolume(-1);
    EXPECT_EQ(audio.listenerVolume(), 0.0f);
}

}  // namespace
}  // namespace velmora
