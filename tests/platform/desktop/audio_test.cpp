// The sounds made in code and the mixer that plays them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

#include "level/level_audio.h"
#include "platform/desktop/mixer.h"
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
    const std::vector<float> blip = Synthesize(RecipeFor("SomethingNew"), kRate);
    std::set<std::vector<float>> heard;
    for (const char* name : gameSounds) {
        const std::vector<float> sound = Synthesize(RecipeFor(name), kRate);
        EXPECT_NE(sound, blip) << name << " is played as the blip";
        EXPECT_TRUE(heard.insert(sound).second) << name << " sounds like another game sound";
    }
}

TEST(SoundSynth, EverySoundIsShortAudibleAndClean) {
    for (int r = 0; r <= static_cast<int>(SoundRecipe::Blip); ++r) {
        auto recipe = static_cast<SoundRecipe>(r);
        SCOPED_TRACE(r);
        std::vector<float> s = Synthesize(recipe, kRate);
        ASSERT_GT(s.size(), static_cast<size_t>(kRate / 100));
        EXPECT_LE(s.size(), static_cast<size_t>(kRate));
        float peak = 0;
        for (float v : s) {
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

Mixer::Samples Ramp(size_t n, float value) {
    return std::make_shared<const std::vector<float>>(n, value);
}

// Mixes until every voice has ended; returns the samples written.
std::vector<float> MixAll(Mixer& m, size_t chunk = 64) {
    std::vector<float> out;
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
    size_t heard = static_cast<size_t>(std::count_if(out.begin(), out.end(), [](float v) { return v != 0; }));
    EXPECT_EQ(500u, heard);
    EXPECT_FLOAT_EQ(0.25f, out[10]);

    m.SetMasterVolume(0.5f);
    m.Play(Ramp(100, 0.5f), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(0.25f, MixAll(m)[0]);
    m.SetMasterVolume(7.0f);
    EXPECT_FLOAT_EQ(1.0f, m.masterVolume());
}

TEST(Mixer, SumsVoicesClipsAndCapsTheirNumber) {
    Mixer m;
    m.Play(Ramp(100, 0.7f), 1.0f, 1.0f);
    m.Play(Ramp(100, 0.7f), 1.0f, 1.0f);
    EXPECT_FLOAT_EQ(1.0f, MixAll(m)[0]);

    // Silent, zero-pitch and empty sounds are not voices at all.
    m.Play(Ramp(100, 0.7f), 0.0f, 1.0f);
    m.Play(Ramp(100, 0.7f), 1.0f, 0.0f);
    m.Play(Ramp(0, 0.7f), 1.0f, 1.0f);
    EXPECT_EQ(0u, m.voiceCount());

    for (size_t i = 0; i < Mixer::kMaxVoices + 5; ++i)
        m.Play(Ramp(100 + i, 0.01f), 1.0f, 1.0f);
    EXPECT_EQ(Mixer::kMaxVoices, m.voiceCount());
}

}  // namespace
}  // namespace velmora::desktop
