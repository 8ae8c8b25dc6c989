#include "content/traffic/car_models.h"

#include <map>
#include <tuple>

#include "platform/render/mesh_builder.h"

namespace velmora::content {

namespace {

using Look = MeshBuilder::Look;

const Look kPaint{Vec3(1), 1.0f, 1.0f, 0.0f};
const Look kGlass{Vec3(0.16f, 0.22f, 0.30f), 0.0f, 2.0f, 0.0f};
const Look kTyre{Vec3(0.09f, 0.09f, 0.10f), 0.0f, 0.2f, 0.0f};
const Look kHub{Vec3(0.78f, 0.80f, 0.82f), 0.0f, 1.0f, 0.0f};
const Look kTrim{Vec3(0.16f, 0.16f, 0.18f), 0.0f, 0.5f, 0.0f};
const Look kHeadlight{Vec3(1.0f, 0.98f, 0.90f), 0.0f, 1.0f, 0.85f};
const Look kTailLight{Vec3(0.95f, 0.08f, 0.06f), 0.0f, 1.0f, 0.55f};
const Look kTaxiSign{Vec3(1.0f, 0.85f, 0.2f), 0.0f, 0.5f, 0.4f};

// The numbers a body is made of, in units of the car's own length L and width
// W (the footprint less a margin) where they scale with it.
struct Shape {
    float floor;        // underside, above the ground
    float beltline;     // top of the painted lower body
    float roof;         // top of the roof
    float cabinFront;   // where the glass starts, from the front (share of L)
    float cabinBack;    // where it ends
    float screenSlope;  // how far the windscreen leans back (share of L)
    float rearSlope;    // how far the back glass leans in
    float wheelRadius;
    float wheelInset;  // axle from each end (share of L)
    float lampSize;
    bool boxBody;  // the painted body rises to the roof behind the cab (van)
};

Shape ShapeOf(const std::string& kind) {
    if (kind == "van")
        return {0.10f, 0.50f, 0.95f, 0.10f, 0.36f, 0.07f, 0.0f, 0.16f, 0.16f, 0.09f, true};
    if (kind == "bus3x5")
        return {0.14f, 0.50f, 1.05f, 0.02f, 0.99f, 0.015f, 0.0f, 0.24f, 0.16f, 0.14f, false};
    return {0.10f, 0.42f, 0.74f, 0.30f, 0.82f, 0.12f, 0.06f, 0.15f, 0.20f, 0.08f, false};
}

struct Frame {
    float length, width, ground;
    // x at a share u of the length from the front.
    float X(float u) const { return -length * 0.5f + u * length; }
};

Frame FrameOf(Vec2i size) {
    return {static_cast<float>(size.y) * 0.92f, static_cast<float>(size.x) * 0.86f, -kBodyHeightAboveGround};
}

// The middle of the lamp at the front (end -1) or the back (+1) on a side.
Vec3 LampCentre(const Shape& s, const Frame& f, float end, float side) {
    const float half = end < 0 ? s.lampSize * 0.5f : s.lampSize * 0.4f;
    const float reach = end < 0 ? 0.055f : 0.045f;
    return Vec3(end * (f.length * 0.5f + 0.01f - reach), f.ground + s.beltline + 0.012f - half,
                side * f.width * 0.5f * (end < 0 ? 0.62f : 0.7f));
}

MeshPtr Build(const std::string& kind, Vec2i size, bool taxi) {
    const Shape s = ShapeOf(kind);
    const Frame f = FrameOf(size);
    const float g = f.ground, halfW = f.width * 0.5f;
    MeshBuilder b;

    // Wheels, half sunk into the body's sides.
    const float axles[] = {s.wheelInset, 1.0f - s.wheelInset};
    for (float u : axles)
        for (float side : {-1.0f, 1.0f}) {
            // Open on the inside, which nobody sees.
            const Vec3 at(f.X(u), g + s.wheelRadius, side * (halfW - 0.06f));
            const Vec3 out(0, 0, side);
            b.Cylinder(at, out, s.wheelRadius, 0.14f, 8, kTyre, MeshBuilder::Caps::Far);
            b.Cylinder(at + out * 0.06f, out, s.wheelRadius * 0.5f, 0.04f, 6, kHub, MeshBuilder::Caps::Far);
        }

    // The painted lower body, rounded, with a dark bumper line at each end.
    const float lowerHalf = (s.beltline - s.floor) * 0.5f;
    const Vec3 lowerCentre(0, g + s.floor + lowerHalf, 0);
    b.RoundedBox(lowerCentre, Vec3(f.length * 0.5f, lowerHalf, halfW), std::min(0.08f, lowerHalf * 0.8f),
                 kPaint);
    for (float end : {-1.0f, 1.0f})
        b.Box(Vec3(end * (f.length * 0.5f + 0.005f), g + s.floor + 0.06f, 0),
              Vec3(0.02f, 0.035f, halfW * 0.85f), kTrim);

    // The cabin: glass leaning back at the front, a painted roof on top.
    const float cabinHeight = s.roof - s.beltline - 0.05f;
    const float x0 = f.X(s.cabinFront), x1 = f.X(s.cabinBack);
    const float bottomHalfLength = (x1 - x0) * 0.5f;
    const float topFront = x0 + s.screenSlope * f.length, topBack = x1 - s.rearSlope * f.length;
    const float topHalfLength = (topBack - topFront) * 0.5f;
    const float cabinInset = kind == "bus3x5" ? 0.02f : 0.05f;
    b.TaperedBox(Vec3((x0 + x1) * 0.5f, g + s.beltline - 0.01f, 0),
                 Vec2(bottomHalfLength, halfW - cabinInset), Vec2(topHalfLength, halfW - cabinInset - 0.06f),
                 cabinHeight, Vec2((topFront + topBack) * 0.5f - (x0 + x1) * 0.5f, 0), kGlass);
    b.RoundedBox(Vec3((topFront + topBack) * 0.5f, g + s.roof - 0.03f, 0),
                 Vec3(topHalfLength + 0.03f, 0.035f, halfW - cabinInset - 0.03f), 0.03f, kPaint);
    if (s.boxBody) {
        // A van's load box rises to the roof behind the cab.
        const float boxFront = topBack - 0.02f, boxBack = f.X(1.0f);
        const float h = (s.roof - s.beltline) * 0.5f;
        b.RoundedBox(Vec3((boxFront + boxBack) * 0.5f, g + s.beltline + h - 0.01f, 0),
                     Vec3((boxBack - boxFront) * 0.5f, h, halfW - 0.01f), 0.06f, kPaint);
    }
    if (kind == "bus3x5") {
        // Pillars between the side windows, and a roof box.
        for (int i = 1; i < 6; ++i) {
            const float x = f.X(0.05f + 0.9f * static_cast<float>(i) / 6.0f);
            b.Box(Vec3(x, g + (s.beltline + s.roof) * 0.5f, 0),
                  Vec3(0.05f, cabinHeight * 0.5f, halfW - 0.005f), kPaint);
        }
        b.RoundedBox(Vec3(f.X(0.6f), g + s.roof + 0.06f, 0), Vec3(f.length * 0.15f, 0.07f, halfW * 0.45f),
                     0.04f, kTrim);
    }
    if (taxi)
        b.RoundedBox(Vec3((topFront + topBack) * 0.5f, g + s.roof + 0.06f, 0),
                     Vec3(0.07f, 0.05f, std::min(0.2f, halfW * 0.5f)), 0.02f, kTaxiSign);

    // Lamps: white at the front, red at the back, one at each corner. Each
    // wraps over the body's top edge, so that it shows from above too.
    for (float side : {-1.0f, 1.0f}) {
        b.Box(LampCentre(s, f, -1.0f, side), Vec3(0.055f, s.lampSize * 0.5f, s.lampSize * 1.1f), kHeadlight);
        b.Box(LampCentre(s, f, 1.0f, side), Vec3(0.045f, s.lampSize * 0.4f, s.lampSize * 0.8f), kTailLight);
    }
    return b.Build();
}

}  // namespace

MeshPtr CarBodyMesh(const std::string& kind, Vec2i size, bool taxi) {
    static std::map<std::tuple<std::string, int, int, bool>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{kind, size.x, size.y, taxi}];
    if (!mesh)
        mesh = Build(kind, size, taxi);
    return mesh;
}

std::vector<Vec3> CarHeadlights(const std::string& kind, Vec2i size) {
    const Shape s = ShapeOf(kind);
    const Frame f = FrameOf(size);
    std::vector<Vec3> lamps;
    for (float side : {-1.0f, 1.0f})
        lamps.push_back(LampCentre(s, f, -1.0f, side) + Vec3(0, s.lampSize * 0.5f, 0));
    return lamps;
}

}  // namespace velmora::content
