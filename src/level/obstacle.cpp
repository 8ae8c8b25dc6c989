/*
 * Resolves an obstacle kind to a template through the store's current selection, with nothing
 * cached between calls.
 */
#include "level/obstacle.h"

#include "level/skin_products.h"

namespace velmora {

const Template* Obstacle::Template() const {
    if (!SkinStore::HasInstance())
        return nullptr;
    StoreProduct* selected = SkinStore::Instance().GetSelectedProduct(StoreProductType::EnvironmentSkin);
    // A null selection casts to null.
    auto* skin = dynamic_cast<const EnvironmentSkinProduct*>(selected);
    return skin ? skin->GetObstacleObject(shopIndex) : nullptr;
}

}  // namespace velmora
