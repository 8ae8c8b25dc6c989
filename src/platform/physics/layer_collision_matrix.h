#pragma once
// Which pairs of object layers (0 to 31) are tested against each other. Every
// pair collides until told otherwise; the matrix is symmetric.

#include <array>
#include <cstddef>
#include <cstdint>

namespace velmora {

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xFFFFFFFFu;

constexpr uint32_t LayerBit(int layer) {
    return 1u << static_cast<uint32_t>(layer);
}

class LayerCollisionMatrix {
  public:
    LayerCollisionMatrix() { rows_.fill(kAllLayers); }

    void Set(int a, int b, bool collide);
    bool Collide(int a, int b) const { return (rows_[static_cast<std::size_t>(a)] & LayerBit(b)) != 0; }
    // The layers that `layer` collides with, as a mask.
    uint32_t Row(int layer) const { return rows_[static_cast<std::size_t>(layer)]; }

  private:
    std::array<uint32_t, kLayerCount> rows_;
};

}  // namespace velmora
