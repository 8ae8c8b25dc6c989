// The sounds made in code and the mixer that plays them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "level/level_audio.h"
#include "platform/desktop/mixer.h"
#include "platform/desktop/music_loop.h"
#include "platform/desktop/sound_synth.h"
#include "presentation/ui_audio.h"
#include "traffic/traffic_audio.h"

namespace velmora::desktop {
namespace {

constexpr int kRate = 44100;

// A sound the game renames or adds without a recipe would fall back to the blip.
TEST(SoundSynth, EverySoundTheGamePlaysSoundsUnlikeTheBlipAndUnlikeTheOthers) {
    const char* const gameSounds[] = {
        LevelAudio::kBounceSpawn,        LevelAudio::kBounceHide,    TrafficAudio::kObstacleHit,
        TrafficAudio::kHornShort,        TrafficAudio::kDrivingAway, TrafficAudio::kFinish,
        TrafficAudio::kFinalCoinCollect, UiAudio::kButtonClick,
    };
    // An unknown name gives the fallback sound, which is the reference for spotting a game sound
    // that has no recipe.
    const std::vector<float> blip = Synthesize(RecipeFor("SomethingNew"), kRate);
    // Whole sample vectors are the keys, so an insert fails exactly when two names give identical
    // sound data.
    std::set<std::vector<float>> heard;
    for (const char* name : gameSounds) {
        const std::vector<float> sound = Synthesize(RecipeFor(name), kRate);
        EXPECT_NE(sound, blip) << name << " is played as the blip";
        EXPECT_TRUE(heard.insert(sound).second) << name << " sounds like another game sound";
    }
}

TEST(SoundSynth, EverySoundIsShortAudibleAndClean) {
    // The enumerators are walked by value from 0 up to Blip, so Blip has to stay the last one: a
    // recipe placed after it would not be tested.
    for (int r = 0; r <= static_cast<int>(SoundRecipe::Blip); ++r) {
        auto recipe = static_cast<SoundRecipe>(r);
        SCOPED_TRACE(r);
        std::vector<float> s = Synthesize(recipe, kRate);
        // The length must be over 441 samples, 10 ms at this rate, and at most 44100, one second.
        ASSERT_GT(s.size(), static_cast<size_t>(kRate / 100));
        EXPECT_LE(s.size(), static_cast<size_t>(kRate));
        float peak = 0;
        for (float v : s) {
            // This has to come before the peak is taken: std::max(peak, v) keeps peak when v is
            // NaN, so a bad sample would go unnoticed.
            ASSERT_TRUE(std::isfinite(v));
            peak = std::max(peak, std::abs(v));
        }
        EXPECT_GT(peak, 0.1f);
        EXPECT_LE(peak, 1.0f);
        // Starts and ends near silence: no click at either end.
        EXPECT_LT(std::abs(s.front()), 0.05f);
        EXPECT_LT(std::abs(s.back()), 0.01f);
    }
    // The same sound every run.
    EXPECT_EQ(Synthesize(SoundRecipe::ObstacleHit, kRate), Synthesize(SoundRecipe::ObstacleHit, kRate));
}

// All n samples hold the same value, so the level can be read from any sample of the output that
// the sound covers.
Mixer::Samples Ramp(size_t n, float value) {
    return std::make_shared<const std::vector<float>>(n, value);
}

// Mixes until every voice has ended; returns the samples written.
std::vector<float> MixAll(Mixer& m, size_t chunk = 64) {
    std::vector<float> out;
    // The guard ends the mixing after 1000 chunks, since a voice that never finishes, such as a
    // loop, would keep the count above zero. The output length is a multiple of the chunk size, so
    // it can run past the end of the sound.
    for (int guard = 0; m.voiceCount() > 0 && guard < 1000; ++guard) {
        std::vector<float> buf(chunk);
        m.Mix(buf.data(), buf.size());
        out.insert(out.end(), buf.begin(), buf.end());
    }
    return out;
}

TEST(Mixer, PitchChangesTheLengthAndGainsScaleTheLevel) {
    Mixer m;
    m.Play(Ramp(1000, 0.5f), 2.0f, 0.5f);
    std::vector<float> out = MixAll(m, 100);
    // Silence after the end mixes to zero, so counting the non-zero samples gives the length
    // heard: 1000 samples at pitch 2 last 500. Their level is 0.5 times the gain of 0.5, which is
    // 0.25.
    size_t heard = static_cast<size_t>(std::count_if(out.begin(), out.end(), [](float v) { return v != 0; }));
    EXPECT_EQ(500u, heard);
    EXPECT_FLOAT_EQ(0.25f, out[10]);

    m.SetMasterVolume(0.5f);
    m.Play(Ramp(100, 0.5f), 1.0f, 1.0f);
    // The master volume multiplies the voice's own gain: 0.5 x 1.0 x 0.5 is 0.25.
    EXPECT_FLOAT_EQ(0.25f, MixAll(m)[0]);
    // A volume above the range is held at 1 instead of being stored as given.
    m.SetMasterVolume(7.0f);
    EXPECT_FLOAT_EQ(1.0f, m.masterVolume());
}

TEST(Mixer, SumsVoicesClipsAndCapsTheirNumber) {
    Mixer m;
    m.Play(Ramp(100, 0.7f), 1.0f, 1.0f);
    m.Play(Ramp(100, 0.7f), 1.0f, 1.0f);
    // The two voices add up to 1.4, which is cut to full scale.
    EXPECT_FLOAT_EQ(1.0f, MixAll(m)[0]);

    // Silent, zero-pitch and empty sounds are not voices at all.
    m.Play(Ramp(100, 0.7f), 0.0f, 1.0f);
    m.Play(Ramp(100, 0.7f), 1.0f, 0.0f);
    m.Play(Ramp(0, 0.7f), 1.0f, 1.0f);
    EXPECT_EQ(0u, m.voiceCount());

    // Five more sounds are played than there are voices, and the count must stop at the limit.
    for (size_t i = 0; i < Mixer::kMaxVoices + 5; ++i)
        m.Play(Ramp(100 + i, 0.01f), 1.0f, 1.0f);
    EXPECT_EQ(Mixer::kMaxVoices, m.voiceCount());
}

TEST(Mixer, ALoopWrapsWithoutAGapUntilStoppedAndLeavesTheOneShotsTheirVoices) {
    Mixer m;
    auto loop = std::make_shared<const std::vector<float>>(std::vector<float>{0.1f, 0.2f, 0.3f});
    m.PlayLoop(7, loop, 1.0f);
    std::vector<float> out(8);
    m.Mix(out.data(), out.size());
    // Eight samples from a loop of three make two full rounds and two samples more, so the next
    // one due is the third, 0.3.
    const std::vector<float> expected{0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f};
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    // Playing it again changes its gain and keeps its place.
    m.PlayLoop(7, loop, 0.5f);
    m.Mix(out.data(), 1);
    // The loop went on from its third sample at the new gain: 0.3 x 0.5 is 0.15. A restart would
    // have given 0.05.
    EXPECT_FLOAT_EQ(out[0], 0.15f);
    for (size_t i = 0; i < Mixer::kMaxVoices + 3; ++i)
        m.Play(Ramp(100, 0.01f), 1.0f, 1.0f);
    EXPECT_TRUE(m.isLooping(7));
    // The loop is counted on top of the limit for one-shots, so a burst of them can neither push
    // it out nor lose a voice to it.
    EXPECT_EQ(Mixer::kMaxVoices + 1, m.voiceCount());
    m.StopLoop(7);
    EXPECT_FALSE(m.isLooping(7));
}

// At least 30 s before it repeats, audible but clean, the same every run, and
// no click where it wraps round.
TEST(MusicLoop, IsLongAudibleCleanAndSeamless) {
    constexpr int kMusicRate = 22050;
    const std::vector<float> music = SynthesizeMusicLoop(kMusicRate);
    EXPECT_EQ(music.size(), static_cast<size_t>(kMusicLoopSeconds * kMusicRate));
    EXPECT_GE(kMusicLoopSeconds, 30.0);
    float peak = 0;
    double energy = 0;
    for (float s : music) {
        peak = std::max(peak, std::abs(s));
        energy += static_cast<double>(s) * s;
    }
    EXPECT_LE(peak, 0.61f);
    // The root mean square covers the whole piece, so a single loud spike in near silence would
    // not pass as audible.
    EXPECT_GT(std::sqrt(energy / static_cast<double>(music.size())), 0.03);
    // Every second of it has something playing.
    for (size_t second = 0; second + 1 < static_cast<size_t>(kMusicLoopSeconds); ++second) {
        float loudest = 0;
        for (size_t k = second * kMusicRate; k < (second + 1) * kMusicRate; ++k)
            loudest = std::max(loudest, std::abs(music[k]));
        EXPECT_GT(loudest, 0.05f) << second;
    }
    // The last sample is followed by the first when the loop wraps, so a large step between them
    // would be heard as a click.
    EXPECT_LT(std::abs(music.back() - music.front()), 0.05f);
    EXPECT_EQ(music, SynthesizeMusicLoop(kMusicRate));
}

}  // namespace
}  // namespace velmora::desktop
