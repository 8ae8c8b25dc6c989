#include "platform/desktop/music_loop.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace velmora::desktop {

namespace {

constexpr double kBeat = 0.6;  // 100 beats a minute
constexpr int kBeatsPerBar = 4;
constexpr double kTail = 2.0;  // seconds of release rung on into the loop's start
constexpr double kTwoPi = 6.283185307179586;

double Frequency(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// One chord a bar, voiced close together around middle C; the first note is the root.
struct Chord {
    int notes[3];
};
constexpr Chord kC{{60, 64, 67}}, kG{{55, 59, 62}}, kAm{{57, 60, 64}}, kF{{53, 57, 60}};
constexpr Chord kProgression[] = {kC, kG, kAm, kF, kC, kG, kF, kG, kAm, kF, kC, kG, kF, kG, kC, kC};
constexpr int kBars = static_cast<int>(std::size(kProgression));

// The melody, bar by bar: (note, beats); note 0 is a rest. Each bar holds four beats.
struct Note {
    int note;
    double beats;
};
const std::vector<std::vector<Note>> kMelody = {
    {{76, 1}, {79, 1}, {76, 0.5}, {74, 0.5}, {72, 1}},
    {{74, 1.5}, {71, 0.5}, {67, 1}, {0, 1}},
    {{72, 1}, {76, 1}, {81, 1.5}, {79, 0.5}},
    {{77, 1}, {76, 0.5}, {74, 0.5}, {72, 2}},
    {{76, 0.5}, {76, 0.5}, {79, 1}, {84, 1}, {79, 1}},
    {{83, 1}, {81, 0.5}, {79, 0.5}, {74, 2}},
    {{81, 1}, {79, 0.5}, {77, 0.5}, {76, 1}, {74, 1}},
    {{74, 1}, {71, 1}, {67, 1}, {0, 1}},
    {{69, 1}, {72, 1}, {76, 1}, {81, 1}},
    {{79, 1}, {77, 1}, {72, 2}},
    {{76, 1.5}, {74, 0.5}, {72, 1}, {76, 1}},
    {{74, 3}, {0, 1}},
    {{77, 1}, {81, 1}, {84, 1}, {81, 1}},
    {{79, 1.5}, {77, 0.5}, {74, 1}, {71, 1}},
    {{72, 1}, {76, 1}, {79, 1}, {76, 1}},
    {{72, 3}, {0, 1}},
};

struct Track {
    int rate;
    std::vector<float> samples;

    size_t Index(double seconds) const { return static_cast<size_t>(seconds * rate); }

    // A note with an attack, a hold at `sustain` of its peak and a release after
    // `length`. `harmonics` gives the level of each partial, from the fundamental.
    void AddNote(double start, double length, double frequency, float gain, double attack, double release,
                 float sustain, std::initializer_list<float> harmonics, double vibrato = 0) {
        const size_t from = Index(start);
        const size_t count = Index(length + release);
        const double dt = 1.0 / rate;
        double phase = 0;
        for (size_t k = 0; k < count && from + k < samples.size(); ++k) {
            const double t = static_cast<double>(k) * dt;
            double envelope =
                t < attack ? t / attack : sustain + (1.0 - sustain) * std::exp(-(t - attack) * 6.0);
            if (t > length)
                envelope *= std::max(0.0, 1.0 - (t - length) / release);
            const double wobble = vibrato > 0 && t > 0.15 ? 1.0 + vibrato * std::sin(kTwoPi * 5.0 * t) : 1.0;
            phase += kTwoPi * frequency * wobble * dt;
            double wave = 0;
            int partial = 1;
            for (float level : harmonics)
                wave += level * std::sin(phase * partial++);
            samples[from + k] += static_cast<float>(wave * envelope) * gain;
        }
    }

    // A kick: a sine falling from 110 Hz to 45 Hz.
    void AddKick(double start, float gain) {
        const size_t from = Index(start);
        const size_t count = Index(0.18);
        double phase = 0;
        for (size_t k = 0; k < count && from + k < samples.size(); ++k) {
            const double t = static_cast<double>(k) / rate;
            const double f = 45.0 + 65.0 * std::exp(-t * 30.0);
            phase += kTwoPi * f / rate;
            samples[from + k] += static_cast<float>(std::sin(phase) * std::exp(-t * 18.0)) * gain;
        }
    }

    // A closed hi-hat: a short burst of bright noise.
    void AddHat(double start, float gain, uint32_t& noise) {
        const size_t from = Index(start);
        const size_t count = Index(0.035);
        float previous = 0;
        for (size_t k = 0; k < count && from + k < samples.size(); ++k) {
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            const float white = static_cast<float>(noise & 0xFFFF) / 32768.0f - 1.0f;
            const float bright = white - previous;  // the difference keeps the highs
            previous = white;
            const double t = static_cast<double>(k) / rate;
            samples[from + k] += bright * static_cast<float>(std::exp(-t * 90.0)) * gain;
        }
    }
};

}  // namespace

std::vector<float> SynthesizeMusicLoop(int sampleRate, const std::atomic<bool>* cancel) {
    Track track{sampleRate,
                std::vector<float>(static_cast<size_t>((kMusicLoopSeconds + kTail) * sampleRate))};
    const double bar = kBeat * kBeatsPerBar;
    uint32_t noise = 0x2545F491u;

    for (int b = 0; b < kBars; ++b) {
        if (cancel && cancel->load())
            return {};
        const double start = b * bar;
        const Chord& chord = kProgression[b];
        // Pad: the chord held through the bar, soft and slow to speak.
        for (int note : chord.notes)
            track.AddNote(start, bar, Frequency(note), 0.045f, 0.25, 0.5, 0.8f, {1.0f, 0.35f, 0.15f});
        // Bass: the root two octaves down, on one, the "and" of two, and three.
        const double root = Frequency(chord.notes[0] - 24);
        for (double beat : {0.0, 1.5, 2.0})
            track.AddNote(start + beat * kBeat, kBeat * 0.9, root, 0.16f, 0.01, 0.1, 0.5f, {1.0f, 0.3f});
        // Beat: kick on one and three, hats on the off-beats.
        for (int beat = 0; beat < kBeatsPerBar; ++beat) {
            if (beat % 2 == 0)
                track.AddKick(start + beat * kBeat, 0.22f);
            track.AddHat(start + (beat + 0.5) * kBeat, 0.035f, noise);
        }
        // Melody, with an echo three quarters of a beat later.
        double at = start;
        for (const Note& n : kMelody[static_cast<size_t>(b)]) {
            const double length = n.beats * kBeat;
            if (n.note != 0) {
                const double f = Frequency(n.note);
                const double held = length * 0.92;
                track.AddNote(at, held, f, 0.12f, 0.012, 0.12, 0.6f, {1.0f, 0.0f, 0.11f}, 0.004);
                track.AddNote(at + 0.75 * kBeat, held, f, 0.035f, 0.012, 0.12, 0.6f, {1.0f, 0.0f, 0.11f});
            }
            at += length;
        }
    }

    // Fold the tail over the start, so that the loop's seam is not heard.
    const size_t loop = static_cast<size_t>(kMusicLoopSeconds * sampleRate);
    for (size_t k = loop; k < track.samples.size(); ++k)
        track.samples[k - loop] += track.samples[k];
    track.samples.resize(loop);

    float peak = 0;
    for (float s : track.samples)
        peak = std::max(peak, std::abs(s));
    if (peak > 0.6f)
        for (float& s : track.samples)
            s *= 0.6f / peak;
    return track.samples;
}

}  // namespace velmora::desktop
