/*
 * Checks the path from a skin file to the template a piece is built from. ParseSkins resolves
 * template names through a lookup and stores pointers in the skin products. A kind then asks the
 * running store for the selected skin and takes the template at its own shopIndex. An index the
 * skin does not hold, or no running store, gives null. The store is reached through a static
 * instance, so the test that sets it must also clear it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include <unistd.h>

#include "level/level_database_loader.h"
#include "level/skins_loader.h"
#include "platform/store/preference_store.h"

namespace velmora {
namespace {

// Templates by name, standing in for the game content.
class Templates {
  public:
    explicit Templates(std::initializer_list<const char*> names) {
        for (const char* name : names)
            byName_[name] = Template{name, [](GameObject&) {}};
    }
    // The returned function holds this object's address and gives out pointers into the map, so
    // the Templates object must outlive the lookup and every skin made with it. An unknown name
    // gives null.
    TemplateLookup Lookup() const {
        return [this](const std::string& name) -> const Template* {
            auto it = byName_.find(name);
            return it == byName_.end() ? nullptr : &it->second;
        };
    }
    // Unlike Lookup, this throws for an unknown name, so a misspelt name in a test cannot pass as
    // a null match.
    const Template* operator[](const std::string& name) const { return &byName_.at(name); }

  private:
    std::map<std::string, Template> byName_;
};

const char kKinds[] = R"({
  "obstacles": [{"id": "cone", "shopIndex": 0, "fieldElement": {"size": [1, 1]}}],
  "movableObjects": [{"id": "car", "shopIndex": 0, "fieldElement": {"size": [1, 2]}},
                     {"id": "van", "shopIndex": 1, "fieldElement": {"size": [1, 3]}}],
  "levels": [{"size": [3, 3], "obstacles": [], "movableObjects": [{"element": "car", "position": [0, 0], "angle": 0}]}]})";

// The order of each template list matters: the position is the kind's shopIndex, so the car's
// template comes first and the van's second.
const char kSkins[] = R"({
  "carSkins": [{"id": 0, "movableTemplates": ["red.car", "red.van"]},
               {"id": 7, "movableTemplates": ["blue.car", "blue.van"]}],
  "environmentSkins": [{"id": 10, "skinTemplate": "snow", "obstacleTemplates": ["snow.cone"]}]})";

TEST(Skins, LoadedSkinsPointAtTheNamedTemplates) {
    Templates templates{"red.car", "red.van", "blue.car", "blue.van", "snow", "snow.cone"};
    LevelDatabase db = ParseLevelDatabase(kKinds, "levels.json");
    SkinCatalogue skins = ParseSkins(kSkins, "skins.json", db, templates.Lookup());

    ASSERT_EQ(skins.carSkins.size(), 2u);
    EXPECT_EQ(skins.carSkins[1]->id, 7);
    EXPECT_EQ(skins.carSkins[1]->type, StoreProductType::CharacterSkin);
    // Index 1 is the van's place in the second skin. The id 7 is not an index and plays no part in
    // this lookup.
    EXPECT_EQ(skins.carSkins[1]->GetMovableObject(1), templates["blue.van"]);
    ASSERT_EQ(skins.environmentSkins.size(), 1u);
    EXPECT_EQ(skins.environmentSkins[0]->type, StoreProductType::EnvironmentSkin);
    EXPECT_EQ(skins.environmentSkins[0]->SkinTemplate(), templates["snow"]);
    EXPECT_EQ(skins.environmentSkins[0]->GetObstacleObject(0), templates["snow.cone"]);
}

TEST(Skins, IndexOutsideTheTemplatesGivesNoTemplate) {
    Template only{"only", [](GameObject&) {}};
    CarSkinProduct car(0);
    car.movableTemplates = {&only};
    EnvironmentSkinProduct environment(0);
    environment.obstacleTemplates = {&only};

    EXPECT_EQ(car.GetMovableObject(0), &only);
    EXPECT_EQ(car.GetMovableObject(1), nullptr);
    EXPECT_EQ(car.GetMovableObject(-1), nullptr);
    EXPECT_EQ(environment.GetObstacleObject(1), nullptr);
    EXPECT_EQ(environment.GetObstacleObject(-1), nullptr);
}

// A kind's template comes from the skin selected in the store, at the kind's shopIndex.
TEST(Skins, KindTemplateFollowsTheSelectedSkin) {
    Template red{"red", [](GameObject&) {}}, redVan{"redVan", [](GameObject&) {}},
        blue{"blue", [](GameObject&) {}};
    Template cone{"cone", [](GameObject&) {}};
    LevelDatabase db = ParseLevelDatabase(kKinds, "levels.json");
    const MovableObject& car = *db.GetMovableObject(0);
    const MovableObject& van = *db.GetMovableObject(1);
    const Obstacle& obstacle = *db.GetObstacle(0);

    // This has to come before the instance is set below, as it checks the case with no store.
    EXPECT_EQ(car.Template(), nullptr) << "no store running";

    // A fresh data directory: the store saves the selection when it closes.
    struct ScratchDirectory {
        // The process id keeps test processes that run at the same time out of each other's
        // directory.
        std::filesystem::path path = std::filesystem::path(::testing::TempDir()) /
                                     ("velmora_level_skins_" + std::to_string(::getpid()));
        ScratchDirectory() { std::filesystem::remove_all(path); }
        ~ScratchDirectory() { std::filesystem::remove_all(path); }
    } directory;
    // The directory is declared before the preferences and the store, so it is destroyed last,
    // after they have closed and written their files.
    PreferenceStore prefs(directory.path);
    SkinStore store(prefs);
    SkinStore::SetInstance(&store);
    auto redSkin = std::make_shared<CarSkinProduct>(0);
    redSkin->movableTemplates = {&red, &redVan};
    auto blueSkin = std::make_shared<CarSkinProduct>(1);
    blueSkin->movableTemplates = {&blue};  // holds no van
    auto environment = std::make_shared<EnvironmentSkinProduct>(10);
    environment->obstacleTemplates = {&cone};
    store.AddProduct(redSkin);
    store.AddProduct(blueSkin);
    store.AddProduct(environment);

    // Nothing has been selected yet, and the red skin, with id 0 and added first, is the one in
    // use.
    EXPECT_EQ(car.Template(), &red);
    EXPECT_EQ(van.Template(), &redVan);
    EXPECT_EQ(obstacle.Template(), &cone);

    store.SetSelectedId(StoreProductType::CharacterSkin, 1);
    EXPECT_EQ(car.Template(), &blue);
    // The van's shopIndex is 1 and the blue skin holds one template, so the result is null. There
    // is no fallback to the red skin.
    EXPECT_EQ(van.Template(), nullptr);
    // The store is a local object, so the static instance is cleared before it goes out of scope
    // and later tests do not reach a destroyed store.
    SkinStore::SetInstance(nullptr);
}

}  // namespace
}  // namespace velmora
