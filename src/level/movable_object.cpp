/*
 * Looks the template up anew on each call, so the result follows the store's current selection.
 */
#include "level/movable_object.h"

#include "level/skin_products.h"

namespace velmora {

const Template* MovableObject::Template() const {
    if (!SkinStore::HasInstance())
        return nullptr;
    StoreProduct* selected = SkinStore::Instance().GetSelectedProduct(StoreProductType::CharacterSkin);
    // A null selection stays null through the cast.
    auto* skin = dynamic_cast<const CarSkinProduct*>(selected);
    return skin ? skin->GetMovableObject(shopIndex) : nullptr;
}

}  // namespace velmora
