#pragma once
// The pedestrian groups of the levels: for each actual level k from 14 to 71,
// entry k + 1 of the in-game screen's list is a group of the nine pedestrian
// characters, all on one walk across the roads that every exiting car drives
// up, on the left of that level's lot. Entries below 15 are never shown and
// stay empty.

#include <vector>

namespace velmora {
class GameObject;
class Runtime;
struct LevelDatabase;
}  // namespace velmora

namespace velmora::content::ui {

inline constexpr int kPeopleEntries = 73;
inline constexpr int kFirstPeopleEntry = 15;

// The walk runs along x between these two points, at a depth into the lot that
// varies from level to level.
inline constexpr float kWalkFromX = -9.0f;  // beyond the ring's outer lane
inline constexpr float kWalkToX = -1.0f;    // between the lot's edge and the exit lane

// Inactive groups, ready for the in-game screen's `people` list.
std::vector<GameObject*> BuildPedestrianGroups(Runtime& runtime, const LevelDatabase& levels);

}  // namespace velmora::content::ui
