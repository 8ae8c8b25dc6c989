/*
 * Play, PlayLoop and StopLoop edit one list of voices, and Mix advances each voice as it adds it
 * to a cleared buffer. One-shots and loops share that list and differ only by loopKey, so code
 * that walks it has to test the key. Both play calls turn away null or empty samples, which Mix
 * relies on when it takes size minus one.
 */
#include "platform/desktop/mixer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/math.h"

namespace velmora::desktop {

void Mixer::Play(Samples samples, float pitch, float gain) {
    // Written as negated comparisons so that NaN is turned away too.
    if (!samples || samples->empty() || !(pitch > 0) || !(gain > 0))
        return;
    Voice voice{std::move(samples), 0.0, static_cast<double>(pitch), gain};
    auto oneShots = std::count_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.loopKey; });
    if (static_cast<size_t>(oneShots) < kMaxVoices) {
        voices_.push_back(std::move(voice));
        return;
    }
    auto remaining = [](const Voice& v) {
        // Output samples left: 1000 samples at position 400 and step 2 leave 300. Loops count as
        // endless, so the voice replaced is a one-shot.
        return v.loopKey ? HUGE_VAL : (static_cast<double>(v.samples->size()) - v.position) / v.step;
    };
    auto nearestEnd = std::min_element(voices_.begin(), voices_.end(), [&](const Voice& a, const Voice& b) {
        return remaining(a) < remaining(b);
    });
    *nearestEnd = std::move(voice);
}

void Mixer::PlayLoop(int key, Samples samples, float gain) {
    if (!samples || samples->empty() || key == 0)
        return;
    for (Voice& v : voices_)
        if (v.loopKey == key) {
            if (v.samples != samples) {
                v.samples = std::move(samples);
                v.position = 0;
            }
            v.gain = gain;
            return;
        }
    voices_.push_back(Voice{std::move(samples), 0.0, 1.0, gain, key});
}

void Mixer::StopLoop(int key) {
    // Key 0 marks one-shots; without the guard, StopLoop(0) would erase them all.
    std::erase_if(voices_, [key](const Voice& v) { return key != 0 && v.loopKey == key; });
}

bool Mixer::isLooping(int key) const {
    return std::any_of(voices_.begin(), voices_.end(), [key](const Voice& v) { return v.loopKey == key; });
}

void Mixer::Mix(float* out, size_t count) {
    std::fill(out, out + count, 0.0f);
    for (Voice& v : voices_) {
        const std::vector<float>& s = *v.samples;
        const double last = static_cast<double>(s.size() - 1);
        for (size_t i = 0; i < count && v.position <= last; ++i) {
            auto k = static_cast<size_t>(v.position);
            float frac = static_cast<float>(v.position - static_cast<double>(k));
            float next = k + 1 < s.size() ? s[k + 1] : (v.loopKey ? s[0] : 0.0f);
            out[i] += (s[k] + (next - s[k]) * frac) * v.gain;
            v.position += v.step;
            // With 4 samples, last is 3: a loop that steps from 3 to 4 goes on at 0.
            if (v.loopKey && v.position > last)
                v.position -= static_cast<double>(s.size());
        }
    }
    // Finished one-shots go only now, because erasing inside the loop above would invalidate its
    // iteration.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loopKey && v.position > static_cast<double>(v.samples->size() - 1);
    });
    for (size_t i = 0; i < count; ++i)
        out[i] = std::clamp(out[i] * master_, -1.0f, 1.0f);
}

void Mixer::SetMasterVolume(float volume) {
    master_ = std::isnan(volume) ? 0.0f : glm::clamp(volume, 0.0f, 1.0f);
}

}  // namespace velmora::desktop
