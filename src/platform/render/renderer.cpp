/*
 * Lists the enabled renderers, caches each one's world box, tests it against the cameras, and
 * finds shader values for drawing. Values come from the renderer's own block first and then from a
 * material, which may be shared until material() puts a private copy in the first slot.
 */
#include "platform/render/renderer.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/render/camera.h"

namespace velmora {

namespace {
std::vector<Renderer*>& Registry() {
    static std::vector<Renderer*> renderers;
    return renderers;
}
}  // namespace

void Renderer::OnEnable() {
    Registry().push_back(this);
}

void Renderer::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
}

const std::vector<Renderer*>& Renderer::All() {
    return Registry();
}

Bounds Renderer::bounds() const {
    const Transform& t = transform();
    // localBounds is assigned directly, with no setter to mark the box stale, so it is compared
    // with the copy the cached box was made from.
    if (!worldKnown_ || t.ChangedSince(worldAt_) || localBounds.center != worldOf_.center ||
        localBounds.extents != worldOf_.extents) {
        worldAt_ = Transform::writeCount();
        worldOf_ = localBounds;
        world_ = localBounds.Transformed(t.localToWorldMatrix());
        worldKnown_ = true;
    }
    return world_;
}

bool Renderer::isVisible() const {
    if (!isActiveAndEnabled())
        return false;
    // Layer n is bit n of a culling mask, so layer 3 tests the value 8; the layer must be from 0
    // to 31.
    unsigned layerBit = 1u << static_cast<unsigned>(gameObject().layer());
    Bounds world = bounds();
    for (Camera* camera : Camera::allCameras())
        if ((camera->cullingMask & layerBit) && camera->frustum().Intersects(world))
            return true;
    return false;
}

Material* Renderer::sharedMaterial() const {
    return sharedMaterials.empty() ? nullptr : sharedMaterials.front().get();
}

void Renderer::SetSharedMaterial(MaterialPtr material) {
    if (sharedMaterials.empty())
        sharedMaterials.push_back(std::move(material));
    else
        sharedMaterials.front() = std::move(material);
    // The new material may be in use elsewhere, so the next material() call has to copy it before
    // handing it out for changes.
    ownsFirstMaterial_ = false;
}

Material& Renderer::material() {
    // Copying before the first change keeps edits through the returned reference away from other
    // renderers with the same material. An empty list or a null first slot gets a default
    // material, so the reference is valid either way.
    if (!ownsFirstMaterial_) {
        MaterialPtr copy = sharedMaterials.empty() || !sharedMaterials.front()
                               ? std::make_shared<Material>()
                               : std::make_shared<Material>(*sharedMaterials.front());
        if (sharedMaterials.empty())
            sharedMaterials.push_back(copy);
        else
            sharedMaterials.front() = copy;
        ownsFirstMaterial_ = true;
    }
    return *sharedMaterials.front();
}

std::optional<float> Renderer::ResolveFloat(int id, size_t materialIndex) const {
    // The block has no material index: a value set there wins for every slot. An index past the
    // end or a null slot gives nullopt, leaving the default to the caller.
    if (auto v = block_.FindFloat(id))
        return v;
    if (materialIndex < sharedMaterials.size() && sharedMaterials[materialIndex])
        return sharedMaterials[materialIndex]->properties.FindFloat(id);
    return std::nullopt;
}

std::optional<Vec4> Renderer::ResolveVector(int id, size_t materialIndex) const {
    if (auto v = block_.FindVector(id))
        return v;
    if (materialIndex < sharedMaterials.size() && sharedMaterials[materialIndex])
        return sharedMaterials[materialIndex]->properties.FindVector(id);
    return std::nullopt;
}

}  // namespace velmora
