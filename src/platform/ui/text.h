#pragma once
// A line or block of text in one of the UI fonts, placed in its rectangle by
// alignment. By default a text that is too large for its rectangle is drawn
// smaller until it fits (see text_fit.h): it is never wrapped inside a word
// and never cut. An outline of a dark colour keeps it readable over any
// background.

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

// Which of the UI fonts draws a text: the plain one for small print, the
// display face for titles and buttons, the icon font for glyphs.
enum class FontRole { Body, Display, Icon };

enum class TextFit {
    // Lines as written (explicit line breaks only), shrunk to fit the box.
    Shrink,
    // At its size, wrapped at the box's width; may run past the box.
    Overflow
};

class Text : public Graphic {
  public:
    std::string text;
    // In canvas units.
    int fontSize = 40;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    FontRole font = FontRole::Body;
    TextFit fit = TextFit::Shrink;
    // Canvas units around each glyph; 0 for none.
    float outlineWidth = 0;
    Color outlineColor{0, 0, 0, 1};
};

}  // namespace velmora
