/*
 * Turns time progress into eased progress through one formula per Ease, and converts eases to and
 * from names and indices. Evaluate is the way in: it checks the ease, settles the end points
 * itself and passes only 0 < t < 1 to Curve. The power and bounce helpers supply the curves that
 * share a shape, with Out and InOut forms made by mirroring or halving an In or Out form. The name
 * table, the enum and kEaseCount have to change together.
 */
#include "platform/tween/ease.h"

#include <array>
#include <cmath>

#include "platform/core/check.h"
#include "platform/core/math.h"

namespace velmora {

namespace {

// Indexed by the enumerator's number: EaseName reads it directly and ParseEase returns the
// position found, so a name out of order breaks both.
constexpr std::array<std::string_view, kEaseCount> kNames = {
    "Linear",    "QuadIn",    "QuadOut",     "QuadOutIn",    "CubicIn",   "CubicOut",   "CubicInOut",
    "QuartIn",   "QuartOut",  "QuartInOut",  "QuintIn",      "QuintOut",  "QuintInOut", "SineIn",
    "SineOut",   "SineInOut", "CircIn",      "CircOut",      "CircInOut", "ExpoIn",     "ExpoOut",
    "ExpoInOut", "ElasticIn", "ElasticOut",  "ElastinInOut", "BackIn",    "BackOut",    "BackInOut",
    "BounceIn",  "BounceOut", "BounceInOut",
};
// Catches an enumerator added without raising the count, but not names listed in the wrong order.
static_assert(static_cast<int>(Ease::BounceInOut) + 1 == kEaseCount);

// Overshoot of the Back curves: about 10 % past the end.
constexpr float kBack = 1.70158f;
// Each half of BackInOut is scaled to half height, which would also halve the overshoot; the
// larger constant makes up for that.
constexpr float kBackInOut = kBack * 1.525f;

float PowIn(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i)
        r *= t;
    return r;
}
// The In curve turned by half a turn: PowOut(0.5, 2) = 1 - 0.25 = 0.75, where PowIn gives 0.25.
float PowOut(float t, int n) {
    return 1 - PowIn(1 - t, n);
}
float PowInOut(float t, int n) {
    return t < 0.5f ? PowIn(2 * t, n) / 2 : 1 - PowIn(2 - 2 * t, n) / 2;
}

// Four parabolas of the same steepness, each shifted to its own centre. As n equals d * d, each
// one reaches 1 at its inner borders: at t = 2 / d the second gives 0.25 + 0.75 and the third
// 0.0625 + 0.9375. Changing n or d alone makes the curve jump.
float BounceOut(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1 / d)
        return n * t * t;
    if (t < 2 / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::QuadIn:
            return PowIn(t, 2);
        case Ease::QuadOut:
            return PowOut(t, 2);
        case Ease::QuadOutIn:
            // The halves run the other way round from PowInOut, so the curve is flat at the
            // middle: t = 0.25 gives 0.375 and t = 0.75 gives 0.625.
            return t < 0.5f ? PowOut(2 * t, 2) / 2 : 0.5f + PowIn(2 * t - 1, 2) / 2;
        case Ease::CubicIn:
            return PowIn(t, 3);
        case Ease::CubicOut:
            return PowOut(t, 3);
        case Ease::CubicInOut:
            return PowInOut(t, 3);
        case Ease::QuartIn:
            return PowIn(t, 4);
        case Ease::QuartOut:
            return PowOut(t, 4);
        case Ease::QuartInOut:
            return PowInOut(t, 4);
        case Ease::QuintIn:
            return PowIn(t, 5);
        case Ease::QuintOut:
            return PowOut(t, 5);
        case Ease::QuintInOut:
            return PowInOut(t, 5);
        case Ease::SineIn:
            return 1 - std::cos(t * glm::half_pi<float>());
        case Ease::SineOut:
            return std::sin(t * glm::half_pi<float>());
        case Ease::SineInOut:
            return (1 - std::cos(glm::pi<float>() * t)) / 2;
        case Ease::CircIn:
            // The roots in the Circ curves need t within [0, 1]; outside it their argument goes
            // negative and the result is NaN.
            return 1 - std::sqrt(1 - t * t);
        case Ease::CircOut:
            return std::sqrt(1 - (t - 1) * (t - 1));
        case Ease::CircInOut:
            return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                            : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
        case Ease::ExpoIn:
            return std::exp2(10 * t - 10);
        case Ease::ExpoOut:
            return 1 - std::exp2(-10 * t);
        case Ease::ExpoInOut:
            return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(10 - 20 * t)) / 2;
        case Ease::ElasticIn:
            return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (glm::two_pi<float>() / 3));
        case Ease::ElasticOut:
            return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (glm::two_pi<float>() / 3)) + 1;
        case Ease::ElastinInOut: {
            // Both halves share this sine. At t = 0.5 it is -1, so each half gives 0.5 and they
            // join without a jump.
            const float s = std::sin((20 * t - 11.125f) * (glm::two_pi<float>() / 4.5f));
            return t < 0.5f ? -std::exp2(20 * t - 10) * s / 2 : std::exp2(10 - 20 * t) * s / 2 + 1;
        }
        case Ease::BackIn:
            // Below 0 until t = kBack / (kBack + 1), about 0.63, which is the pull back before the
            // move.
            return (kBack + 1) * t * t * t - kBack * t * t;
        case Ease::BackOut: {
            const float u = t - 1;
            return 1 + (kBack + 1) * u * u * u + kBack * u * u;
        }
        case Ease::BackInOut: {
            if (t < 0.5f) {
                const float u = 2 * t;
                return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
            }
            const float u = 2 * t - 2;
            return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
        }
        case Ease::BounceIn:
            return 1 - BounceOut(1 - t);
        case Ease::BounceOut:
            return BounceOut(t);
        case Ease::BounceInOut:
            // Each half runs a full bounce at double speed. At t = 0.25, BounceOut(0.5) =
            // 0.765625, so the result is about 0.117.
            return t < 0.5f ? (1 - BounceOut(1 - 2 * t)) / 2 : (1 + BounceOut(2 * t - 1)) / 2;
    }
    return t;  // unreachable: Evaluate checks the value
}

}  // namespace

float Evaluate(Ease ease, float t) {
    VELMORA_CHECK(static_cast<int>(ease) >= 0 && static_cast<int>(ease) < kEaseCount,
                  "Evaluate of an Ease value outside the catalogue");
    // The end points are forced: the Expo and Elastic formulas, and float
    // rounding in the others, miss 0 and 1 by a hair, and a tween must rest
    // exactly where it was sent. NaN counts as the start.
    if (!(t > 0))
        return 0;
    if (t >= 1)
        return 1;
    return Curve(ease, t);
}

std::string_view EaseName(Ease ease) {
    const int i = static_cast<int>(ease);
    VELMORA_CHECK(i >= 0 && i < kEaseCount, "EaseName of an Ease value outside the catalogue");
    return kNames[static_cast<size_t>(i)];
}

// A linear search over the table; an unknown name gives nothing rather than a default ease.
std::optional<Ease> ParseEase(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (kNames[static_cast<size_t>(i)] == name)
            return static_cast<Ease>(i);
    return std::nullopt;
}

std::optional<Ease> EaseFromIndex(int index) {
    if (index < 0 || index >= kEaseCount)
        return std::nullopt;
    return static_cast<Ease>(index);
}

}  // namespace velmora
