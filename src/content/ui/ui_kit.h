#pragma once
// The UI kit: the styled pieces every screen is made of, built over the UI
// model's shapes, shadows, glyphs and font roles (the desktop draws them,
// headless runs only lay them out). Screen code places them with a Place in
// the 1080 x 1920 reference units of its canvas (ui_builder.h) and never sets
// a colour, a font or a corner of its own, so that all screens look alike.
//
//   GameObject& box = Dialog(canvas.gameObject(), "PAUSED", {860, 1000});
//   PrimaryButton(box, "ResumeButton", Place::Centre({0, 150}, kWideButton), "RESUME",
//                 [s] { s->ResumeGame(); }, icon::kPlay);
//
// Buttons are named as given (a script's `click NAME` finds them), pop when
// pressed, and their words shrink to fit instead of wrapping.

#include <functional>
#include <string>
#include <vector>

#include "content/ui/icons.h"
#include "content/ui/ui_builder.h"
#include "content/ui/ui_palette.h"

namespace velmora {
class Button;
}  // namespace velmora

namespace velmora::content::ui {

// Sizes of the common buttons, in reference units.
inline constexpr Vec2 kWideButton{600, 160};
inline constexpr Vec2 kHalfButton{380, 150};
inline constexpr float kIconButton = 150;

// A rounded panel of paper with a soft drop shadow.
Image& Panel(GameObject& parent, const std::string& name, const Place& place);
// A dark see-through rounded plate, for words and counters over the world.
Image& Plate(GameObject& parent, const std::string& name, const Place& place);
// A full-screen dimming that takes every press behind it ("Backdrop"), a
// panel of `boxSize` in its middle ("Box", returned) and a title at its top.
// It fades in, its panel popping up to size, whenever it is shown.
GameObject& Dialog(GameObject& parent, const std::string& title, Vec2 boxSize);

// A title in the display face, ink on paper unless told otherwise.
Text& Title(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
            int fontSize = 96, Color color = palette::kInk);
// Words in the display face; `outline` > 0 rims them for reading over the world.
Text& Words(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
            int fontSize, Color color = palette::kInk, float outline = 0);
// Small print in the plain face.
Text& Caption(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
              int fontSize = 40, Color color = palette::kMutedInk);
// One glyph of the icon font, fitted into the place.
Image& Icon(GameObject& parent, const std::string& name, const Place& place, const char* glyph, Color color);

// The main way on: green, white words, an optional glyph before them.
Button& PrimaryButton(GameObject& parent, const std::string& name, const Place& place,
                      const std::string& label, std::function<void()> onClick, const char* glyph = nullptr);
// Any other way: blue, white words.
Button& SecondaryButton(GameObject& parent, const std::string& name, const Place& place,
                        const std::string& label, std::function<void()> onClick, const char* glyph = nullptr);
// A round white button showing one glyph in ink.
Button& IconButton(GameObject& parent, const std::string& name, const Place& place, const char* glyph,
                   std::function<void()> onClick);

// A prize wheel of equal pieces, piece i covering the turn from i / n to
// (i + 1) / n clockwise from the top, with its label; a golden rim, a hub and
// a pointer at the top. Returns the face, which turns (by its z angle,
// anticlockwise) to bring a piece under the pointer.
GameObject& Wheel(GameObject& parent, const std::string& name, const Place& place,
                  const std::vector<std::string>& labels);

// The HUD's coin counter: the coin glyph and the balance on a plate, counting
// up when coins come in. Returns the number's text.
Text& CoinCounterPlate(GameObject& parent, const std::string& name, const Place& place);
// A line of a dialog: the coin glyph, a number and the word saying what the
// number is (e.g. "EARNED"). Returns the number's text.
Text& CoinAmount(GameObject& parent, const std::string& name, const Place& place, const std::string& word,
                 int fontSize = 88);

}  // namespace velmora::content::ui
