/*
 * Writes each layer pair into both rows, so Collide(a, b) and Collide(b, a) agree.
 */
#include "platform/physics/layer_collision_matrix.h"

#include "platform/core/check.h"

namespace velmora {

void LayerCollisionMatrix::Set(int a, int b, bool collide) {
    VELMORA_CHECK(a >= 0 && a < kLayerCount && b >= 0 && b < kLayerCount, "layer must lie in 0..31");
    // With a == b both references name one row, and repeating the change does no harm.
    auto& ra = rows_[static_cast<std::size_t>(a)];
    auto& rb = rows_[static_cast<std::size_t>(b)];
    if (collide) {
        ra |= LayerBit(b);
        rb |= LayerBit(a);
    } else {
        ra &= ~LayerBit(b);
        rb &= ~LayerBit(a);
    }
}

}  // namespace velmora
