#pragma once
// The game's background music, made in code: a sixteen-bar tune in C major at
// 100 beats a minute (38.4 s before it repeats) over a chord progression, with
// a soft pad, a bass line, a light beat and a melody with a short echo. The
// samples loop without a seam: the tails of the last notes ring on into the
// start.

#include <atomic>
#include <vector>

namespace velmora::desktop {

inline constexpr double kMusicLoopSeconds = 38.4;

// Mono samples in [-1, 1] at `sampleRate`, exactly one loop long; nothing when
// `cancel` turns true before it is done (it is read between bars).
std::vector<float> SynthesizeMusicLoop(int sampleRate, const std::atomic<bool>* cancel = nullptr);

}  // namespace velmora::desktop
