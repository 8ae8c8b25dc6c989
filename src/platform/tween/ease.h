#pragma once
// The easing catalogue: how a tween's progress (0 to 1 in time) maps to the
// progress of its value. Level and configuration data name eases by these
// enumerators, and some store their index, so the order never changes.
// `QuadOutIn` and `ElastinInOut` are spelt as the data spells them.

#include <optional>
#include <string_view>

namespace velmora {

enum class Ease {
    Linear,
    QuadIn,
    QuadOut,
    QuadOutIn,  // out-in: fast, slow in the middle, fast again
    CubicIn,
    CubicOut,
    CubicInOut,
    QuartIn,
    QuartOut,
    QuartInOut,
    QuintIn,
    QuintOut,
    QuintInOut,
    SineIn,
    SineOut,
    SineInOut,
    CircIn,
    CircOut,
    CircInOut,
    ExpoIn,
    ExpoOut,
    ExpoInOut,
    ElasticIn,
    ElasticOut,
    ElastinInOut,  // elastic in-out
    BackIn,
    BackOut,
    BackInOut,
    BounceIn,
    BounceOut,
    BounceInOut,
};

inline constexpr int kEaseCount = 31;

// Eased progress for time progress `t`. Every curve gives exactly 0 for t <= 0
// and exactly 1 for t >= 1; Elastic and Back curves leave [0, 1] in between.
float Evaluate(Ease ease, float t);

// The enumerator's name, e.g. "SineInOut".
std::string_view EaseName(Ease ease);
// The ease of that exact (case-sensitive) name, or nothing.
std::optional<Ease> ParseEase(std::string_view name);
// The ease of that enumeration index, or nothing when it lies outside 0..30.
std::optional<Ease> EaseFromIndex(int index);

}  // namespace velmora
