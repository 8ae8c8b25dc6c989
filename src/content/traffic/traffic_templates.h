#pragma once
// The templates of the pieces and actors of the board: cars in every car skin,
// obstacles in every environment skin, traffic lights and signs, pedestrians,
// the gate and its emojis, the win coin and the ring road's way points.
//
// Pieces are "<skin>.<kind>": car skins "classic", "sport", "taxi" with the car
// kinds the skins file names ("car", "van", "bus3x5"); environment skins "city",
// "snow", "desert" with the obstacle kinds ("cone", "barrier", and "gatebarrier",
// a boom that lifts and drops). Actors: "traffic.light",
// "traffic.arrowsign", "traffic.buildingsign", "traffic.pedestrian",
// "traffic.people" (a group of the nine pedestrian characters),
// "traffic.gate", "traffic.emoji.<n>", "traffic.coin", "traffic.path".

#include <string>
#include <vector>

#include "level/cell.h"
#include "level/level_database.h"
#include "level/skin_products.h"
#include "platform/core/math.h"

namespace velmora {
class GameObject;
struct Template;
}  // namespace velmora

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

// The looks of the pieces: every car skin wears each car kind, every environment
// skin each obstacle kind. The kinds themselves, with their footprints, are the
// level database's.
inline constexpr const char* kCarSkins[] = {"classic", "sport", "taxi"};
inline constexpr const char* kEnvironmentSkins[] = {"city", "snow", "desert"};
inline constexpr int kEmojiCount = 3;

std::string CarTemplateName(const std::string& skin, const std::string& kind);
std::string ObstacleTemplateName(const std::string& skin, const std::string& kind);

// A pedestrian on `parent` walking between `a` and `b` (local to `parent`).
GameObject& AddPedestrian(GameObject& parent, const Vec3& a, const Vec3& b, int character = 0);

// Registers the actors' templates in the catalog.
void RegisterTrafficTemplates();
// The template of that name; a car or obstacle "<skin>.<kind>" of one of the
// skins above is made on first use. A piece builds at the footprint of the
// kind that places it (SizePieceTemplates). nullptr for any other unknown name.
const Template* PieceTemplate(const std::string& name);
// Gives each skin's piece templates the footprint of the kind whose shop index
// selects it: the level database's kinds are the pieces' only description.
void SizePieceTemplates(const LevelDatabase& levels, const SkinCatalogue& skins);

}  // namespace velmora::content
