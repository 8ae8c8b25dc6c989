/*
 * Plans where the scenery of one corner block stands and turns that plan into meshes. Plan walks
 * fixed grids over the ground and draws sizes and offsets from a hash of cell and block seed, so
 * equal ground gives an equal plan. PlanScenery returns the places and sizes alone; SceneryMeshes
 * runs the plan again, sorts the pieces into square tiles and adds each one's shapes to its tile's
 * builder. Order matters inside Plan: buildings come first, and trees and bushes yield to what
 * already stands.
 */
#include "content/environment/scenery_meshes.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "content/environment/environment_palettes.h"
#include "platform/render/mesh_builder.h"

namespace velmora::content {

namespace {

using Look = MeshBuilder::Look;
using Caps = MeshBuilder::Caps;

enum class Kind { Tree, Bush, Building, Lamp };

struct Piece {
    SceneryPiece at;
    Kind kind;
    float width = 0, depth = 0;  // buildings
    uint32_t seed = 0;
};

// A fixed pseudo-random number in [0, 1).
float Hash01(uint32_t a, uint32_t b) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Keeps the top 24 bits, which a float holds exactly; the largest result is (2^24 - 1) / 2^24,
    // so rounding never yields 1.
    return static_cast<float>(h >> 8) / static_cast<float>(1u << 24);
}

Look Plain(const Color& c, float shine = 0.2f) {
    return Look{Vec3(c.r, c.g, c.b), 0.0f, shine, 0.0f};
}

// How far the ground reaches from the road edges: past the view's sides.
constexpr float kReach = 38.0f;
// The side of a square of ground drawn as one mesh: off-screen squares, and
// those the sun's map does not reach, are left out of a frame.
constexpr float kTile = 12.0f;
// Clear of the kerb and pavement along each road.
constexpr float kPavement = 1.9f;

std::vector<Piece> Plan(const SceneryGround& g) {
    std::vector<Piece> pieces;
    // du and dv are distances from the two road edges: with sx = -1, x0 = -3 and keepX = 1, a du
    // of 4 lands at x = -8. The checks in fits measure without keepX, so that gap comes on top.
    auto local = [&g](float du, float dv) { return Vec3(g.x0 + g.sx * (du + g.keepX), 0, g.z0 + g.sz * dv); };
    auto fits = [&](float du, float dv, float radius, float height) {
        // The nearer road decides, measured from the footprint's rim. A tree of radius 0.9 and
        // height 2.4 needs an edge of (2.4 - 0.4) / 0.68 = 2.94, so its centre must be about 3.84
        // from both road edges.
        const float edge = std::min(du, dv) - radius;
        return edge >= kPavement && height <= edge * kSightSlope + 0.4f;
    };
    auto clear = [&](const Vec3& p, float radius) {
        for (const Piece& o : pieces)
            if (glm::length(Vec2(p.x - o.at.position.x, p.z - o.at.position.z)) < radius + o.at.radius + 0.3f)
                return false;
        return true;
    };
    const auto seed = static_cast<uint32_t>(g.seed);
    // A few buildings, well back from the roads.
    for (float du = 12.0f; du < kReach; du += 9.0f)
        for (float dv = 12.0f; dv < kReach; dv += 9.0f) {
            const uint32_t s = seed * 977u + static_cast<uint32_t>(du * 13 + dv * 7);
            if (Hash01(s, 1) < 0.45f)
                continue;
            Piece b;
            b.kind = Kind::Building;
            b.width = 3.5f + 2.0f * Hash01(s, 2);
            b.depth = 3.5f + 2.0f * Hash01(s, 3);
            // Stays below 6.2, and the roof slab adds 0.22: together still under kTallestScenery
            // (6.5), which has to grow if this range does.
            b.at.height = 2.6f + 3.6f * Hash01(s, 4);
            // Half the diagonal of a square is 0.707 of its side, so 0.72 of the longer side
            // covers the corners of the walls.
            b.at.radius = std::max(b.width, b.depth) * 0.72f;
            const float jx = (Hash01(s, 5) - 0.5f) * 2.0f, jz = (Hash01(s, 6) - 0.5f) * 2.0f;
            if (!fits(du + jx, dv + jz, b.at.radius, b.at.height))
                continue;
            b.at.position = local(du + jx, dv + jz);
            b.seed = s;
            // Needs no clear check: cells are 9 apart and the offsets bring neighbouring centres
            // no nearer than 7, while two half sides add up to at most 5.5.
            pieces.push_back(b);
        }
    // Trees between them, bushes nearer the road.
    for (float du = 2.0f; du < kReach; du += 3.6f)
        for (float dv = 2.0f; dv < kReach; dv += 3.6f) {
            const uint32_t s = seed * 7919u + static_cast<uint32_t>(du * 31 + dv * 17);
            if (Hash01(s, 1) < 0.3f)
                continue;
            const float pu = du + (Hash01(s, 2) - 0.5f) * 2.2f, pv = dv + (Hash01(s, 3) - 0.5f) * 2.2f;
            Piece t;
            t.seed = s;
            t.kind = Kind::Tree;
            t.at.height = 2.4f + 1.8f * Hash01(s, 4);
            t.at.radius = 0.9f + 0.3f * Hash01(s, 5);
            if (!fits(pu, pv, t.at.radius, t.at.height)) {
                // Too near a road for a tree, the spot is tried as a bush. That needs 1.9 + 0.55 =
                // 2.45 to the road edge, where the slope already allows 1.69 of height, so
                // distance alone decides. About half of those that fit are then dropped.
                t.kind = Kind::Bush;
                t.at.height = 0.55f + 0.25f * Hash01(s, 6);
                t.at.radius = 0.55f;
                if (!fits(pu, pv, t.at.radius, t.at.height) || Hash01(s, 7) < 0.5f)
                    continue;
            }
            t.at.position = local(pu, pv);
            if (!clear(t.at.position, t.at.radius))
                continue;
            pieces.push_back(t);
        }
    if (g.lamps)
        for (float du = 4.0f; du < kReach; du += 8.0f) {
            Piece l;
            l.kind = Kind::Lamp;
            // Lamps skip both checks: at 0.9 from the edge fits would refuse them, and as the
            // other footprints start at least 1.9 from the road, none can overlap a lamp.
            l.at = SceneryPiece{local(du, 0.9f), 0.15f, 3.0f, true};
            pieces.push_back(l);
        }
    return pieces;
}

void Tree(MeshBuilder& b, const EnvironmentPalette& p, const Piece& t) {
    const Vec3 foot = t.at.position;
    const float h = t.at.height, r = t.at.radius;
    if (p.flora == Flora::Desert) {
        if (Hash01(t.seed, 9) < 0.5f) {
            // A cactus: a ribbed column with two arms.
            const Look green = Plain(p.crown, 0.3f);
            b.Cylinder(foot + Vec3(0, h * 0.4f, 0), Vec3(0, 1, 0), 0.22f, h * 0.8f, 6, green, Caps::None);
            b.Ball(foot + Vec3(0, h * 0.8f, 0), Vec3(0.22f), 6, 3, green);
            for (float side : {-1.0f, 1.0f}) {
                const float y = h * (side < 0 ? 0.35f : 0.5f);
                b.Cylinder(foot + Vec3(side * 0.32f, y, 0), Vec3(side, 0, 0), 0.12f, 0.4f, 5, green,
                           Caps::None);
                b.Cylinder(foot + Vec3(side * 0.48f, y + 0.3f, 0), Vec3(0, 1, 0), 0.12f, 0.6f, 5, green,
                           Caps::Far);
            }
        } else {
            // A palm: a tall trunk and a flat, drooping crown.
            b.Cylinder(foot + Vec3(0, h * 0.45f, 0), Vec3(0, 1, 0), 0.13f, h * 0.9f, 5, Plain(p.trunk),
                       Caps::None);
            b.Cone(foot + Vec3(0, h * 0.78f, 0), r * 1.1f, 0.45f, 7, Plain(p.crown, 0.3f), false);
            b.Cone(foot + Vec3(0, h * 0.86f, 0), r * 0.7f, 0.35f, 7, Plain(p.crownTip, 0.3f), false);
        }
        return;
    }
    b.Cylinder(foot + Vec3(0, h * 0.18f, 0), Vec3(0, 1, 0), 0.14f, h * 0.36f, 5, Plain(p.trunk), Caps::None);
    // Three crowns, each narrower and higher; a snowy fir's carry snow.
    const float layers[][3] = {{0.25f, 1.0f, 0.45f}, {0.45f, 0.78f, 0.40f}, {0.64f, 0.52f, 0.36f}};
    for (int i = 0; i < 3; ++i) {
        // A row holds base height, radius and cone height as shares of the piece. The crowns span
        // 0.25 to 0.70, 0.45 to 0.85 and 0.64 to 1.0 of h, overlapping so that no gap opens and
        // the tip ends at h.
        const float* l = layers[i];
        const Vec3 base = foot + Vec3(0, h * l[0], 0);
        if (p.flora == Flora::Snowy) {
            b.Cone(base, r * l[1], h * l[2], 7, Plain(p.crown, 0.25f), false);
            // The snow starts halfway up the cone, where the crown has half its base radius; 0.52
            // keeps the snow just outside it, and both share one tip.
            b.Cone(base + Vec3(0, h * l[2] * 0.5f, 0), r * l[1] * 0.52f, h * l[2] * 0.5f, 7,
                   Plain(p.crownTip, 0.4f), false);
        } else {
            b.Cone(base, r * l[1], h * l[2], 7, Plain(i == 2 ? p.crownTip : p.crown, 0.25f), false);
        }
    }
}

void Bush(MeshBuilder& b, const EnvironmentPalette& p, const Piece& t) {
    const Color c = p.flora == Flora::Desert ? p.crownTip : p.crown;
    b.Ball(t.at.position + Vec3(0, t.at.height * 0.5f, 0), Vec3(t.at.radius, t.at.height * 0.6f, t.at.radius),
           8, 5, Plain(c, 0.2f));
}

void Building(MeshBuilder& b, const EnvironmentPalette& p, const Piece& t) {
    const Vec3 foot = t.at.position;
    const float h = t.at.height, hw = t.width * 0.5f, hd = t.depth * 0.5f;
    const Color wall = p.wall[t.seed % 3];
    b.Box(foot + Vec3(0, h * 0.5f, 0), Vec3(hw, h * 0.5f, hd), Plain(wall, 0.15f));
    b.RoundedBox(foot + Vec3(0, h + 0.1f, 0), Vec3(hw + 0.12f, 0.12f, hd + 0.12f), 0.05f,
                 Plain(p.roof, 0.2f));
    // Windows on every side, a row a storey.
    const Look glass{Vec3(p.window.r, p.window.g, p.window.b), 0.0f, 1.5f, 0.12f};
    for (float y = 1.0f; y + 0.6f < h; y += 1.2f) {
        // With hw = 2, x runs -1.3, -0.3, 0.7 and the pane centres lie 0.2 further. The limit
        // leaves at least 0.05 between the last pane and the corner.
        for (float x = -hw + 0.7f; x <= hw - 0.5f; x += 1.0f)
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 c = foot + Vec3(x + 0.2f, y, side * (hd + 0.02f));
                b.Quad(c + Vec3(-0.25f, -0.3f, 0), c + Vec3(0.25f, -0.3f, 0), c + Vec3(0.25f, 0.3f, 0),
                       c + Vec3(-0.25f, 0.3f, 0), Vec3(0, 0, side), glass);
            }
        for (float z = -hd + 0.7f; z <= hd - 0.5f; z += 1.0f)
            for (float side : {-1.0f, 1.0f}) {
                const Vec3 c = foot + Vec3(side * (hw + 0.02f), y, z + 0.2f);
                b.Quad(c + Vec3(0, -0.3f, -0.25f), c + Vec3(0, -0.3f, 0.25f), c + Vec3(0, 0.3f, 0.25f),
                       c + Vec3(0, 0.3f, -0.25f), Vec3(side, 0, 0), glass);
            }
    }
}

void Lamp(MeshBuilder& b, const EnvironmentPalette&, const Piece& t) {
    const Vec3 foot = t.at.position;
    const Look pole{Vec3(0.28f, 0.30f, 0.33f), 0.0f, 1.0f, 0.0f};
    b.Cylinder(foot + Vec3(0, 1.5f, 0), Vec3(0, 1, 0), 0.06f, 3.0f, 4, pole, Caps::None);
    b.Box(foot + Vec3(0, 2.95f, -0.35f), Vec3(0.04f, 0.04f, 0.35f), pole);
    b.Box(foot + Vec3(0, 2.88f, -0.65f), Vec3(0.1f, 0.05f, 0.16f),
          Look{Vec3(1.0f, 0.94f, 0.7f), 0.0f, 0.5f, 0.8f});
}

}  // namespace

std::vector<SceneryPiece> PlanScenery(const SceneryGround& ground) {
    std::vector<SceneryPiece> out;
    for (const Piece& p : Plan(ground))
        out.push_back(p.at);
    return out;
}

std::vector<MeshPtr> SceneryMeshes(const EnvironmentPalette& palette, const SceneryGround& ground) {
    std::map<std::pair<int, int>, MeshBuilder> tiles;
    for (const Piece& p : Plan(ground)) {
        // A plain cast rounds towards zero and would merge the tiles on either side of 0; with
        // floor, x = -0.5 belongs to tile -1. The foot alone picks the tile, so a crown may reach
        // over its border.
        MeshBuilder& b = tiles[{static_cast<int>(std::floor(p.at.position.x / kTile)),
                                static_cast<int>(std::floor(p.at.position.z / kTile))}];
        switch (p.kind) {
            case Kind::Tree:
                Tree(b, palette, p);
                break;
            case Kind::Bush:
                Bush(b, palette, p);
                break;
            case Kind::Building:
                Building(b, palette, p);
                break;
            case Kind::Lamp:
                Lamp(b, palette, p);
                break;
        }
    }
    std::vector<MeshPtr> meshes;
    for (const auto& [tile, builder] : tiles)
        meshes.push_back(builder.Build());
    return meshes;
}

}  // namespace velmora::content
