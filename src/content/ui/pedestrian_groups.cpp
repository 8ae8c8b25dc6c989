#include "content/ui/pedestrian_groups.h"

#include <algorithm>
#include <string>

#include "content/template_catalog.h"
#include "level/level.h"
#include "level/level_database.h"
#include "platform/core/check.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "presentation/game_ui_controller.h"

namespace velmora::content::ui {
namespace {

constexpr const char kPeopleTemplate[] = "traffic.people";
// The group's children: the nine characters, then the walk's two end points.
constexpr int kWalkStartChild = GameUIController::kPeopleCharacters;
constexpr int kWalkEndChild = kWalkStartChild + 1;
// Lots the list holds no level for are laid out like this one.
constexpr Vec2i kDefaultGrid{6, 10};
// How far up the lot's left side the walk crosses, as a share of its rows.
constexpr float kCrossingShares[] = {0.5f, 0.3f, 0.7f, 0.4f, 0.6f};
constexpr float kEdgeMargin = 1.5f;

float CrossingDepth(int level, Vec2i grid) {
    const float rows = static_cast<float>(grid.y);
    const float share = kCrossingShares[static_cast<size_t>(level) % std::size(kCrossingShares)];
    return std::clamp(rows * share, kEdgeMargin, rows - kEdgeMargin);
}

void LayOut(GameObject& group, float depth) {
    const float middle = (kWalkFromX + kWalkToX) * 0.5f;
    const float half = (kWalkToX - kWalkFromX) * 0.5f;
    group.transform().SetPosition(Vec3(middle, 0.0f, depth));
    Transform& t = group.transform();
    VELMORA_CHECK(t.childCount() > kWalkEndChild, "a pedestrian group holds nine characters and its walk");
    t.GetChild(kWalkStartChild)->SetLocalPosition(Vec3(-half, 0, 0));
    t.GetChild(kWalkEndChild)->SetLocalPosition(Vec3(half, 0, 0));
    for (int i = 0; i < kWalkStartChild; ++i)
        t.GetChild(i)->SetLocalPosition(Vec3(-half, 0, 0));
}

}  // namespace

std::vector<GameObject*> BuildPedestrianGroups(Runtime& runtime, const LevelDatabase& levels) {
    const Template* people = FindTemplate(kPeopleTemplate);
    VELMORA_CHECK(people, "the pedestrian group template is not registered");
    std::vector<GameObject*> groups(kPeopleEntries, nullptr);
    // Built inactive within one scope: no walker wakes before its level shows it.
    Runtime::BuildScope scope(runtime);
    for (int entry = kFirstPeopleEntry; entry < kPeopleEntries; ++entry) {
        const int level = entry - 1;
        const Level* data = levels.GetLevel(level);
        GameObject& group = *runtime.Instantiate(*people);
        group.SetName("People" + std::to_string(entry));
        LayOut(group, CrossingDepth(level, data ? data->Size() : kDefaultGrid));
        group.SetActive(false);
        groups[static_cast<size_t>(entry)] = &group;
    }
    return groups;
}

}  // namespace velmora::content::ui
