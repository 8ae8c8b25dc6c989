#pragma once
// Something drawn in the world: its materials, its per-renderer property
// overrides and its bounds. Drawing is the desktop's; here a renderer is data,
// and `isVisible` is answered by maths against the cameras.

#include <optional>
#include <vector>

#include "platform/core/bounds.h"
#include "platform/core/component.h"
#include "platform/render/material.h"
#include "platform/render/material_properties.h"

namespace velmora {

class Renderer : public Component {
  public:
    // The box the drawn shape fills, in the object's local space.
    Bounds localBounds{{0, 0, 0}, {0.5f, 0.5f, 0.5f}};
    // Materials shared with other renderers, in slot order.
    std::vector<MaterialPtr> sharedMaterials;

    // World-space box around localBounds.
    Bounds bounds() const;
    // Active, enabled, and inside the view volume of an active camera that draws
    // its layer.
    bool isVisible() const;

    // The first shared material, or null.
    Material* sharedMaterial() const;
    void SetSharedMaterial(MaterialPtr material);
    // This renderer's own copy of the first material, made on first use so that
    // changing it leaves the other users of the shared one alone.
    Material& material();

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    // Copies the overrides out (empty when none were set).
    void GetPropertyBlock(MaterialPropertyBlock& block) const { block = block_; }
    bool HasPropertyBlock() const { return !block_.empty(); }
    const MaterialPropertyBlock& propertyBlock() const { return block_; }

    // The value a shader slot sees: the override, else the material's.
    std::optional<float> ResolveFloat(int id, size_t materialIndex = 0) const;
    std::optional<Vec4> ResolveVector(int id, size_t materialIndex = 0) const;

    // Every active and enabled renderer, in the order they became so: the
    // desktop's draw list.
    static const std::vector<Renderer*>& All();

  protected:
    void OnEnable() override;
    void OnDisable() override;

  private:
    MaterialPropertyBlock block_;
    bool ownsFirstMaterial_ = false;
    // The world box of the last ask and what it was made from: asked every
    // frame of every driving car, it is made again only after a move.
    mutable Bounds world_;
    mutable Bounds worldOf_;
    mutable uint64_t worldAt_ = 0;
    mutable bool worldKnown_ = false;
};

}  // namespace velmora
