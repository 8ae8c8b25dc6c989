/*
 * Picks a recipe from a sound's name and renders that recipe to a buffer of samples. Rendering
 * starts from silence of a fixed length, adds tones or filtered noise, then fades the end and
 * clamps. Nothing is kept between calls, so the same recipe and rate give the same samples.
 */
#include "platform/desktop/sound_synth.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

#include "platform/core/math.h"

namespace velmora::desktop {

namespace {

// A fixed noise source: the same sound every run.
class Noise {
  public:
    float Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return static_cast<float>(state_ & 0xFFFFFF) / static_cast<float>(0x7FFFFF) - 1.0f;
    }

  private:
    // Must not be zero: the shifts and xors would then give zero for ever.
    uint32_t state_ = 0x9E3779B9u;
};

struct Builder {
    int rate;
    std::vector<float> samples;

    explicit Builder(int sampleRate, float seconds)
        : rate(sampleRate), samples(static_cast<size_t>(seconds * static_cast<float>(sampleRate)), 0.0f) {}

    float Time(size_t i) const { return static_cast<float>(i) / static_cast<float>(rate); }
    float Length() const { return static_cast<float>(samples.size()) / static_cast<float>(rate); }

    // A tone whose frequency glides from f0 to f1, shaped by an attack and an
    // exponential decay, added at `start` seconds.
    void Tone(float start, float seconds, float f0, float f1, float gain, float decay, bool square = false) {
        float phase = 0;
        auto from = static_cast<size_t>(start * static_cast<float>(rate));
        auto count = static_cast<size_t>(seconds * static_cast<float>(rate));
        // A tone that runs past the buffer is cut off, so the length given to Builder bounds the
        // sound.
        for (size_t k = 0; k < count && from + k < samples.size(); ++k) {
            float t = static_cast<float>(k) / static_cast<float>(rate);
            float f = glm::mix(f0, f1, t / seconds);
            // Phase is summed step by step so that the pitch heard is f. Using sin(2 pi f t) with
            // a gliding f would overshoot: a glide from 320 to 760 would end at 1200.
            phase += glm::two_pi<float>() * f / static_cast<float>(rate);
            float wave = std::sin(phase);
            if (square)  // a soft square: rich enough for a horn, not harsh
                wave = std::tanh(wave * 3.0f);
            // The 4 ms rise starts at zero, which avoids a click. A decay of 22 leaves about 5%
            // after 0.14 s.
            float envelope = std::min(1.0f, t / 0.004f) * std::exp(-t * decay);
            // Added, not assigned, so tones can overlap; Finish clamps a sum that passes 1.
            samples[from + k] += wave * envelope * gain;
        }
    }

    void Finish() {
        // A short fade at the end keeps the last sample from clicking.
        size_t fade = std::min(samples.size(), static_cast<size_t>(rate / 200));
        // k = 0 is the last sample and becomes exactly zero. At 44100 the fade covers 220 samples;
        // an empty buffer skips the loop.
        for (size_t k = 0; k < fade; ++k)
            samples[samples.size() - 1 - k] *= static_cast<float>(k) / static_cast<float>(fade);
        for (float& s : samples)
            s = std::clamp(s, -1.0f, 1.0f);
    }
};

bool Contains(const std::string& haystack, std::string_view needle) {
    return haystack.find(needle) != std::string::npos;
}

}  // namespace

SoundRecipe RecipeFor(std::string_view soundName) {
    std::string name(soundName);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // The first match wins, so the order of these tests matters: "CoinWin" is a Coin, not a
    // Finish. The name is already in lower case, so the words searched for must be too.
    if (Contains(name, "bouncespawn") || Contains(name, "bouncein"))
        return SoundRecipe::BounceIn;
    if (Contains(name, "bouncehide") || Contains(name, "bounceout"))
        return SoundRecipe::BounceOut;
    if (Contains(name, "horn"))
        return SoundRecipe::Horn;
    if (Contains(name, "driving") || Contains(name, "engine"))
        return SoundRecipe::DrivingAway;
    if (Contains(name, "coin"))
        return SoundRecipe::Coin;
    if (Contains(name, "finish") || Contains(name, "win"))
        return SoundRecipe::Finish;
    if (Contains(name, "hit") || Contains(name, "obstacle"))
        return SoundRecipe::ObstacleHit;
    if (Contains(name, "button") || Contains(name, "click"))
        return SoundRecipe::Click;
    return SoundRecipe::Blip;
}

std::vector<float> Synthesize(SoundRecipe recipe, int sampleRate) {
    switch (recipe) {
        case SoundRecipe::BounceIn: {
            Builder b(sampleRate, 0.14f);
            b.Tone(0, 0.14f, 320, 760, 0.55f, 22);
            b.Finish();
            return b.samples;
        }
        case SoundRecipe::BounceOut: {
            Builder b(sampleRate, 0.14f);
            b.Tone(0, 0.14f, 760, 300, 0.55f, 22);
            b.Finish();
            return b.samples;
        }
        case SoundRecipe::Horn: {
            Builder b(sampleRate, 0.28f);
            // Two soft squares sound together; their gains add up to 0.5, well below the clamp.
            b.Tone(0, 0.28f, 415, 410, 0.28f, 3, true);
            b.Tone(0, 0.28f, 523, 518, 0.22f, 3, true);
            b.Finish();
            return b.samples;
        }
        case SoundRecipe::DrivingAway: {
            Builder b(sampleRate, 0.9f);
            Noise noise;
            float phase = 0, low = 0;
            for (size_t i = 0; i < b.samples.size(); ++i) {
                float t = b.Time(i), u = t / b.Length();
                // The square root makes the pitch climb early: a quarter of the way in, it is
                // already halfway, at 110 Hz.
                float f = glm::mix(70.0f, 150.0f, std::sqrt(u));  // the engine revs up
                phase += glm::two_pi<float>() * f / static_cast<float>(sampleRate);
                // The fraction of a turn, 0 to 1, is stretched to -1 to 1 as a sawtooth.
                float saw =
                    2.0f * (phase / glm::two_pi<float>() - std::floor(phase / glm::two_pi<float>())) - 1.0f;
                // A simple low-pass filter: each sample closes 5% of the gap to the new noise
                // value, leaving a rumble. The step is per sample, so the tone of the noise shifts
                // with the sample rate.
                low += (noise.Next() - low) * 0.05f;
                float envelope = std::min(1.0f, t / 0.05f) * (1.0f - u);
                b.samples[i] = (saw * 0.35f + low * 0.6f) * envelope;
            }
            b.Finish();
            return b.samples;
        }
        case SoundRecipe::Finish: {
            Builder b(sampleRate, 0.5f);
            b.Tone(0.0f, 0.25f, 784, 784, 0.35f, 9);
            // Starts while the first note still rings and ends with the buffer, 0.1 + 0.4 = 0.5 s.
            b.Tone(0.1f, 0.4f, 1175, 1175, 0.35f, 7);
            b.Finish();
            return b.samples;
        }
        case SoundRecipe::ObstacleHit: {
            Builder b(sampleRate, 0.2f);
            Noise noise;
            float low = 0;
            for (size_t i = 0; i < b.samples.size(); ++i) {
                float t = b.Time(i);
                low += (noise.Next() - low) * 0.12f;
                b.samples[i] = low * 1.6f * std::min(1.0f, t / 0.003f) * std::exp(-t * 30);
            }
            // Has to follow the loop, which assigns its samples and would wipe out a tone added
            // earlier.
            b.Tone(0, 0.2f, 110, 60, 0.6f, 18);
            b.Finish();
            return b.samples;
        }
        case SoundRecipe::Coin: {
            Builder b(sampleRate, 0.35f);
            b.Tone(0.0f, 0.08f, 988, 988, 0.3f, 4, true);
            // Overlaps the first note by 10 ms, so there is no gap between them.
            b.Tone(0.07f, 0.28f, 1319, 1319, 0.3f, 9, true);
            b.Finish();
            return b.samples;
        }
        case SoundRecipe::Click: {
            Builder b(sampleRate, 0.035f);
            b.Tone(0, 0.035f, 1800, 1200, 0.4f, 120);
            b.Finish();
            return b.samples;
        }
        case SoundRecipe::Blip:
            break;
    }
    // Reached by Blip, and by a value outside the enum, so a caller gets a sound either way.
    Builder b(sampleRate, 0.08f);
    b.Tone(0, 0.08f, 660, 660, 0.3f, 40);
    b.Finish();
    return b.samples;
}

}  // namespace velmora::desktop
