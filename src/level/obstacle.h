#pragma once
// An obstacle kind: its footprint and the index of its template inside every
// environment skin.

#include <string>

#include "level/field_element.h"
#include "platform/core/template.h"

namespace velmora {

struct Obstacle {
    std::string id;  // the name by which the levels file refers to this kind
    int shopIndex = 0;
    FieldElement fieldElement;

    Vec2i Size() const { return fieldElement.size; }
    // The obstacle template of the environment skin selected in the store, or
    // nullptr when none is selected or the skin holds no template at `shopIndex`.
    const velmora::Template* Template() const;
};

}  // namespace velmora
