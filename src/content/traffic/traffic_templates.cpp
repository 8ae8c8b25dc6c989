/*
 * Builds cars, obstacles, street furniture, pedestrians and the coin as object templates: a
 * builder function receives a root object and hangs colliders, behaviours and child parts on it.
 * RegisterTrafficTemplates adds the fixed templates under "traffic." names, while PieceTemplate
 * makes those of cars and obstacles on demand, when a "skin.kind" name is first asked for. Car and
 * obstacle builders read their footprint from a shared table at build time, so SizePieceTemplates
 * has to fill it before such pieces are instantiated. Meshes and materials made here are kept in
 * static maps and shared between pieces.
 */
#include "content/traffic/traffic_templates.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <memory>

#include "content/environment/environment_palettes.h"
#include "content/environment/road_meshes.h"
#include "content/template_catalog.h"
#include "content/traffic/car_models.h"
#include "content/traffic/obstacle_models.h"
#include "content/traffic/palettes.h"
#include "content/traffic/pedestrian_model.h"
#include "content/traffic/walk_swing.h"
#include "content/ui/pedestrian_groups.h"
#include "level/skins_loader.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/animator.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "presentation/dust_colour_change.h"
#include "traffic/arrow_sign.h"
#include "traffic/building_sign.h"
#include "traffic/car_paint.h"
#include "traffic/coin.h"
#include "traffic/detectcar.h"
#include "traffic/movable_controller.h"
#include "traffic/obstacle_collision_animation.h"
#include "traffic/obstacle_collision_particle.h"
#include "traffic/obstacle_controller.h"
#include "traffic/path_transforms.h"
#include "traffic/ping_pong_movement.h"
#include "traffic/road_layout.h"
#include "traffic/traffic_light.h"
#include "traffic/trigger_example.h"

namespace velmora::content {

namespace {

// Position and scale are local to the parent, so parts follow the root wherever it is placed. Some
// builders promise a child order by index, so the order of the calls to this function matters
// there.
GameObject& Child(GameObject& parent, const std::string& name, const Vec3& localPosition = Vec3(0),
                  const Vec3& localScale = Vec3(1)) {
    GameObject* child = parent.runtime().CreateObject(name, &parent.transform());
    child->transform().SetLocalPosition(localPosition);
    child->transform().SetLocalScale(localScale);
    return *child;
}

MeshRenderer& Mesh(GameObject& object, MeshKind kind, Color color) {
    return object.AddComponent<MeshRenderer>(kind, color);
}

// One material per look, shared by every piece that wears it.
MaterialPtr SharedMaterial(const std::string& name, Color color) {
    // The name alone is the key: a later call with a known name gets the material as it is, and
    // its colour argument has no effect. Changing a returned material changes it for every piece
    // that shares it.
    static std::map<std::string, MaterialPtr> materials;
    MaterialPtr& m = materials[name];
    if (!m) {
        m = std::make_shared<Material>(name);
        m->color = color;
        m->SetColor("_Albedo", Color{0, 0, 0, 0});
        m->SetFloat("_GrayscaleIntensity", 0.0f);
    }
    return m;
}

// One mesh per look, shared by every piece that wears it.
template <typename Build>
MeshPtr Cached(const std::string& key, Build build) {
    // Each Build type has a map of its own, and every lambda expression is a type of its own, so a
    // key only has to be unique at its call site. A known key returns the stored mesh without
    // running build. Build runs, if at all, before this returns and is not kept, so lambdas may
    // capture locals by reference.
    static std::map<std::string, MeshPtr> meshes;
    MeshPtr& mesh = meshes[key];
    if (!mesh)
        mesh = build();
    return mesh;
}

// A looping system emits 12 particles a second and suits exhaust smoke; a one-off system has a
// rate of zero and relies on its burst alone, over a duration of 0.3. Neither plays on awake, so
// it stays still until something starts it.
ParticleSystem& Particles(GameObject& object, Color color, bool loop, int burst) {
    auto& p = object.AddComponent<ParticleSystem>();
    p.playOnAwake = false;
    p.loop = loop;
    p.startColor = color;
    p.duration = loop ? 1.0f : 0.3f;
    p.emission.burstCount = burst;
    p.emission.rateOverTime = loop ? 12.0f : 0.0f;
    p.emission.startLifetime = 0.6f;
    return p;
}

// ---------------------------------------------------------------------------
// Cars.
// ---------------------------------------------------------------------------

// The smoke colours of the shop, by "dust_Colour".
constexpr Color kSmokeColors[] = {{1, 1, 1, 1},       {1, 0, 0, 1},          {0, 0, 1, 1},
                                  {0, 1, 0, 1},       {0.5f, 0, 0.5f, 1},    {1, 0.9f, 0.2f, 1},
                                  {1, 0.5f, 0.1f, 1}, {0.2f, 0.2f, 0.2f, 1}, {1, 0.5f, 0.7f, 1}};

// Children, in order: [0] shadow (hidden once the car has finished), [1]
// exhaust, [2] body (the tilting part; hidden on the car and shown on its frozen
// copy during a pedestrian hit), [3] hit puff.
void BuildCar(GameObject& root, const std::string& skin, const std::string& kind, Vec2i size) {
    // The footprint's x is the width across the car and its y the length, which runs along z in
    // the root's space.
    const float w = static_cast<float>(size.x);
    const float l = static_cast<float>(size.y);
    (void)w;
    root.SetLayer(kCarsLayer);
    root.SetTag(kCarsTag);

    auto& body = root.AddComponent<Rigidbody>();
    // Kinematic and without gravity, so that physics forces do not move the car.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& box = root.AddComponent<BoxCollider>();
    // The box is narrower than the footprint by one gap on every side, so that pieces in adjoining
    // cells do not touch. Centred at 0.5 with a height of 1, it stands on the ground.
    box.SetSize(Vec3(w - 2 * kCellGap, 1.0f, l - 2 * kCellGap));
    box.SetCenter(Vec3(0, 0.5f, 0));

    auto& car = root.AddComponent<MovableController>();
    car.acceleration = kCarAcceleration;
    car.maxSpeed = kCarMaxSpeed;
    // The car finds its own template by the root's name, so the root must bear the template's name
    // while it is being built; another name would leave this null.
    car.sourceTemplate = FindTemplate(root.name());

    // The sun's shadow map draws the car's shadow; this child stays as the one
    // a finished car hides.
    Child(root, "Shadow", Vec3(0, 0.01f, 0));

    // The front is at +z here: the exhaust sits at the back end and the hit puff at the front. A
    // footprint of 1 by 2 puts the exhaust at x 0.25, z -1 and the hit puff at z 1.
    GameObject& exhaust = Child(root, "Exhaust", Vec3(w * 0.25f, 0.25f, -l * 0.5f));
    // One looping system per smoke colour, added in table order, so that an index into
    // exhaustParticle is also an index into kSmokeColors.
    for (size_t i = 0; i < std::size(kSmokeColors); ++i) {
        GameObject& puff = Child(exhaust, "Smoke" + std::to_string(i));
        car.exhaustParticle.push_back(&Particles(puff, kSmokeColors[i], true, 0));
        // The puff that shows keeps the colour of the smoke bought in the store.
        puff.AddComponent<dust_colourChange>();
    }

    // The body turns a quarter about y, so its own x runs along the car and
    // its -x is the car's front.
    GameObject& bodyPart = Child(root, "Body", Vec3(0, kBodyHeightAboveGround, 0));
    bodyPart.transform().SetLocalEulerAngles(Vec3(0, 90, 0));
    auto& paint = bodyPart.AddComponent<MeshRenderer>();
    paint.SetMesh(CarBodyMesh(kind, size, skin == "taxi"));
    // The material is white because the car's colour comes from CarPaint; one material then serves
    // all cars of this skin and kind.
    paint.SetSharedMaterial(SharedMaterial("car." + skin + "." + kind, Color{1, 1, 1, 1}));
    car.collidablePart = &bodyPart.transform();
    car.movableRenderer = &paint;
    auto& carPaint = root.AddComponent<CarPaint>();
    carPaint.palette = CarPalette(skin);
    carPaint.body = &paint;
    carPaint.Paint(0);
    // Where the headlights are, for whoever looks for them on the screen.
    for (const Vec3& lamp : CarHeadlights(kind, size))
        Child(bodyPart, "Headlight", lamp);

    GameObject& hit = Child(root, "HitParticle", Vec3(0, 0.5f, l * 0.5f));
    car.hitParticle = &Particles(hit, Color{0.9f, 0.9f, 0.9f, 1}, false, 8);
    car.hitObject = &root;
}

// ---------------------------------------------------------------------------
// Obstacles.
// ---------------------------------------------------------------------------

Color ObstacleColor(const std::string& skin, const std::string& kind) {
    // Striped with white, so never white themselves.
    if (skin == "snow")
        return kind == "cone" ? Color{1.0f, 0.32f, 0.12f, 1} : Color{0.16f, 0.42f, 0.88f, 1};
    if (skin == "desert")
        return kind == "cone" ? Color{0.96f, 0.52f, 0.08f, 1} : Color{0.80f, 0.36f, 0.12f, 1};
    // Colours for every skin not named above. Every kind but the cone shares the second colour, so
    // a barrier and a gate's boom match.
    return kind == "cone" ? Color{1.0f, 0.45f, 0.05f, 1} : Color{0.92f, 0.18f, 0.16f, 1};
}

void BuildObstacle(GameObject& root, const std::string& skin, const std::string& kind, Vec2i size) {
    const float w = static_cast<float>(size.x);
    const float l = static_cast<float>(size.y);
    const Color color = ObstacleColor(skin, kind);
    root.SetLayer(kObstaclesLayer);

    auto& box = root.AddComponent<BoxCollider>();
    // Same margin as on the cars, so that an obstacle and a car in neighbouring cells stay clear
    // of each other.
    box.SetSize(Vec3(w - 2 * kCellGap, 1.0f, l - 2 * kCellGap));
    box.SetCenter(Vec3(0, 0.5f, 0));

    auto& obstacle = root.AddComponent<ObstacleController>();
    root.AddComponent<Animator>();
    auto& animation = root.AddComponent<ObstacleCollisionAnimation>();
    obstacle.collisionAnimation = &animation;

    GameObject& bodyPart = Child(root, "Body");
    obstacle.collidablePart = &bodyPart.transform();
    // Only "cone" and "barrier" are matched by name; any other kind is built as a moving gate.
    if (kind == "cone") {
        Child(bodyPart, "Cone").AddComponent<MeshRenderer>().SetMesh(Cached("cone." + skin, [&] {
            return ConeMesh(color);
        }));
    } else if (kind == "barrier") {
        Child(bodyPart, "Rail").AddComponent<MeshRenderer>().SetMesh(Cached("barrier." + skin, [&] {
            return BarrierMesh(color, l * 0.92f);
        }));
    } else {
        // A boom on two posts that lifts out of the way and drops again.
        Child(bodyPart, "Posts").AddComponent<MeshRenderer>().SetMesh(Cached("gateposts", [&] {
            return GatePostsMesh(l);
        }));
        // The arm hangs on the root, not on Body, so the moving part and the collidable part have
        // transforms of their own.
        GameObject& arm = Child(root, "Arm", Vec3(0, 0.5f, 0));
        // The boom is a little shorter than the distance between the posts' middles, so its ends
        // lie inside them: for a length of 3 it reaches 1.32 to each side, while the posts stand
        // at 1.35 and are 0.1 thick to each side of that.
        arm.AddComponent<MeshRenderer>().SetMesh(
            Cached("gateboom." + skin, [&] { return GateBoomMesh(color, l * 0.88f); }));
        obstacle.isMoving = true;
        obstacle.movablePart = &arm.transform();
        obstacle.blockingCollider = &box;
        const Vec3 up(0, 1.7f, 0), down(0, 0.5f, 0);
        // The steps lift the arm, hold it, drop it and hold it again; a linear step names the
        // point already reached, so the arm rests there. The last step ends at y 0.5, where the
        // arm is created, so the sequence can start over without a jump. Keep the two heights
        // equal when changing either.
        obstacle.movementData = {{Ease::QuadOut, 0.4f, up, false},
                                 {Ease::Linear, 2.0f, up, false},
                                 {Ease::BounceOut, 0.5f, down, true},
                                 {Ease::Linear, 2.0f, down, true}};
    }

    GameObject& puff = Child(root, "HitParticle", Vec3(0, 0.6f, 0));
    auto& particle = root.AddComponent<ObstacleCollisionParticle>();
    // A one-off burst of 10, with no loop, so each play gives a single puff.
    particle.particle = &Particles(puff, Color{1, 1, 0.8f, 1}, false, 10);
    particle.changeRotation = true;
    obstacle.collisionParticle = &particle;
}

// ---------------------------------------------------------------------------
// Scenery that answers taps.
// ---------------------------------------------------------------------------

void TappableCollider(GameObject& root, const Vec3& size) {
    root.SetLayer(kTappableLayer);
    auto& box = root.AddComponent<BoxCollider>();
    box.SetSize(size);
    // Raising the box by half its height puts its foot on the ground: a height of 3.2 gives a
    // centre of 1.6 and a span from 0 to 3.2.
    box.SetCenter(Vec3(0, size.y * 0.5f, 0));
}

void BuildTrafficLight(GameObject& root) {
    TappableCollider(root, Vec3(0.8f, 3.2f, 0.8f));
    auto& animator = root.AddComponent<Animator>();
    auto& light = root.AddComponent<TrafficLight>();
    light.animator = &animator;
    GameObject& post = Child(root, "Post", Vec3(0, 1.1f, 0), Vec3(0.15f, 2.2f, 0.15f));
    Mesh(post, MeshKind::Cylinder, Color{0.25f, 0.25f, 0.28f, 1});
    GameObject& head = Child(root, "Head", Vec3(0, 2.6f, 0), Vec3(0.45f, 1.1f, 0.35f));
    Mesh(head, MeshKind::Box, Color{0.1f, 0.1f, 0.1f, 1});
    struct Lamp {
        const char* name;
        float y;
        Color color;
        GameObject** lit;
        GameObject** gray;
    };
    // Each row carries the addresses of two TrafficLight fields, so that the loop below can create
    // the lamps and fill in all six references. The rows point into the component and are used
    // only within this function.
    const Lamp lamps[] = {
        {"Top", 2.95f, {0.95f, 0.1f, 0.1f, 1}, &light.topColoredLight, &light.topGrayLight},
        {"Middle", 2.6f, {1.0f, 0.75f, 0.1f, 1}, &light.middleColoredLight, &light.middleGrayLight},
        {"Bottom", 2.25f, {0.1f, 0.85f, 0.2f, 1}, &light.bottomColoredLight, &light.bottomGrayLight},
    };
    for (const Lamp& lamp : lamps) {
        GameObject& lit = Child(root, std::string(lamp.name) + "Lit", Vec3(0, lamp.y, -0.2f), Vec3(0.25f));
        Mesh(lit, MeshKind::Sphere, lamp.color);
        GameObject& gray = Child(root, std::string(lamp.name) + "Gray", Vec3(0, lamp.y, -0.2f), Vec3(0.25f));
        Mesh(gray, MeshKind::Sphere, Color{0.3f, 0.3f, 0.3f, 1});
        // The lit and the gray sphere share one place and size, so only one of them should be
        // active at a time. All three lamps start lit.
        gray.SetActive(false);
        *lamp.lit = &lit;
        *lamp.gray = &gray;
    }
}

void BuildArrowSign(GameObject& root) {
    TappableCollider(root, Vec3(1.2f, 2.6f, 0.5f));
    auto& animator = root.AddComponent<Animator>();
    root.AddComponent<ArrowSign>().animator = &animator;
    GameObject& post = Child(root, "Post", Vec3(0, 1.0f, 0), Vec3(0.12f, 2.0f, 0.12f));
    Mesh(post, MeshKind::Cylinder, Color{0.6f, 0.6f, 0.6f, 1});
    GameObject& plate = Child(root, "Arrow", Vec3(0, 2.2f, 0), Vec3(1.1f, 0.5f, 0.06f));
    Mesh(plate, MeshKind::Box, Color{0.1f, 0.35f, 0.85f, 1});
}

void BuildBuildingSign(GameObject& root) {
    TappableCollider(root, Vec3(2.2f, 1.6f, 0.6f));
    auto& animator = root.AddComponent<Animator>();
    root.AddComponent<BuildingSign>().animator = &animator;
    GameObject& board = Child(root, "Board", Vec3(0, 0.9f, 0), Vec3(2.0f, 1.0f, 0.1f));
    Mesh(board, MeshKind::Box, Color{0.95f, 0.85f, 0.3f, 1});
}

// ---------------------------------------------------------------------------
// Pedestrians, the gate, the coin, the way points.
// ---------------------------------------------------------------------------

constexpr int kCharacters = 9;

// Derives a fixed look from the character's number, so a character looks the same wherever it
// appears. Character 0 takes clothes 0, skin 1, hair 2 and trousers from clothes 4; character 1
// takes clothes 1, skin 0, hair 3 and trousers 5. With nine clothes colours, the offset of 4 never
// gives trousers the colour of the top, and the modulo keeps each index within its list.
PersonLook CharacterLook(int character) {
    const auto& clothes = ClothesColours();
    const auto& skins = SkinTones();
    const size_t c = static_cast<size_t>(character);
    const Color hairs[] = {{0.16f, 0.11f, 0.08f, 1},
                           {0.55f, 0.36f, 0.18f, 1},
                           {0.9f, 0.78f, 0.45f, 1},
                           {0.08f, 0.08f, 0.09f, 1}};
    return PersonLook{clothes[c % clothes.size()], skins[(c * 3 + 1) % skins.size()],
                      hairs[(c * 5 + 2) % std::size(hairs)], clothes[(c + 4) % clothes.size()]};
}

// Children: [0] shield visual (shown while shielded), [1] figure (where frames
// are seen).
void BuildPedestrian(GameObject& root, int character) {
    auto& capsule = root.AddComponent<CapsuleCollider>();
    // A trigger reports overlaps without pushing back. Its centre is at half its height, which
    // puts the feet on the ground.
    capsule.SetIsTrigger(true);
    capsule.SetHeight(1.8f);
    capsule.SetCenter(Vec3(0, 0.9f, 0));
    root.AddComponent<PingPongMovement>();
    root.AddComponent<Detectcar>();
    GameObject& shield = Child(root, "Shield", Vec3(0, 0.9f, 0), Vec3(1.2f, 2.0f, 1.2f));
    Mesh(shield, MeshKind::Sphere, Color{0.4f, 0.8f, 1.0f, 0.35f});
    shield.SetActive(false);
    // The figure and its swinging limbs are only ever drawn.
    if (!root.runtime().framesSeen())
        return;
    // Without frames the function has already returned, so child [1] does not exist then; code
    // that looks for the figure has to allow for that.
    const PersonLook look = CharacterLook(character);
    const std::string who = "person" + std::to_string(character);
    GameObject& figure = Child(root, "Figure");
    figure.AddComponent<MeshRenderer>().SetMesh(Cached(who, [&] { return PersonBodyMesh(look); }));
    auto& swing = figure.AddComponent<WalkSwing>();
    // Both lists are filled in the same order of sides, so legs[i] and arms[i] belong to the same
    // side. The two legs share one cached mesh, as do the arms, and the objects also share their
    // names, so a search by name cannot tell the sides apart.
    for (float side : {-1.0f, 1.0f}) {
        GameObject& leg = Child(figure, "Leg", Vec3(side * kHipWidth, kHipHeight, 0));
        leg.AddComponent<MeshRenderer>().SetMesh(Cached(who + ".leg", [&] { return PersonLegMesh(look); }));
        swing.legs.push_back(&leg.transform());
        GameObject& arm = Child(figure, "Arm", Vec3(side * kShoulderWidth, kShoulderHeight, 0));
        arm.AddComponent<MeshRenderer>().SetMesh(Cached(who + ".arm", [&] { return PersonArmMesh(look); }));
        swing.arms.push_back(&arm.transform());
    }
}

// The nine pedestrian characters on one walk (children 0 to 8, character 0
// shown), with the walk's end points as children 9 and 10.
void BuildPeople(GameObject& root) {
    // The walkers are collected first and wired up afterwards, because the end points must be
    // created after all nine people to become children 9 and 10.
    std::vector<PingPongMovement*> walkers;
    for (int i = 0; i < kCharacters; ++i) {
        GameObject& person = Child(root, "Pedestrian" + std::to_string(i), Vec3(-2.5f, 0, 0));
        BuildPedestrian(person, i);
        walkers.push_back(person.GetComponent<PingPongMovement>());
        if (i != 0)
            person.SetActive(false);
    }
    GameObject& a = Child(root, "WalkA", Vec3(-2.5f, 0, 0));
    GameObject& b = Child(root, "WalkB", Vec3(2.5f, 0, 0));
    for (PingPongMovement* walk : walkers) {
        walk->transform1 = &a.transform();
        walk->transform2 = &b.transform();
    }
    // A zebra crossing over the road out of the lot, where the walk crosses
    // it; the group stands at the walk's middle.
    const float middle = (ui::kWalkFromX + ui::kWalkToX) * 0.5f, inset = RoadLayout::kTriggerInset;
    GameObject& crossing = Child(root, "Crossing");
    auto& stripes = crossing.AddComponent<MeshRenderer>();
    // Subtracting the middle turns positions along the walk into the group's own space. The
    // stripes span exactly one road width, and since they depend on constants alone, one mesh
    // under a fixed key is enough.
    stripes.SetMesh(Cached("crossing", [&] {
        return CrossingMesh(kCityPalette, -inset - RoadLayout::kRoadWidth - middle, -inset - middle);
    }));
    // The stripes are paint on the road, so they should throw no shadow.
    stripes.castShadows = false;
}

void BuildEmoji(GameObject& root, int index) {
    const Color colors[] = {{1, 0.85f, 0.1f, 1}, {1, 0.4f, 0.6f, 1}, {0.4f, 0.9f, 1, 1}};
    GameObject& face = Child(root, "Face", Vec3(0), Vec3(0.3f));
    // The three colours repeat, so index 3 looks like index 0 and index 4 like index 1.
    Mesh(face, MeshKind::Sphere, colors[index % 3]);
}

void BuildGate(GameObject& root) {
    auto& trigger = root.AddComponent<BoxCollider>();
    // A trigger, so that cars can drive through the gate while it still notices them.
    trigger.SetIsTrigger(true);
    trigger.SetSize(Vec3(6.0f, 3.0f, 1.0f));
    trigger.SetCenter(Vec3(0, 1.5f, 0));
    auto& gate = root.AddComponent<TriggerExample>();
    // The templates are looked up when a gate is built, and an unregistered name would give null,
    // so the emoji templates have to be registered by then. Position i in the list holds emoji i.
    for (int i = 0; i < kEmojiCount; ++i)
        gate.emojis.push_back(FindTemplate("traffic.emoji." + std::to_string(i)));
    // The animator sits on this child and the bar hangs below it, so an animation can move the
    // boom without moving the root and its trigger.
    GameObject& boom = Child(root, "Boom", Vec3(0, 2.6f, 0));
    boom.AddComponent<Animator>();
    GameObject& bar = Child(boom, "Bar", Vec3(0), Vec3(6.0f, 0.2f, 0.2f));
    Mesh(bar, MeshKind::Box, Color{0.95f, 0.95f, 0.95f, 1});
}

void BuildCoin(GameObject& root) {
    root.SetLayer(kCoinsLayer);
    auto& body = root.AddComponent<Rigidbody>();
    body.SetMass(0.2f);
    auto& box = root.AddComponent<BoxCollider>();
    // The collider is a square plate with the disc's width and thickness, so its corners reach a
    // little beyond the round edge.
    box.SetSize(Vec3(0.8f, 0.12f, 0.8f));
    root.AddComponent<Coin>();
    GameObject& disc = Child(root, "Disc", Vec3(0), Vec3(0.8f, 0.12f, 0.8f));
    Mesh(disc, MeshKind::Cylinder, Color{1.0f, 0.8f, 0.1f, 1});
}

// The ring road's way points, with the furniture along the road hung on them so
// that it follows the grid as the points do: the gate across the road out of the
// lot, a traffic light and the signs outside the ring.
void BuildPath(GameObject& root) {
    auto& path = root.AddComponent<PathTransforms>();
    // Points and names run in parallel: entry i of one belongs to entry i of the other, so a new
    // way point has to go into both at the same place. The addresses let the loop fill the fields
    // of PathTransforms.
    Transform** points[] = {&path.EndPointBottom1, &path.EndPointRight1, &path.EndPointRight2,
                            &path.EndPointTop1,    &path.EndPointTop2,   &path.EndPointTop3};
    const char* names[] = {"EndPointBottom1", "EndPointRight1", "EndPointRight2",
                           "EndPointTop1",    "EndPointTop2",   "EndPointTop3"};
    for (size_t i = 0; i < std::size(points); ++i)
        *points[i] = &Child(root, names[i]).transform();

    // Parents the piece to a way point, so it moves along when that point is placed; the offset is
    // in the point's space and replaces the position the piece was created with. The result of the
    // lookup is dereferenced directly, so the templates named below have to be registered before a
    // path is built.
    auto hang = [&root](const char* templateName, Transform* point, const Vec3& offset) {
        GameObject* piece = root.runtime().Instantiate(*FindTemplate(templateName), point);
        piece->transform().SetLocalPosition(offset);
    };
    // EndPointTop3 is the exit, 12 past the top edge on the outer left lane (x -4.5).
    hang("traffic.gate", path.EndPointTop3, Vec3(1.0f, 0, -4.0f));
    // Counted back from the exit point, the light stands 4 past the top edge (12 - 8) and the
    // building sign 1 past it (12 - 11), at x -7 and -7.5.
    hang("traffic.light", path.EndPointTop3, Vec3(-2.5f, 0, -8.0f));
    hang("traffic.buildingsign", path.EndPointTop3, Vec3(-3.0f, 0, -11.0f));
    // EndPointTop1 is on the right's outer lane, 2 below the bottom edge.
    hang("traffic.arrowsign", path.EndPointTop1, Vec3(2.0f, 0, 0));
}

}  // namespace

// PieceTemplate splits such a name at its first dot, so a skin's name must not contain one; a
// kind's may. Obstacles use the same form, which leaves the skin alone to tell the two apart:
// "taxi.van" is a car because "taxi" is a car skin.
std::string CarTemplateName(const std::string& skin, const std::string& kind) {
    return skin + "." + kind;
}

std::string ObstacleTemplateName(const std::string& skin, const std::string& kind) {
    return skin + "." + kind;
}

GameObject& AddPedestrian(GameObject& parent, const Vec3& a, const Vec3& b, int character) {
    // Built as a template is: the walker starts once its end points are set.
    Runtime::BuildScope scope(parent.runtime());
    // The person starts at a, in the parent's local space, and the end points are named after it,
    // such as "Pedestrian3A" and "Pedestrian3B".
    GameObject& person = Child(parent, "Pedestrian" + std::to_string(character), a);
    GameObject& end1 = Child(parent, person.name() + "A", a);
    GameObject& end2 = Child(parent, person.name() + "B", b);
    // The walk runs in the parent's space; the end points are the walker's siblings.
    BuildPedestrian(person, character);
    // BuildPedestrian adds the walker without end points. They have to be set before this function
    // returns, because the build scope closes there.
    auto* walk = person.GetComponent<PingPongMovement>();
    walk->transform1 = &end1.transform();
    walk->transform2 = &end2.transform();
    return person;
}

// To be called once: a second call would add the same names again, which RegisterTemplate does not
// allow.
void RegisterTrafficTemplates() {
    RegisterTemplate({"traffic.light", BuildTrafficLight});
    RegisterTemplate({"traffic.arrowsign", BuildArrowSign});
    RegisterTemplate({"traffic.buildingsign", BuildBuildingSign});
    RegisterTemplate({"traffic.pedestrian", [](GameObject& root) { BuildPedestrian(root, 0); }});
    RegisterTemplate({"traffic.people", BuildPeople});
    // The lambda copies i, because the builder runs after the loop variable is gone.
    for (int i = 0; i < kEmojiCount; ++i)
        RegisterTemplate(
            {"traffic.emoji." + std::to_string(i), [i](GameObject& root) { BuildEmoji(root, i); }});
    RegisterTemplate({"traffic.gate", BuildGate});
    RegisterTemplate({"traffic.coin", BuildCoin});
    RegisterTemplate({"traffic.path", BuildPath});
}

namespace {

// The footprint of each piece template, from the kind that places it in the
// level database loaded last: a template reads it when it builds.
std::map<std::string, Vec2i>& PieceSizes() {
    static std::map<std::string, Vec2i> sizes;
    return sizes;
}

// A name without a recorded size counts as a single cell. The lookup uses find, so that asking for
// an unknown name does not add an entry.
Vec2i PieceSize(const std::string& name) {
    auto it = PieceSizes().find(name);
    return it == PieceSizes().end() ? Vec2i{1, 1} : it->second;
}

template <class Kind>
void SizeBySkin(const std::vector<const Template*>& templates,
                const std::vector<std::unique_ptr<Kind>>& kinds) {
    for (const auto& kind : kinds) {
        // A kind's shopIndex is its place in every skin's template list. A negative index becomes
        // a huge unsigned number and fails the range test, so it is skipped like an index past the
        // end or an empty slot. If two kinds share an index, the later one sets the size.
        const size_t index = static_cast<size_t>(kind->shopIndex);
        if (index < templates.size() && templates[index])
            PieceSizes()[templates[index]->name] = kind->fieldElement.size;
    }
}

}  // namespace

const Template* PieceTemplate(const std::string& name) {
    // Looking first keeps the name from being registered twice, and gives repeated calls the same
    // template.
    if (const Template* known = FindTemplate(name))
        return known;
    const size_t dot = name.find('.');
    // A name needs a dot with something after it: "sport.van" splits into "sport" and "van", while
    // "sport" and "sport." yield null.
    if (dot == std::string::npos || dot + 1 == name.size())
        return nullptr;
    const std::string skin = name.substr(0, dot), kind = name.substr(dot + 1);
    const auto isSkin = [&skin](const char* s) { return skin == s; };
    // Car skins are tried first, so a name in both lists would make a car. Only the skin is
    // checked; an unknown kind still gets a template. The builder keeps copies of the strings and
    // asks for the size when it runs, so a size recorded after registration still counts.
    if (std::any_of(std::begin(kCarSkins), std::end(kCarSkins), isSkin))
        return &RegisterTemplate(
            {name, [name, skin, kind](GameObject& root) { BuildCar(root, skin, kind, PieceSize(name)); },
             kCarTemplateKind});
    if (std::any_of(std::begin(kEnvironmentSkins), std::end(kEnvironmentSkins), isSkin))
        return &RegisterTemplate(
            {name, [name, skin, kind](GameObject& root) { BuildObstacle(root, skin, kind, PieceSize(name)); },
             kObstacleTemplateKind});
    // The skin is neither a car's nor an environment's, and nothing has been registered.
    return nullptr;
}

// Call this once levels and skins are loaded and before pieces are built. All skins are matched
// against the same kinds, so a van has one footprint in every car skin. Sizes recorded later
// replace earlier ones by name, but affect only pieces built from then on.
void SizePieceTemplates(const LevelDatabase& levels, const SkinCatalogue& skins) {
    for (const auto& skin : skins.carSkins)
        SizeBySkin(skin->movableTemplates, levels.movableObjects);
    for (const auto& skin : skins.environmentSkins)
        SizeBySkin(skin->obstacleTemplates, levels.obstacles);
}

}  // namespace velmora::content
