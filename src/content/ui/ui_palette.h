#pragma once
// The colours of the UI kit. Every text colour is paired with what lies behind
// it so that the pair's contrast is at least 4.5 : 1 (tests check the pairs);
// a text over the 3D world sits on a plate or carries an outline.

#include "platform/core/math.h"

namespace velmora::content::ui {

namespace palette {
// Dark navy: titles and words on the light panels, icons on white buttons.
inline constexpr Color kInk{0.129f, 0.188f, 0.322f, 1};
// Softer ink for captions ("COINS", "TOTAL") on the panels.
inline constexpr Color kMutedInk{0.353f, 0.392f, 0.471f, 1};
// Panel face and its shadow.
inline constexpr Color kPaper{1.0f, 0.969f, 0.910f, 1};
inline constexpr Color kPanelShadow{0.02f, 0.03f, 0.08f, 0.40f};
// Behind a dialog: the game, dimmed.
inline constexpr Color kBackdrop{0.04f, 0.06f, 0.13f, 0.62f};
// The main way on (green) and the other ways (blue), each with the darker lip
// under it, and white words on both.
inline constexpr Color kPrimary{0.110f, 0.498f, 0.220f, 1};
inline constexpr Color kPrimaryLip{0.071f, 0.341f, 0.145f, 1};
inline constexpr Color kSecondary{0.145f, 0.388f, 0.788f, 1};
inline constexpr Color kSecondaryLip{0.094f, 0.259f, 0.541f, 1};
inline constexpr Color kOnButton{1, 1, 1, 1};
// Round white icon buttons of the HUD.
inline constexpr Color kIconFace{1, 1, 1, 1};
inline constexpr Color kIconLip{0.70f, 0.74f, 0.82f, 1};
// The plate under HUD texts over the world, and the words on it.
inline constexpr Color kPlate{0.02f, 0.03f, 0.08f, 0.62f};
inline constexpr Color kOnPlate{1, 1, 1, 1};
// Coins.
inline constexpr Color kCoin{1.0f, 0.784f, 0.239f, 1};
inline constexpr Color kCoinRim{0.55f, 0.36f, 0.02f, 1};
// The pieces of a prize wheel, in turn round it, with white words on each,
// and its rim and hub.
inline constexpr Color kWheelPieces[] = {{0.86f, 0.22f, 0.20f, 1},
                                         {0.145f, 0.388f, 0.788f, 1},
                                         {0.110f, 0.498f, 0.220f, 1},
                                         {0.56f, 0.24f, 0.70f, 1}};
inline constexpr Color kWheelRim{0.98f, 0.76f, 0.20f, 1};
// The outline of a text drawn straight over the world.
inline constexpr Color kOutline{0.07f, 0.10f, 0.20f, 1};
}  // namespace palette

// The WCAG contrast ratio of two opaque colours, 1 to 21.
float ContrastRatio(const Color& a, const Color& b);
// `over` seen through `top` (its alpha) as one opaque colour.
Color Blend(const Color& top, const Color& over);

}  // namespace velmora::content::ui
