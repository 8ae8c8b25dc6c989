#pragma once
// The authored tutorials of the levels file: which level carries one, and the
// swipes it teaches car by car. Plain data; the tutorial itself resolves the cars.

#include <optional>
#include <string_view>
#include <vector>

namespace velmora {

struct Level;

// Screen directions of a swipe.
enum class SwipeDirection { Left = 0, Top = 1, Right = 2, Down = 3 };

// "Left", "Top", "Right", "Down" ("Bottom" is read as Down).
std::optional<SwipeDirection> SwipeDirectionFromName(std::string_view name);
std::string_view SwipeDirectionName(SwipeDirection direction);

struct TutorialStepData {
    int carId = 0;  // index of the car in the level's spawned-car list
    SwipeDirection direction = SwipeDirection::Top;
};

struct TutorialLevelData {
    int level = 0;                             // index into LevelDatabase::levels
    const velmora::Level* levelRef = nullptr;  // that level, held by the database
    std::vector<TutorialStepData> steps;       // in order

    const velmora::Level* Level() const { return levelRef; }
    int StepsCount() const { return static_cast<int>(steps.size()); }
    const TutorialStepData& GetStep(int index) const { return steps.at(static_cast<size_t>(index)); }
};

}  // namespace velmora
