/*
 * Gives the unit shapes their names and local boxes, and switches a renderer between a unit shape
 * and a mesh made in code. Choosing a kind, or a mesh that is not null, sets localBounds along
 * with it.
 */
#include "platform/render/mesh_renderer.h"

namespace velmora {

const char* MeshKindName(MeshKind kind) {
    switch (kind) {
        case MeshKind::Box:
            return "Box";
        case MeshKind::Cylinder:
            return "Cylinder";
        case MeshKind::Capsule:
            return "Capsule";
        case MeshKind::Sphere:
            return "Sphere";
        case MeshKind::Quad:
            return "Quad";
        case MeshKind::Plane:
            return "Plane";
        case MeshKind::Cone:
            return "Cone";
        case MeshKind::Wedge:
            return "Wedge";
    }
    // The switch covers the whole enum, so only a value cast from outside it gets here.
    return "?";
}

Bounds MeshKindBounds(MeshKind kind) {
    switch (kind) {
        case MeshKind::Quad:
            return Bounds{{0, 0, 0}, {0.5f, 0.5f, 0}};
        case MeshKind::Plane:
            return Bounds{{0, 0, 0}, {0.5f, 0, 0.5f}};
        default:
            return Bounds{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    }
}

MeshRenderer::MeshRenderer(MeshKind kind, Color c) : color(c), mesh_(kind) {
    localBounds = MeshKindBounds(kind);
}

void MeshRenderer::SetMesh(MeshKind kind) {
    mesh_ = kind;
    // Without this, customMesh() would still return the old mesh and not the null that marks a
    // unit shape.
    custom_.reset();
    localBounds = MeshKindBounds(kind);
}

void MeshRenderer::SetMesh(MeshPtr mesh) {
    custom_ = std::move(mesh);
    if (custom_)
        localBounds = custom_->bounds();
}

}  // namespace velmora
