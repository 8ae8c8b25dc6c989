#include "content/environment/environment_templates.h"

#include "content/traffic/traffic_templates.h"

#include <string>
#include <vector>

#include "content/environment/environment_palettes.h"
#include "content/environment/environment_panels.h"
#include "content/environment/road_meshes.h"
#include "content/environment/scenery_meshes.h"
#include "content/environment/sky_colour.h"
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

class Builder {
  public:
    Builder(GameObject& root, const EnvironmentPalette& palette)
        : root_(root), runtime_(root.runtime()), p_(palette) {}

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
    // Its look runs along `along` from `start` (in the piece's space), its
    // lanes towards `across`.
    GameObject& Road(const std::string& name, const RoadLayout::Box& trigger, const Vec3& along,
                     const Vec3& across, const Vec3& start = Vec3(0)) {
        GameObject& road = Child(name);
        auto& box = road.AddComponent<BoxCollider>();
        box.SetCenter(trigger.center);
        box.SetSize(trigger.size);
        box.SetIsTrigger(true);
        GameObject& surface = Child("Surface", &road.transform());
        surface.transform().SetLocalPosition(start);
        auto& look = surface.AddComponent<MeshRenderer>();
        look.SetMesh(RoadArmMesh(p_, along, across));
        look.castShadows = false;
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
        GameObject& kerb =
            Shape("Kerb", o.transform(), MeshKind::Box, p_.kerb, Vec3(0, 0.05f, 0), Vec3(1, 0.1f, 0.25f));
        kerb.GetComponent<MeshRenderer>()->isStatic = true;
        return o.transform();
    }

    // A strip of the parking pattern: its pivot is a corner, from which the
    // strip spans its scale along local +x and +z.
    Transform& Strip(const std::string& name, float yaw, float height, const MaterialPtr& pattern) {
        GameObject& o = Child(name);
        o.transform().SetLocalEulerAngles(Vec3(0, yaw, 0));
        GameObject& surface = Shape("Pattern", o.transform(), MeshKind::Plane, Color{1, 1, 1, 1},
                                    Vec3(0.5f, height, 0.5f), Vec3(1));
        surface.GetComponent<MeshRenderer>()->SetSharedMaterial(pattern);
        surface.GetComponent<MeshRenderer>()->castShadows = false;
        return o.transform();
    }

    // The scenery of a block, on the ground beyond its two roads.
    void Scenery(Transform& block, const SceneryGround& ground) {
        // Scenery is only ever drawn: frames nobody sees build none.
        if (!runtime_.framesSeen())
            return;
        for (const MeshPtr& mesh : SceneryMeshes(p_, ground)) {
            auto& look = Child("Scenery", &block).AddComponent<MeshRenderer>();
            look.SetMesh(mesh);
            look.isStatic = true;
        }
    }

  private:
    GameObject& root_;
    Runtime& runtime_;
    const EnvironmentPalette& p_;
};

void BuildEnvironment(GameObject& root, const EnvironmentPalette& palette) {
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
    // What shows of the ground reaches past the haze, so its edge never shows.
    // In squares: a software renderer fills small triangles much faster than
    // a few that reach far behind the camera.
    GameObject& ground = b.Child("Ground");
    ground.transform().SetPosition(Vec3(6, -0.05f, 8));
    auto& groundLook = ground.AddComponent<MeshRenderer>();
    // Only ever drawn, like the scenery.
    if (root.runtime().framesSeen())
        groundLook.SetMesh(GroundMesh(palette));
    groundLook.castShadows = false;
    root.AddComponent<SkyColour>().haze = palette.haze;

    // Scenery blocks. The right block is turned half round, so that its own
    // +x points back across the board and its kerb follows the grid's width.
    env.topEnvironment = &b.Child("TopEnvironment").transform();
    env.rightEnvironment = &b.Child("RightEnvironment").transform();
    env.rightEnvironment->SetLocalEulerAngles(Vec3(0, 180, 0));
    env.bottomEnvironment = &b.Child("BottomEnvironment").transform();
    env.leftEnvironment = &b.Child("LeftEnvironment").transform();
    env.leftEnvironment->SetPosition(Vec3(-5, 0, 0));
    b.Scenery(*env.topEnvironment, SceneryGrounds()[0]);
    b.Scenery(*env.rightEnvironment, SceneryGrounds()[1]);
    b.Scenery(*env.bottomEnvironment, SceneryGrounds()[2]);
    b.Scenery(*env.leftEnvironment, SceneryGrounds()[3]);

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
    // Traffic runs clockwise, so each road runs on from its piece's corner.
    env.topRoad = &b.Road("TopRoad", RoadLayout::kTopRoadTrigger, Vec3(1, 0, 0), Vec3(0, 0, 1)).transform();
    env.rightRoad =
        &b.Road("RightRoad", RoadLayout::kRightRoadTrigger, Vec3(0, 0, -1), Vec3(1, 0, 0)).transform();
    env.bottomRoad =
        &b.Road("BottomRoad", RoadLayout::kBottomRoadTrigger, Vec3(-1, 0, 0), Vec3(0, 0, -1)).transform();
    // Stays at the origin; its look starts at the lot's bottom-left corner.
    const float inset = RoadLayout::kTriggerInset;
    b.Road("LeftOutRoad", RoadLayout::kLeftRoadTriggerWorld, Vec3(0, 0, 1), Vec3(-1, 0, 0),
           Vec3(-inset, 0, -inset));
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

void Register(const char* name, const EnvironmentPalette& palette) {
    RegisterTemplate(Template{name, [&palette](GameObject& root) { BuildEnvironment(root, palette); },
                              kEnvironmentTemplateKind});
}

}  // namespace

const std::array<SceneryGround, 4>& SceneryGrounds() {
    // The top block north of the top road and east of the road out, with the
    // lamps along the top road (behind it, seen from the camera); the right
    // one (turned half round) east of the right road; the bottom one south
    // of the bottom road; the left one west of the road out, clear of where
    // people walk and of the signs.
    static const std::array<SceneryGround, 4> grounds = {
        SceneryGround{1, -0.25f, 1, 0.75f, 0, true, 1}, SceneryGround{-1, -0.75f, 1, -0.25f, 0, false, 2},
        SceneryGround{-1, 0.25f, -1, -0.75f, 0, false, 3},
        SceneryGround{-1, -0.75f, 1, -0.25f, 4.0f, false, 4}};
    return grounds;
}

void RegisterEnvironmentTemplates() {
    Register(kSnowEnvironment, kSnowPalette);
    Register(kCityEnvironment, kCityPalette);
    Register(kDesertEnvironment, kDesertPalette);
}

}  // namespace velmora::content
