/*
 * Builds styled widgets by stacking the plain makers of ui_builder, then setting shape, shadow,
 * font and colour on what they return. The larger pieces are put together from the smaller ones
 * here. Proportions come from place.size, mostly its height, so a widget scales as a whole; this
 * needs a place of fixed size, since in a stretched one the size is only a difference from the
 * parent. The returned references are the handles through which callers change texts or add
 * children later.
 */
#include "content/ui/ui_kit.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/ui/coin_counter.h"
#include "content/ui/dialog_fade.h"
#include "content/ui/press_pop.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/banner_room.h"

namespace velmora::content::ui {
namespace {

constexpr float kPanelRadius = 56;
constexpr DropShadow kPanelDrop{{0, -18}, 36, palette::kPanelShadow};
// A button stands on a solid lip of its own darker colour.
constexpr Vec2 kLipOffset{0, -12};
// Small beside the panel shadow's 36, which keeps the lip's edge hard.
constexpr float kLipSoftness = 2;

// The place inside `parent` less a margin on each side.
Place Inset(float left, float bottom, float right, float top) {
    // The anchors fill the parent, so the size is what comes off it and the position is the shift
    // of its centre. Inset(147, 20, 45, 20) moves the centre 51 to the right and takes 192 off the
    // width and 40 off the height.
    return {{0, 0},
            {1, 1},
            {0.5f, 0.5f},
            {(left - right) * 0.5f, (bottom - top) * 0.5f},
            {-(left + right), -(bottom + top)}};
}

// The shared body of the primary and secondary buttons. The face image takes the presses, as the
// icon and label on it are both made with raycastTarget off. An empty onClick adds no listener,
// and a null glyph leaves out the icon.
Button& FacedButton(GameObject& parent, const std::string& name, const Place& place, const std::string& label,
                    std::function<void()> onClick, const char* glyph, Color face, Color lip) {
    Image& image = MakeImage(parent, name, place, face);
    image.shape = ImageShape::RoundedRectangle;
    image.cornerRadius = place.size.y * 0.32f;
    image.shadow = {kLipOffset, kLipSoftness, lip};
    GameObject& object = image.gameObject();
    Button& button = object.AddComponent<Button>();
    object.AddComponent<PressPop>();
    if (onClick)
        button.onClick.AddListener(std::move(onClick));
    const float h = place.size.y;
    const float pad = h * 0.28f;
    // Where the label begins. At a height of 160 that is 44.8 without a glyph; with one it is 44.8
    // + 83.2 + 19.2 = 147.2, past the icon and a gap. The right margin stays at pad, so the words
    // centre in the room left over.
    float left = pad;
    if (glyph) {
        const float side = h * 0.52f;
        Icon(object, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {pad, 0}, {side, side}}, glyph,
             palette::kOnButton);
        left = pad + side + h * 0.12f;
    }
    Text& words = Words(object, "Label", Inset(left, h * 0.14f, pad, h * 0.14f), label,
                        static_cast<int>(h * 0.40f), palette::kOnButton, 2.5f);
    // Has to follow Words, which sets the palette's common outline colour.
    words.outlineColor = lip;
    return button;
}

}  // namespace

Image& Panel(GameObject& parent, const std::string& name, const Place& place) {
    Image& panel = MakeImage(parent, name, place, palette::kPaper);
    panel.shape = ImageShape::RoundedRectangle;
    panel.cornerRadius = kPanelRadius;
    panel.shadow = kPanelDrop;
    return panel;
}

Image& Plate(GameObject& parent, const std::string& name, const Place& place) {
    Image& plate = MakeImage(parent, name, place, palette::kPlate);
    plate.shape = ImageShape::RoundedRectangle;
    // Half the height rounds the short ends into full half circles.
    plate.cornerRadius = place.size.y * 0.5f;
    // Words on a plate never take presses from what lies under them.
    plate.raycastTarget = false;
    return plate;
}

// Callers fill the returned box, but the fade, the group and the banner handling sit on the
// backdrop, its parent. Showing or hiding the box alone would leave the dimming as it was.
GameObject& Dialog(GameObject& parent, const std::string& title, Vec2 boxSize) {
    // Keeps raycastTarget on, unlike a Plate. Directly under a root canvas, this is also the
    // graphic by which TutorialHint::DialogAbove notices an open dialog.
    GameObject& backdrop = MakeImage(parent, "Backdrop", Place::Fill(), palette::kBackdrop).gameObject();
    GameObject& box = Panel(backdrop, "Box", Place::Centre({0, 0}, boxSize)).gameObject();
    // Stretched across the top edge: 50 below it, 150 high and 60 in from each side.
    Title(box, "Title", {{0, 1}, {1, 1}, {0.5f, 1}, {0, -50}, {-120, 150}}, title);
    auto& fade = backdrop.AddComponent<DialogFade>();
    fade.group = &backdrop.AddComponent<CanvasGroup>();
    fade.panel = &box.transform();
    // The box keeps to the screen that the banners leave.
    backdrop.AddComponent<BannerRoom>();
    return box;
}

Text& Title(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
            int fontSize, Color color) {
    return Words(parent, name, place, text, fontSize, color);
}

Text& Words(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
            int fontSize, Color color, float outline) {
    Text& words = MakeText(parent, name, place, text, fontSize);
    words.font = FontRole::Display;
    words.color = color;
    // At width 0 no rim shows, whatever the outline colour.
    words.outlineWidth = outline;
    words.outlineColor = palette::kOutline;
    return words;
}

Text& Caption(GameObject& parent, const std::string& name, const Place& place, const std::string& text,
              int fontSize, Color color) {
    Text& caption = MakeText(parent, name, place, text, fontSize);
    caption.font = FontRole::Body;
    caption.bold = true;
    caption.color = color;
    return caption;
}

Image& Icon(GameObject& parent, const std::string& name, const Place& place, const char* glyph, Color color) {
    Image& image = MakeImage(parent, name, place, color);
    image.glyph = glyph;
    image.raycastTarget = false;
    return image;
}

Button& PrimaryButton(GameObject& parent, const std::string& name, const Place& place,
                      const std::string& label, std::function<void()> onClick, const char* glyph) {
    return FacedButton(parent, name, place, label, std::move(onClick), glyph, palette::kPrimary,
                       palette::kPrimaryLip);
}

Button& SecondaryButton(GameObject& parent, const std::string& name, const Place& place,
                        const std::string& label, std::function<void()> onClick, const char* glyph) {
    return FacedButton(parent, name, place, label, std::move(onClick), glyph, palette::kSecondary,
                       palette::kSecondaryLip);
}

Button& IconButton(GameObject& parent, const std::string& name, const Place& place, const char* glyph,
                   std::function<void()> onClick) {
    Image& face = MakeImage(parent, name, place, palette::kIconFace);
    face.shape = ImageShape::Ellipse;
    face.shadow = {{0, -10}, kLipSoftness, palette::kIconLip};
    GameObject& object = face.gameObject();
    Button& button = object.AddComponent<Button>();
    object.AddComponent<PressPop>();
    if (onClick)
        button.onClick.AddListener(std::move(onClick));
    // The shorter side decides, so the glyph fits a place that is not square.
    const float side = std::min(place.size.x, place.size.y) * 0.6f;
    Icon(object, "Icon", Place::Centre({0, 0}, {side, side}), glyph, palette::kInk);
    return button;
}

// The rim stays still and carries the face, hub and pointer; only the face holds the pieces and
// labels. To bring the middle of piece i under the pointer, turn the face to piece * (i + 0.5)
// degrees: 112.5 for piece 2 of eight.
GameObject& Wheel(GameObject& parent, const std::string& name, const Place& place,
                  const std::vector<std::string>& labels) {
    const float side = std::min(place.size.x, place.size.y);
    Image& rim = MakeImage(parent, name, place, palette::kWheelRim);
    rim.shape = ImageShape::Ellipse;
    rim.shadow = kPanelDrop;
    rim.raycastTarget = false;
    GameObject& face =
        MakeRect(rim.gameObject(), "Face", Place::Centre({0, 0}, {side * 0.92f, side * 0.92f}));
    const int n = std::max(1, static_cast<int>(labels.size()));
    const float piece = 360.0f / static_cast<float>(n);
    // Half the face's width of 0.92 * side, so label sizes and places are fractions of the
    // coloured disc, not of the rim.
    const float radius = side * 0.46f;
    for (int i = 0; i < n; ++i) {
        // Sectors drawn as a radial fill of a round sprite, each turned to its place.
        Image& sector =
            MakeImage(face, "Piece", Place::Fill(),
                      palette::kWheelPieces[static_cast<size_t>(i) % std::size(palette::kWheelPieces)]);
        sector.sprite = "circle";
        sector.type = Image::Type::Filled;
        sector.fillMethod = Image::FillMethod::Radial360;
        sector.fillOrigin = 2;
        sector.fillClockwise = true;
        sector.SetFillAmount(1.0f / static_cast<float>(n));
        sector.raycastTarget = false;
        // Negative z turns clockwise: sector 2 of eight is turned by -90 and covers 90 to 135
        // degrees from the top.
        sector.gameObject().transform().SetLocalEulerAngles(Vec3(0, 0, -piece * static_cast<float>(i)));
        // The middle of the piece, measured clockwise from the top, which is why x takes the sine
        // and y the cosine.
        const float centre = glm::radians(piece * (static_cast<float>(i) + 0.5f));
        Text& label =
            Words(face, "Label",
                  Place::Centre({radius * 0.62f * std::sin(centre), radius * 0.62f * std::cos(centre)},
                                {radius * 0.62f, radius * 0.26f}),
                  labels[static_cast<size_t>(i)], static_cast<int>(radius * 0.2f), palette::kOnButton, 3);
        // Lays the words along the radius, reading outwards: a piece centred at 112.5 degrees gets
        // -22.5. Centred at 62% of the radius and as long as 62% of it, the label runs from 31% to
        // 93%, clear of the hub, which reaches about 22%.
        label.gameObject().transform().SetLocalEulerAngles(Vec3(0, 0, 90.0f - glm::degrees(centre)));
        label.raycastTarget = false;
    }
    // Hangs from the rim, as the pointer does, so that neither turns with the face.
    Image& hub = MakeImage(rim.gameObject(), "Hub", Place::Centre({0, 0}, {side * 0.2f, side * 0.2f}),
                           palette::kWheelRim);
    hub.shape = ImageShape::Ellipse;
    hub.raycastTarget = false;
    Icon(hub.gameObject(), "Star", Place::Centre({0, 0}, {side * 0.13f, side * 0.13f}), icon::kStar,
         palette::kOnButton);
    Image& pointer =
        Icon(rim.gameObject(), "Pointer",
             {{0.5f, 1}, {0.5f, 1}, {0.5f, 0.5f}, {0, -side * 0.02f}, {side * 0.2f, side * 0.2f}},
             icon::kArrowDown, palette::kInk);
    pointer.shadow = {{0, -4}, 4, palette::kPanelShadow};
    return face;
}

Text& CoinCounterPlate(GameObject& parent, const std::string& name, const Place& place) {
    Image& plate = Plate(parent, name, place);
    GameObject& object = plate.gameObject();
    const float h = place.size.y;
    Icon(object, "CoinIcon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {h * 0.1f, 0}, {h * 0.8f, h * 0.8f}},
         icon::kCoin, palette::kCoin);
    // The coin ends at 0.9 of the height, so starting at 1.05 leaves a small gap. The "0" is a
    // starting text; the counter below is given this number to drive.
    Text& number = Words(object, "CoinsText", Inset(h * 1.05f, h * 0.12f, h * 0.4f, h * 0.12f), "0",
                         static_cast<int>(h * 0.55f), palette::kOnPlate);
    number.alignment = TextAnchor::MiddleLeft;
    auto& counter = object.AddComponent<CoinCounter>();
    counter.number = &number;
    // The whole plate pops, coin included, not just the digits.
    counter.pop = &object.transform();
    return number;
}

// Unlike CoinCounterPlate, this attaches no counter: the number stays "0" until the caller writes
// to the returned text.
Text& CoinAmount(GameObject& parent, const std::string& name, const Place& place, const std::string& word,
                 int fontSize) {
    GameObject& row = MakeRect(parent, name, place);
    const float h = place.size.y;
    // Coin and number on the left two thirds, the word after them.
    Icon(row, "CoinIcon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {h, h}}, icon::kCoin, palette::kCoin);
    // Moving the left edge by 1.15 heights and narrowing by the same amount keeps the right edge
    // at 62% of the row. In a row of 700 by 100 the number runs from 115 to 434.
    Text& number = Words(row, "Amount", {{0, 0}, {0.62f, 1}, {0, 0.5f}, {h * 1.15f, 0}, {-h * 1.15f, 0}}, "0",
                         fontSize, palette::kInk);
    number.alignment = TextAnchor::MiddleLeft;
    // Starts 12 past the number's right edge and, being 12 narrower, ends flush with the row.
    Text& label = Caption(row, "Word", {{0.62f, 0}, {1, 1}, {0, 0.5f}, {12, 0}, {-12, 0}}, word,
                          static_cast<int>(fontSize * 0.5f), palette::kMutedInk);
    label.alignment = TextAnchor::MiddleLeft;
    return number;
}

}  // namespace velmora::content::ui
