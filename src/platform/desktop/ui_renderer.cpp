/*
 * Turns UI graphics into triangles for one sprite shader, whose uMode uniform picks how they are
 * filled. A public draw call sets matrix and GL state, DrawGraphic works out placement, tint and
 * alpha, and a helper for text, glyph or shape builds quads in shares of the element's rectangle.
 * They all end in Emit, which draws them, or adds their corners to a box while measure_ is set.
 * Uniforms stay in the program between draws, so each path sets its mode before it emits. Graphics
 * are drawn in list order, so later ones cover earlier ones.
 */
#include "platform/desktop/ui_renderer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

#include <glm/ext/matrix_clip_space.hpp>

#include "platform/core/game_object.h"
#include "platform/desktop/image_geometry.h"
#include "platform/desktop/shaders.h"
#include "platform/ui/canvas_draw_list.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/text_fit.h"
#include "platform/ui/toggle.h"

namespace velmora::desktop {

namespace {

const Vec4 kFillColor(0.25f, 0.80f, 0.35f, 1.0f);
const Vec4 kHandleColor(0.97f, 0.97f, 0.97f, 1.0f);

bool IsRoundSprite(const std::string& sprite) {
    std::string s = sprite;
    // The characters pass through unsigned char because tolower is undefined for negative values,
    // which bytes beyond ASCII can be.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
    return s.find("circle") != std::string::npos || s.find("round") != std::string::npos ||
           s.find("dot") != std::string::npos;
}

TextAlign HorizontalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft:
            return TextAlign::Left;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return TextAlign::Right;
        default:
            return TextAlign::Center;
    }
}

// 1 upper, 0.5 middle, 0 lower: where the text block sits in its rectangle.
float VerticalOf(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperLeft:
        case TextAnchor::UpperCenter:
        case TextAnchor::UpperRight:
            return 1.0f;
        case TextAnchor::LowerLeft:
        case TextAnchor::LowerCenter:
        case TextAnchor::LowerRight:
            return 0.0f;
        default:
            return 0.5f;
    }
}

// Projects a point to pixels with the origin at the lower left: after the divide by w, -1 to 1
// becomes 0 to the screen size, so x = 0 on a 1920 wide screen gives 960. The floor on w avoids a
// division by zero for points in the camera's own plane.
Vec2 ToPixels(const Mat4& toClip, const Vec3& p, int width, int height) {
    Vec4 c = toClip * Vec4(p, 1.0f);
    float w = std::abs(c.w) < 1e-9f ? 1e-9f : c.w;
    return {(c.x / w * 0.5f + 0.5f) * static_cast<float>(width),
            (c.y / w * 0.5f + 0.5f) * static_cast<float>(height)};
}

}  // namespace

Color ControlTint(bool interactable, bool pressed) {
    // Not interactable is tested first, so it wins over pressed.
    if (!interactable)
        return Color{0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed)
        return Color{0.78f, 0.78f, 0.78f, 1.0f};
    return Color{1, 1, 1, 1};
}

// The cache is held by reference and must outlive the renderer.
UiRenderer::UiRenderer(GlslDialect dialect, TextCache& texts)
    : program_(dialect, shaders::kSpriteVertex, shaders::kSpriteFragment), texts_(texts) {}

// Draws the part of the quad between two corners given as shares of it; shares below 0 or above 1
// reach outside, as shadows and slider handles do. An empty range draws nothing, which is how a
// slider at zero shows no fill. The shader still gets coordinates from 0 to 1 over the drawn part,
// so a round mode fills that part, not the whole element.
void UiRenderer::Flat(const Quad& q, const Vec2& uvMin, const Vec2& uvMax, const Vec4& color, int mode) {
    if (uvMax.x <= uvMin.x || uvMax.y <= uvMin.y || color.a <= 0.002f)
        return;
    Vec3 a = q.At(uvMin), b = q.At({uvMax.x, uvMin.y}), c = q.At(uvMax), d = q.At({uvMin.x, uvMax.y});
    program_.Set("uMode", mode);
    EmitQuad(a, b, c, d, color, false);
}

void UiRenderer::EmitQuad(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d, const Vec4& color,
                          bool firstRowOnTop) {
    // GL puts the first uploaded row at coordinate 0, so for a text the lower corners get 1 and
    // the upper ones 0; otherwise it would stand on its head.
    const float bottom = firstRowOnTop ? 1.0f : 0.0f, top = 1.0f - bottom;
    Emit({{a, {0, bottom}, color},
          {b, {1, bottom}, color},
          {c, {1, top}, color},
          {a, {0, bottom}, color},
          {c, {1, top}, color},
          {d, {0, top}, color}});
}

void UiRenderer::DrawWorldCanvases(const std::vector<CanvasGraphic>& graphics, const Mat4* viewProjection,
                                   int width, int height, const Vec2& clipOffset) {
    if (!viewProjection)
        return;
    program_.Use();
    program_.Set("uMatrix", *viewProjection);
    program_.Set("uClipOffset", clipOffset);
    program_.Set("uTexture", 0);
    glEnable(GL_DEPTH_TEST);
    // Panels are tested against the scene's depth but do not write their own, so graphics in one
    // plane cannot hide each other and list order decides.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const CanvasGraphic& g : graphics)
        if (!g.screenSpace)
            DrawGraphic(*g.graphic, *viewProjection, false, width, height);
    // Clearing the depth buffer obeys this mask too, so leaving it off would keep old depth in the
    // next frame.
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

PixelRect UiRenderer::MeasureWorldCanvases(const std::vector<CanvasGraphic>& graphics,
                                           const Mat4& viewProjection, int width, int height,
                                           const Vec2& clipOffset) {
    ScreenBoxBuilder box(viewProjection, clipOffset, width, height);
    // What it sets goes to its own program, as when it draws.
    program_.Use();
    // Points at a local, so it must be null again before returning, or the next draw would write
    // to a dead object. Texts still go through the cache while measuring, which renders missing
    // ones and marks them as used.
    measure_ = &box;
    for (const CanvasGraphic& g : graphics)
        if (!g.screenSpace)
            DrawGraphic(*g.graphic, viewProjection, false, width, height);
    measure_ = nullptr;
    return box.Box();
}

void UiRenderer::Emit(const std::vector<SpriteVertex>& triangles) {
    if (!measure_) {
        stream_.Draw(triangles);
        return;
    }
    // Whole quads count, including the clear margins of text textures and soft shadows.
    for (const SpriteVertex& v : triangles)
        measure_->Add(v.position);
}

Mat4 UiRenderer::BeginPixelSpace(int width, int height) {
    // Screen-space elements live in pixels; depth plays no part in their order.
    Mat4 ortho = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1e6f, 1e6f);
    program_.Use();
    program_.Set("uMatrix", ortho);
    // Clears the offset a world pass may have left in the program, so screen elements do not move
    // with it.
    program_.Set("uClipOffset", Vec2(0));
    program_.Set("uTexture", 0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    return ortho;
}

void UiRenderer::DrawScreenCanvases(const std::vector<CanvasGraphic>& graphics, int width, int height) {
    const Mat4 ortho = BeginPixelSpace(width, height);
    for (const CanvasGraphic& g : graphics)
        if (g.screenSpace)
            DrawGraphic(*g.graphic, ortho, true, width, height);
    glBindVertexArray(0);
}

void UiRenderer::DrawGraphic(Graphic& graphic, const Mat4& toClip, bool screenSpace, int width, int height) {
    const RectTransform& rt = graphic.rectTransform();
    std::array<Vec3, 4> corners = rt.GetWorldCorners();
    const Rect r = rt.rect();
    // Also guards the divisions by the height and size further down.
    if (r.width <= 0 || r.height <= 0)
        return;
    Placed at;
    at.quad = Quad{{corners[0], corners[1], corners[2], corners[3]}};
    at.size = r.size();
    // The scale comes from the left edge: 50 units high and 100 pixels long on screen gives 2
    // pixels per unit. A panel seen at a slant gets this one scale for its whole area.
    const float edge = glm::length(ToPixels(toClip, corners[1], width, height) -
                                   ToPixels(toClip, corners[0], width, height));
    at.pixelsPerUnit = edge / r.height;
    // True when the bottom edge is level and the left edge plumb; DrawText then may round to whole
    // pixels.
    at.upright = screenSpace && std::abs(corners[3].y - corners[0].y) < 1e-3f &&
                 std::abs(corners[1].x - corners[0].x) < 1e-3f;
    float alpha = graphic.DrawAlpha();
    Color tint{1, 1, 1, 1};
    bool pressed = false;
    if (const Selectable* s = graphic.gameObject().GetComponent<Selectable>()) {
        // A control that is not interactable never counts as pressed here, so its face does not
        // sink.
        pressed = s->isPressed() && s->IsInteractable();
        tint = ControlTint(s->IsInteractable(), s->isPressed());
    }
    const Color& c = graphic.color;
    Vec4 color(c.r * tint.r, c.g * tint.g, c.b * tint.b, alpha * tint.a);
    // Returns before the adornments, so a slider or toggle on an invisible graphic shows no handle
    // or check either.
    if (color.a <= 0.002f)
        return;

    // Text returns early and gets no adornments; the other kinds go on to DrawAdornments.
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        DrawText(*text, at, color);
        return;
    }
    if (auto* image = dynamic_cast<Image*>(&graphic)) {
        if (!image->glyph.empty()) {
            if (image->shadow.visible()) {
                const Color& sc = image->shadow.color;
                Placed below = at;
                // The offset becomes a share of the size, then a vector along the quad's own
                // edges, so the shadow turns with the element. It is drawn first to lie under the
                // glyph.
                const Vec2 shift = image->shadow.offset / at.size;
                for (Vec3& corner : below.quad.corner)
                    corner += (at.quad.At(shift) - at.quad.At(Vec2(0)));
                DrawGlyph(image->glyph, below, Vec4(sc.r, sc.g, sc.b, sc.a * color.a));
            }
            DrawGlyph(image->glyph, at, color);
        } else if (image->shape != ImageShape::Rectangle || image->shadow.visible()) {
            DrawShape(*image, at, color, pressed);
        } else {
            std::vector<FillVertex> fill = ImageTriangles(*image, r);
            std::vector<SpriteVertex> tris;
            tris.reserve(fill.size());
            // The same share gives both the position and the shader coordinate, so a partly filled
            // round image stays a piece of the full circle instead of becoming a smaller one.
            for (const FillVertex& v : fill)
                tris.push_back({at.quad.At(v.uv), v.uv, color});
            program_.Set("uMode",
                         static_cast<int>(IsRoundSprite(image->sprite) ? shaders::kRound : shaders::kFlat));
            Emit(tris);
        }
    } else {
        Flat(at.quad, {0, 0}, {1, 1}, color, shaders::kFlat);
    }
    DrawAdornments(graphic, at.quad, color.a);
}

void UiRenderer::DrawTexture(const TextCache::Texture& t, const Quad& q, const Vec2& uvMin, const Vec2& uvMax,
                             const Vec4& color) {
    const Vec3 a = q.At(uvMin), b = q.At({uvMax.x, uvMin.y}), c = q.At(uvMax), d = q.At({uvMin.x, uvMax.y});
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, t.id);
    program_.Set("uMode", static_cast<int>(shaders::kTextureAlpha));
    // The texture's first row is the text's top.
    EmitQuad(a, b, c, d, color, true);
}

void UiRenderer::DrawText(const Text& text, const Placed& at, const Vec4& color) {
    if (text.text.empty())
        return;
    const float wanted = static_cast<float>(text.fontSize) * at.pixelsPerUnit;
    // Written as a negated test so that a NaN size is turned away too.
    if (!(wanted >= 1.0f))
        return;
    const Vec2 box = at.size * at.pixelsPerUnit;
    // Beyond the largest size the texture is drawn enlarged.
    const float enlarge = std::max(1.0f, wanted / static_cast<float>(TextCache::kMaxPixelSize));
    const int outline =
        text.outlineWidth > 0
            ? std::max(1, static_cast<int>(std::lround(text.outlineWidth * at.pixelsPerUnit / enlarge)))
            : 0;
    TextCache::Style style;
    style.font = text.font;
    style.bold = text.bold;
    style.align = HorizontalOf(text.alignment);
    // Shrunk text leaves wrapWidth at 0 and so breaks at its own line breaks; other text wraps at
    // the box width.
    if (text.fit == TextFit::Shrink) {
        style.pixelSize =
            FitText(texts_.fonts(), text.text, text.font, text.bold, wanted / enlarge, box / enlarge, outline)
                .pixelSize;
    } else {
        style.pixelSize = std::clamp(static_cast<int>(std::lround(wanted / enlarge)),
                                     TextCache::kMinPixelSize, TextCache::kMaxPixelSize);
        style.wrapWidth = static_cast<int>(box.x / enlarge);
    }
    const TextCache::Texture* fill = texts_.Get(text.text, style);
    if (!fill)
        return;
    // The block's place in the box, as a share of the box; an outline's
    // texture is as much larger on every side.
    const float pad = static_cast<float>(outline);
    // A fill 100 pixels wide with an outline of 2 in a box of 208 gives (100 + 4) / 208 = 0.5. It
    // then starts at 0, 0.25 or 0.5 for left, centre or right. Above 1 the start turns negative,
    // and centred text overflows equally on both sides.
    const float fw = (static_cast<float>(fill->width) + 2 * pad) * enlarge / box.x;
    const float fh = (static_cast<float>(fill->height) + 2 * pad) * enlarge / box.y;
    const TextAlign h = style.align;
    float x0 = h == TextAlign::Left ? 0.0f : h == TextAlign::Right ? 1.0f - fw : (1.0f - fw) * 0.5f;
    float y0 = (1.0f - fh) * VerticalOf(text.alignment);
    if (at.upright && enlarge == 1.0f) {
        // Whole pixels keep small text crisp.
        x0 = std::round(x0 * box.x) / box.x;
        y0 = std::round(y0 * box.y) / box.y;
    }
    // The block includes the outline, so the fill itself starts this much further in.
    const Vec2 padUv = Vec2(pad * enlarge) / box;
    if (outline > 0) {
        style.outline = outline;
        // Same text and size with the outline set, so it is a separate cache entry; the fill
        // pointer stays valid through this call. The ring is drawn first so the fill covers its
        // inner edge, and if it cannot be made the fill is still drawn.
        if (const TextCache::Texture* ring = texts_.Get(text.text, style)) {
            const Color& oc = text.outlineColor;
            const Vec4 ringColor(oc.r, oc.g, oc.b, oc.a * color.a);
            const Vec2 size =
                Vec2(static_cast<float>(ring->width), static_cast<float>(ring->height)) * enlarge / box;
            // The ring is centred on the fill.
            const Vec2 centre = Vec2(x0, y0) + Vec2(fw, fh) * 0.5f;
            DrawTexture(*ring, at.quad, centre - size * 0.5f, centre + size * 0.5f, ringColor);
        }
    }
    const Vec2 fillMin = Vec2(x0, y0) + padUv;
    const Vec2 fillSize =
        Vec2(static_cast<float>(fill->width), static_cast<float>(fill->height)) * enlarge / box;
    DrawTexture(*fill, at.quad, fillMin, fillMin + fillSize, color);
}

void UiRenderer::DrawGlyph(const std::string& glyph, const Placed& at, const Vec4& color) {
    const Vec2 box = at.size * at.pixelsPerUnit;
    const float side = std::min(box.x, box.y);
    if (side < 1.0f)
        return;
    TextCache::Style style;
    style.font = FontRole::Icon;
    style.pixelSize =
        std::clamp(static_cast<int>(std::lround(side)), TextCache::kMinPixelSize, TextCache::kMaxPixelSize);
    style.align = TextAlign::Center;
    const TextCache::Texture* t = texts_.Get(glyph, style);
    if (!t)
        return;
    // Fitted into the box whole, centred, keeping the glyph's proportions.
    const Vec2 texture(static_cast<float>(t->width), static_cast<float>(t->height));
    // A 40 by 50 texture in a 100 by 100 box gives min(2.5, 2) = 2, so it covers 0.8 by 1 of the
    // box and starts at 0.1 from the left.
    const float fit = std::min(box.x / texture.x, box.y / texture.y);
    const Vec2 size = texture * fit / box;
    const Vec2 min = (Vec2(1) - size) * 0.5f;
    DrawTexture(*t, at.quad, min, min + size, color);
}

void UiRenderer::RoundedBox(const Quad& q, const Vec2& size, const Vec2& uvMin, const Vec2& uvMax,
                            float radius, float softness, const Vec4& color) {
    // The quad may be larger than the box, to leave room for a soft edge. A 100 by 40 box with 4
    // units around it passes a quad of 108 by 48 and half sizes of 50 and 20. Both uniforms must
    // be set before Flat, which draws at once.
    const Vec2 quadSize = (uvMax - uvMin) * size;
    program_.Set("uBox", Vec4(quadSize, size * 0.5f));
    program_.Set("uCorner", Vec2(radius, softness));
    Flat(q, uvMin, uvMax, color, shaders::kRoundedBox);
}

void UiRenderer::DrawShape(const Image& image, const Placed& at, const Vec4& color, bool pressed) {
    const Vec2 size = at.size;
    float radius = 0;
    if (image.shape == ImageShape::RoundedRectangle)
        radius = std::clamp(image.cornerRadius, 0.0f, std::min(size.x, size.y) * 0.5f);
    else if (image.shape == ImageShape::Ellipse)
        radius = std::min(size.x, size.y) * 0.5f;
    // Held down, a face sinks half way onto its shadow.
    Vec2 shift(0);
    const DropShadow& shadow = image.shadow;
    if (shadow.visible()) {
        // With an offset of (0, -6), a pressed control has both shadow and face at (0, -3), so the
        // face covers the shadow except for its soft rim. Without a visible shadow the face does
        // not move.
        const Vec2 offset = pressed ? shadow.offset * 0.5f : shadow.offset;
        const float soft = std::max(shadow.softness, 0.0f);
        const Vec2 uvMin = (offset - Vec2(soft)) / size, uvMax = (size + offset + Vec2(soft)) / size;
        const Color& sc = shadow.color;
        RoundedBox(at.quad, size, uvMin, uvMax, radius, soft * 0.5f, Vec4(sc.r, sc.g, sc.b, sc.a * color.a));
        if (pressed)
            shift = shadow.offset * 0.5f / size;
    }
    // With equal sides the rounded box with its largest radius is already a circle; unequal sides
    // need the round mode stretched over the quad.
    if (image.shape == ImageShape::Ellipse && std::abs(size.x - size.y) > 1e-3f) {
        Flat(at.quad, shift, Vec2(1) + shift, color, shaders::kRound);
        return;
    }
    RoundedBox(at.quad, size, shift, Vec2(1) + shift, radius, 0, color);
}

void UiRenderer::DrawAdornments(Graphic& graphic, const Quad& q, float alpha) {
    GameObject& object = graphic.gameObject();
    // Lengths of the bottom and left edges, used as a ratio below, so their unit does not matter.
    // A zero edge would divide by zero.
    const float w = glm::length(q.corner[3] - q.corner[0]), h = glm::length(q.corner[1] - q.corner[0]);
    if (w <= 0 || h <= 0)
        return;
    Vec4 fill = kFillColor, handle = kHandleColor;
    fill.a *= alpha;
    handle.a *= alpha;
    if (const Slider* s = object.GetComponent<Slider>()) {
        float v = s->normalizedValue();
        bool vertical =
            s->direction == SliderDirection::BottomToTop || s->direction == SliderDirection::TopToBottom;
        bool reversed =
            s->direction == SliderDirection::RightToLeft || s->direction == SliderDirection::TopToBottom;
        // Right to left at 0.25 puts the handle at 0.75 and the fill from there to 1.
        float at = reversed ? 1.0f - v : v;
        // The handle is a dot as wide as the bar is thick, a little larger.
        float thick = vertical ? w : h;
        // Dividing by each side keeps the dot round: a bar of 200 by 20 gives half sizes of 0.07
        // and 0.7, which is 28 by 28 units and so reaches past the bar.
        Vec2 half = Vec2(thick * 0.7f / w, thick * 0.7f / h);
        if (vertical) {
            Flat(q, {0.25f, reversed ? at : 0.0f}, {0.75f, reversed ? 1.0f : at}, fill, shaders::kFlat);
            Flat(q, Vec2(0.5f, at) - half, Vec2(0.5f, at) + half, handle, shaders::kRound);
        } else {
            Flat(q, {reversed ? at : 0.0f, 0.25f}, {reversed ? 1.0f : at, 0.75f}, fill, shaders::kFlat);
            Flat(q, Vec2(at, 0.5f) - half, Vec2(at, 0.5f) + half, handle, shaders::kRound);
        }
    } else if (const Toggle* t = object.GetComponent<Toggle>()) {
        if (t->isOn())
            Flat(q, {0.2f, 0.2f}, {0.8f, 0.8f}, fill, shaders::kRound);
    } else if (const Scrollbar* b = object.GetComponent<Scrollbar>()) {
        float size = std::max(b->size(), 0.05f), v = b->value();
        bool vertical = b->direction == ScrollbarDirection::BottomToTop ||
                        b->direction == ScrollbarDirection::TopToBottom;
        bool reversed = b->direction == ScrollbarDirection::RightToLeft ||
                        b->direction == ScrollbarDirection::TopToBottom;
        // The handle travels over what its own length leaves free: size 0.2 and value 0.5 give 0.4
        // to 0.6. The minimum of 0.05 keeps it visible for very long content.
        float start = (reversed ? 1.0f - v : v) * (1.0f - size);
        if (vertical)
            Flat(q, {0.1f, start}, {0.9f, start + size}, handle, shaders::kFlat);
        else
            Flat(q, {start, 0.1f}, {start + size, 0.9f}, handle, shaders::kFlat);
    }
}

void UiRenderer::DrawOverlay(const std::vector<std::string>& lines, int width, int height) {
    if (lines.empty())
        return;
    BeginPixelSpace(width, height);
    // A height of 1080 gives 16 pixels; 720 would give 11 and is raised to 12.
    const int size = std::max(12, height / 64);
    const float lineHeight = static_cast<float>(size) * 1.3f, pad = static_cast<float>(size) * 0.5f;
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    float bandHeight = lineHeight * static_cast<float>(lines.size()) + pad * 2;
    Quad band{{{0, fh - bandHeight, 0}, {0, fh, 0}, {fw, fh, 0}, {fw, fh - bandHeight, 0}}};
    Flat(band, {0, 0}, {1, 1}, Vec4(0, 0, 0, 0.65f), shaders::kFlat);
    // Set after the band, whose Flat call switched the mode to flat colour.
    program_.Set("uMode", static_cast<int>(shaders::kTextureAlpha));
    glActiveTexture(GL_TEXTURE0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextCache::Texture* t = texts_.Get(
            lines[i], {FontRole::Body, size, false, 0, width - static_cast<int>(pad * 2), TextAlign::Left});
        // An empty line has no texture but keeps its row, since positions come from the index.
        if (!t)
            continue;
        // Rounded so that the rows of the texture fall on whole pixels.
        float x = pad, top = std::round(fh - pad - lineHeight * static_cast<float>(i));
        float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
        Vec4 white(0.92f, 0.95f, 0.92f, 1.0f);
        Vec3 a(x, top - th, 0), b(x + tw, top - th, 0), c(x + tw, top, 0), d(x, top, 0);
        glBindTexture(GL_TEXTURE_2D, t->id);
        EmitQuad(a, b, c, d, white, true);
    }
    glBindVertexArray(0);
}

}  // namespace velmora::desktop
