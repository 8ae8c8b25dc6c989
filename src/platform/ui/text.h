#pragma once
// A line or block of text in the UI font, placed in its rectangle by alignment.

#include <string>

#include "platform/ui/graphic.h"

namespace velmora {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

class Text : public Graphic {
  public:
    std::string text;
    // In canvas units.
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
};

}  // namespace velmora
