#pragma once
// The car and environment skins sold in the kit's store. A car skin holds one car
// template per car kind, an environment skin the whole scenery and one obstacle
// template per obstacle kind, both indexed by the kind's shopIndex. Templates are
// owned by the game content; skins only point at them.

#include <memory>
#include <vector>

#include "platform/core/template.h"
#include "platform/kit/skin_store.h"

namespace velmora {

struct CarSkinProduct : StoreProduct {
    explicit CarSkinProduct(int productId) : StoreProduct(productId, StoreProductType::CharacterSkin) {}

    std::vector<const Template*> movableTemplates;

    // nullptr when `index` is outside the templates.
    const Template* GetMovableObject(int index) const;
};

struct EnvironmentSkinProduct : StoreProduct {
    explicit EnvironmentSkinProduct(int productId)
        : StoreProduct(productId, StoreProductType::EnvironmentSkin) {}

    const Template* skinTemplate = nullptr;
    std::vector<const Template*> obstacleTemplates;

    const Template* SkinTemplate() const { return skinTemplate; }
    // nullptr when `index` is outside the templates.
    const Template* GetObstacleObject(int index) const;
};

// Every skin of the skins file, in file order, ready to be added to the store.
struct SkinCatalogue {
    std::vector<std::shared_ptr<CarSkinProduct>> carSkins;
    std::vector<std::shared_ptr<EnvironmentSkinProduct>> environmentSkins;
};

}  // namespace velmora
