#pragma once
// A car kind: its footprint and the index of its template inside every car skin.

#include <string>

#include "level/field_element.h"
#include "platform/core/template.h"

namespace velmora {

struct MovableObject {
    std::string id;  // the name by which the levels file refers to this kind
    int shopIndex = 0;
    FieldElement fieldElement;

    Vec2i Size() const { return fieldElement.size; }
    // The car template of the car skin selected in the store, or nullptr when no
    // car skin is selected or the skin holds no template at `shopIndex`.
    const velmora::Template* Template() const;
};

}  // namespace velmora
