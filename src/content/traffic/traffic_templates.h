#pragma once
// The templates of the pieces and actors of the board: cars in every car skin,
// obstacles in every environment skin, traffic lights and signs, pedestrians,
// the gate and its emojis, the win coin and the ring road's way points.
//
// Names are "<skin>.<kind>": car skins "classic", "sport", "taxi" with the kinds
// "car" (1 x 2), "van" (1 x 3) and "bus3x5" (3 x 5); environment skins "city",
// "snow", "desert" with "cone" (1 x 1), "barrier" (1 x 2) and "gatebarrier"
// (1 x 2, a boom that lifts and drops). Actors: "traffic.light",
// "traffic.arrowsign", "traffic.buildingsign", "traffic.pedestrian",
// "traffic.people" (a group of the nine pedestrian characters),
// "traffic.gate", "traffic.emoji.<n>", "traffic.coin", "traffic.path".

#include <string>
#include <vector>

#include "level/cell.h"
#include "platform/core/math.h"

namespace velmora {
class GameObject;
}

namespace velmora::content {

inline constexpr int kCarsLayer = 8;
inline constexpr int kObstaclesLayer = 9;
inline constexpr int kTappableLayer = 13;
// The win coins and the spot they gather at: out of the cars' way.
inline constexpr int kCoinsLayer = 12;
inline constexpr const char kCarsTag[] = "cars";

// Colliders are this much shorter than their footprint on every side, so that
// pieces on neighbouring cells do not touch.
inline constexpr float kCellGap = 0.05f;

// Authored motion of every car: full speed after 0.3 s and 2.7 cells.
inline constexpr float kCarAcceleration = 60.0f;
inline constexpr float kCarMaxSpeed = 18.0f;

// The pool of win coins that the environment's win sequence takes from.
inline constexpr const char kCoinsPool[] = "coins";
inline constexpr int kCoinsPoolSize = 3;

struct CarKindSpec {
    const char* kind;
    Vec2i size;
};
inline constexpr CarKindSpec kCarKinds[] = {{"car", {1, 2}}, {"van", {1, 3}}, {"bus3x5", {3, 5}}};
inline constexpr const char* kCarSkins[] = {"classic", "sport", "taxi"};

struct ObstacleKindSpec {
    const char* kind;
    Vec2i size;
};
inline constexpr ObstacleKindSpec kObstacleKinds[] = {
    {"cone", {1, 1}}, {"barrier", {1, 2}}, {"gatebarrier", {1, 2}}};
inline constexpr const char* kEnvironmentSkins[] = {"city", "snow", "desert"};
inline constexpr int kEmojiCount = 3;

std::string CarTemplateName(const std::string& skin, const std::string& kind);
std::string ObstacleTemplateName(const std::string& skin, const std::string& kind);

// A pedestrian on `parent` walking between `a` and `b` (local to `parent`).
GameObject& AddPedestrian(GameObject& parent, const Vec3& a, const Vec3& b, int character = 0);

// Registers every template above in the catalog.
void RegisterTrafficTemplates();

}  // namespace velmora::content
