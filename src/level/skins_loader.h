#pragma once
// Loading the skins file:
//
//   {"carSkins": [{"id": 0, "movableTemplates": ["car_red", "van_red"]}],
//    "environmentSkins": [{"id": 0, "skinTemplate": "env_city",
//                          "obstacleTemplates": ["cone_city", "barrier_city"]}]}
//
// Templates are named; `lookup` turns a name into the game content's template
// (nullptr for a name it does not know). Every skin must hold a template for the
// shopIndex of every kind of `database`, ids are unique within each list, and each
// list holds at least one skin. A file with any fault is refused with all of them.

#include <functional>
#include <string>
#include <string_view>

#include "level/level_database.h"
#include "level/load_error.h"
#include "level/skin_products.h"

namespace velmora {

using TemplateLookup = std::function<const Template*(const std::string& name)>;

// The template kinds a skin names: the game's templates carry them, and a skin
// naming a template of another kind is refused (a pool of cars built from an
// environment would crash the game on every start).
inline constexpr const char kCarTemplateKind[] = "car";
inline constexpr const char kObstacleTemplateKind[] = "obstacle";
inline constexpr const char kEnvironmentTemplateKind[] = "environment";

// Throws LoadError.
SkinCatalogue LoadSkins(const std::string& file, const LevelDatabase& database, const TemplateLookup& lookup);
SkinCatalogue ParseSkins(std::string_view text, const std::string& file, const LevelDatabase& database,
                         const TemplateLookup& lookup);

}  // namespace velmora
