#pragma once
// The tutorials as the tutorial controller reads them: each names its level and
// lists its steps (a car of the level's spawned-car list and the swipe that
// moves it out). The level file carries them; this is the controller's view.

#include <vector>

#include "level/tutorial_data.h"

namespace velmora {

struct Level;
struct LevelDatabase;

// One level's tutorial; its steps are TutorialInfo::TutorialStep.
struct TutorialInfo {
    using TutorialStep = TutorialStepData;

    const velmora::Level* level = nullptr;  // the level asset it belongs to
    std::vector<TutorialStep> steps;        // in order

    const velmora::Level* Level() const { return level; }
    int StepsCount() const { return static_cast<int>(steps.size()); }
    // The index must lie within the steps.
    const TutorialStep& GetStep(int index) const { return steps.at(static_cast<size_t>(index)); }
};

struct TutorialDatabase {
    std::vector<TutorialInfo> tutorials;

    // The first tutorial of that very level asset, or nullptr.
    const TutorialInfo* GetTutorial(const velmora::Level& level) const;

    // The tutorials of a level file, in its order.
    static TutorialDatabase FromLevelDatabase(const LevelDatabase& levels);
};

}  // namespace velmora
