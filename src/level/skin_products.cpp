/*
 * Bounds-checked lookups of skin templates by index, both going through one helper.
 */
#include "level/skin_products.h"

namespace velmora {
namespace {

const Template* At(const std::vector<const Template*>& templates, int index) {
    // With two templates, indices 0 and 1 pass; -1 and 2 give nullptr.
    if (index < 0 || static_cast<size_t>(index) >= templates.size())
        return nullptr;
    return templates[static_cast<size_t>(index)];
}

}  // namespace

const Template* CarSkinProduct::GetMovableObject(int index) const {
    return At(movableTemplates, index);
}

const Template* EnvironmentSkinProduct::GetObstacleObject(int index) const {
    return At(obstacleTemplates, index);
}

}  // namespace velmora
