#include "content/environment/environment_templates.h"

#include "content/traffic/traffic_templates.h"

#include <string>
#include <vector>

#include "content/environment/environment_panels.h"
#include "content/template_catalog.h"
#include "level/environment_controller.h"
#include "level/environment_start_panel.h"
#include "level/environment_win_panel.h"
#include "level/skins_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/render/mesh_renderer.h"
#include "traffic/road_layout.h"

namespace velmora::content {
namespace {

// The look of one skin.
struct Palette {
    Color ground, lot, road, kerb, scenery, accent;
    MeshKind sceneryMesh;
};

constexpr Palette kSnow{{0.92f, 0.95f, 1.0f},  {0.80f, 0.84f, 0.90f}, {0.36f, 0.39f, 0.45f},
                        {0.95f, 0.95f, 0.98f}, {0.70f, 0.82f, 0.92f}, {0.15f, 0.45f, 0.30f},
                        MeshKind::Cone};
constexpr Palette kCity{{0.35f, 0.62f, 0.30f}, {0.42f, 0.44f, 0.48f}, {0.22f, 0.23f, 0.26f},
                        {0.85f, 0.80f, 0.30f}, {0.66f, 0.58f, 0.50f}, {0.30f, 0.50f, 0.80f},
                        MeshKind::Box};
constexpr Palette kDesert{{0.90f, 0.78f, 0.52f}, {0.72f, 0.62f, 0.45f}, {0.40f, 0.34f, 0.28f},
                          {0.95f, 0.88f, 0.70f}, {0.80f, 0.60f, 0.38f}, {0.30f, 0.55f, 0.25f},
                          MeshKind::Wedge};

class Builder {
  public:
    Builder(GameObject& root, const Palette& palette) : root_(root), runtime_(root.runtime()), p_(palette) {}

    GameObject& Child(const std::string& name, Transform* parent = nullptr) {
        return *runtime_.CreateObject(name, parent ? parent : &root_.transform());
    }

    // A shape of `size` centred at `center` in the parent's space.
    GameObject& Shape(const std::string& name, Transform& parent, MeshKind mesh, Color color, Vec3 center,
                      Vec3 size) {
        GameObject& o = Child(name, &parent);
        o.transform().SetLocalPosition(center);
        o.transform().SetLocalScale(size);
        o.AddComponent<MeshRenderer>(mesh, color);
        return o;
    }

    // A road piece and its trigger; the layout moves the piece with the grid.
    GameObject& Road(const std::string& name, const RoadLayout::Box& trigger) {
        GameObject& road = Child(name);
        auto& box = road.AddComponent<BoxCollider>();
        box.SetCenter(trigger.center);
        box.SetSize(trigger.size);
        box.SetIsTrigger(true);
        Shape("Surface", road.transform(), MeshKind::Plane, p_.road,
              Vec3(trigger.center.x, 0.005f, trigger.center.z), Vec3(trigger.size.x, 1, trigger.size.z));
        return road;
    }

    Transform& Point(const std::string& name, Transform& parent, Vec3 local) {
        GameObject& o = Child(name, &parent);
        o.transform().SetLocalPosition(local);
        return o.transform();
    }

    // A kerb: its length runs along its local x, which its scale stretches.
    Transform& Border(const std::string& name, Transform& parent, Vec3 local, float yaw) {
        GameObject& o = Child(name, &parent);
        o.transform().SetLocalPosition(local);
        o.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
        Shape("Kerb", o.transform(), MeshKind::Box, p_.kerb, Vec3(0, 0.05f, 0), Vec3(1, 0.1f, 0.25f));
        return o.transform();
    }

    // A strip of the parking pattern: its pivot is a corner, from which the
    // strip spans its scale along local +x and +z.
    Transform& Strip(const std::string& name, float yaw, float height, const MaterialPtr& pattern) {
        GameObject& o = Child(name);
        o.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
        GameObject& surface =
            Shape("Pattern", o.transform(), MeshKind::Plane, p_.lot, Vec3(0.5f, height, 0.5f), Vec3(1));
        surface.GetComponent<MeshRenderer>()->SetSharedMaterial(pattern);
        return o.transform();
    }

    // Scenery along a block: shapes standing in a row beyond the road.
    void Scenery(Transform& block, Vec3 start, Vec3 step, int count) {
        for (int i = 0; i < count; ++i) {
            const float h = 1.5f + static_cast<float>((i * 7) % 4);
            const Vec3 at = start + step * static_cast<float>(i);
            Shape("Scenery" + std::to_string(i), block, p_.sceneryMesh, i % 3 == 0 ? p_.accent : p_.scenery,
                  at + Vec3(0, h * 0.5f, 0), Vec3(2.0f, h, 2.0f));
        }
    }

  private:
    GameObject& root_;
    Runtime& runtime_;
    const Palette& p_;
};

void BuildEnvironment(GameObject& root, const Palette& palette) {
    Builder b(root, palette);
    auto& env = root.AddComponent<EnvironmentController>();
    auto& winPanel = root.AddComponent<EnvironmentWinPanel>();
    auto& startPanel = root.AddComponent<EnvironmentStartPanel>();
    env.blendDuration = 0.5f;
    env.parkingPatternMaterial = std::make_shared<Material>("ParkingPattern");
    env.parkingPatternMaterial->color = palette.lot;

    // The ground; the win coins land on it. Its top lies just under the board,
    // so that pieces standing on the board never touch it.
    GameObject& floor = b.Child("Floor");
    floor.SetTag("Floor");
    floor.transform().SetPosition(Vec3(6, -0.55f, 8));
    floor.transform().SetLocalScale(Vec3(160, 1, 160));
    floor.AddComponent<BoxCollider>();
    floor.AddComponent<MeshRenderer>(MeshKind::Box, palette.ground);

    // Scenery blocks. The right block is turned half round, so that its own
    // +x points back across the board and its kerb follows the grid's width.
    env.topEnvironment = &b.Child("TopEnvironment").transform();
    env.rightEnvironment = &b.Child("RightEnvironment").transform();
    env.rightEnvironment->SetLocalEulerAngles(Vec3(0, 180, 0));
    env.bottomEnvironment = &b.Child("BottomEnvironment").transform();
    env.leftEnvironment = &b.Child("LeftEnvironment").transform();
    env.leftEnvironment->SetPosition(Vec3(-5, 0, 0));
    b.Scenery(*env.topEnvironment, Vec3(-8, 0, 3), Vec3(4, 0, 0), 8);
    b.Scenery(*env.rightEnvironment, Vec3(-3, 0, -12), Vec3(0, 0, 4), 8);
    b.Scenery(*env.bottomEnvironment, Vec3(4, 0, -3), Vec3(-4, 0, 0), 8);
    b.Scenery(*env.leftEnvironment, Vec3(-4, 0, -6), Vec3(0, 0, 4), 8);

    // Kerbs just outside the grid's edges.
    env.leftBorder = &b.Border("LeftBorder", root.transform(), Vec3(-0.125f, 0, 0), 90);
    env.bottomBorder = &b.Border("BottomBorder", root.transform(), Vec3(0, 0, -0.125f), 0);
    env.topBorder = &b.Border("TopBorder", *env.topEnvironment, Vec3(0, 0, -4.875f), 0);
    env.rightBorder = &b.Border("RightBorder", *env.rightEnvironment, Vec3(4.875f, 0, 0), 90);

    // Parking strips: the bottom one is turned half round to span from the
    // lot's bottom-right corner; the others span from its left side.
    env.bottomParking = &b.Strip("BottomParking", 180, 0.0f, env.parkingPatternMaterial);
    env.middleParking = &b.Strip("MiddleParking", 0, 0.0f, env.parkingPatternMaterial);
    env.topParking = &b.Strip("TopParking", 0, 0.0f, env.parkingPatternMaterial);
    GameObject& topFree = b.Child("TopFreeParking");
    GameObject& bottomFree = b.Child("BottomFreeParking");
    env.topFreeParking = &topFree.transform();
    env.bottomFreeParking = &bottomFree.transform();

    // Roads, which are also the road triggers; the fourth one is the road out
    // of the lot, up its left side, on ground that never moves.
    env.topRoad = &b.Road("TopRoad", RoadLayout::kTopRoadTrigger).transform();
    env.rightRoad = &b.Road("RightRoad", RoadLayout::kRightRoadTrigger).transform();
    env.bottomRoad = &b.Road("BottomRoad", RoadLayout::kBottomRoadTrigger).transform();
    b.Road("LeftOutRoad", RoadLayout::kLeftRoadTriggerWorld);  // stays at the origin
    env.topRoadEndPoint =
        &b.Point("TopRoadEndPoint", *env.rightRoad, RoadLayout::kTopRoadEndPointFromRightRoad);
    env.rightRoadEndPoint =
        &b.Point("RightRoadEndPoint", *env.bottomRoad, RoadLayout::kRightRoadEndPointFromBottomRoad);
    env.bottomRoadEndPoint =
        &b.Point("BottomRoadEndPoint", root.transform(), RoadLayout::kBottomRoadEndPointWorld);
    env.leftOutRoadEndPoint =
        &b.Point("LeftOutRoadEndPoint", *env.topRoad, RoadLayout::kLeftOutRoadEndPointFromTopRoad);

    BuildStartPanel(root, startPanel);
    BuildWinPanel(root, winPanel);

    GameObject& gatherTrigger = b.Child("CoinsGatherTrigger");
    gatherTrigger.SetLayer(kCoinsLayer);
    auto& gatherBox = gatherTrigger.AddComponent<BoxCollider>();
    gatherBox.SetIsTrigger(true);
    env.coinsGatherTrigger = &gatherBox;
}

void Register(const char* name, const Palette& palette) {
    RegisterTemplate(Template{name, [&palette](GameObject& root) { BuildEnvironment(root, palette); },
                              kEnvironmentTemplateKind});
}

}  // namespace

void RegisterEnvironmentTemplates() {
    Register(kSnowEnvironment, kSnow);
    Register(kCityEnvironment, kCity);
    Register(kDesertEnvironment, kDesert);
}

}  // namespace velmora::content
