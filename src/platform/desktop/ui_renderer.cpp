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
#include "platform/ui/toggle.h"

namespace velmora::desktop {

namespace {

const Vec4 kFillColor(0.25f, 0.80f, 0.35f, 1.0f);
const Vec4 kHandleColor(0.97f, 0.97f, 0.97f, 1.0f);

bool IsRoundSprite(const std::string& sprite) {
    std::string s = sprite;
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

Vec2 ToPixels(const Mat4& toClip, const Vec3& p, int width, int height) {
    Vec4 c = toClip * Vec4(p, 1.0f);
    float w = std::abs(c.w) < 1e-9f ? 1e-9f : c.w;
    return {(c.x / w * 0.5f + 0.5f) * static_cast<float>(width),
            (c.y / w * 0.5f + 0.5f) * static_cast<float>(height)};
}

}  // namespace

Color ControlTint(bool interactable, bool pressed) {
    if (!interactable)
        return Color{0.78f, 0.78f, 0.78f, 0.5f};
    if (pressed)
        return Color{0.78f, 0.78f, 0.78f, 1.0f};
    return Color{1, 1, 1, 1};
}

UiRenderer::UiRenderer(GlslDialect dialect, TextCache& texts)
    : program_(dialect, shaders::kSpriteVertex, shaders::kSpriteFragment), texts_(texts) {}

void UiRenderer::Flat(const Quad& q, const Vec2& uvMin, const Vec2& uvMax, const Vec4& color, int mode) {
    if (uvMax.x <= uvMin.x || uvMax.y <= uvMin.y || color.a <= 0.002f)
        return;
    Vec3 a = q.At(uvMin), b = q.At({uvMax.x, uvMin.y}), c = q.At(uvMax), d = q.At({uvMin.x, uvMax.y});
    program_.Set("uMode", mode);
    stream_.Draw({{a, {0, 0}, color},
                  {b, {1, 0}, color},
                  {c, {1, 1}, color},
                  {a, {0, 0}, color},
                  {c, {1, 1}, color},
                  {d, {0, 1}, color}});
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
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const CanvasGraphic& g : graphics)
        if (!g.screenSpace)
            DrawGraphic(*g.graphic, *viewProjection, false, width, height);
    glDepthMask(GL_TRUE);
    glBindVertexArray(0);
}

Mat4 UiRenderer::BeginPixelSpace(int width, int height) {
    // Screen-space elements live in pixels; depth plays no part in their order.
    Mat4 ortho = glm::ortho(0.0f, static_cast<float>(width), 0.0f, static_cast<float>(height), -1e6f, 1e6f);
    program_.Use();
    program_.Set("uMatrix", ortho);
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
    Quad q{{corners[0], corners[1], corners[2], corners[3]}};
    const Rect r = rt.rect();
    if (r.width <= 0 || r.height <= 0)
        return;
    float alpha = graphic.DrawAlpha();
    Color tint{1, 1, 1, 1};
    if (const Selectable* s = graphic.gameObject().GetComponent<Selectable>())
        tint = ControlTint(s->IsInteractable(), s->isPressed());
    const Color& c = graphic.color;
    Vec4 color(c.r * tint.r, c.g * tint.g, c.b * tint.b, alpha * tint.a);
    if (color.a <= 0.002f)
        return;

    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        if (text->text.empty())
            return;
        // Pixels per canvas unit where the text is drawn.
        float edge = glm::length(ToPixels(toClip, q.corner[1], width, height) -
                                 ToPixels(toClip, q.corner[0], width, height));
        float perUnit = edge / r.height;
        float wanted = static_cast<float>(text->fontSize) * perUnit;
        if (!(wanted >= 1.0f))
            return;
        int size = std::clamp(static_cast<int>(std::lround(wanted)), TextCache::kMinPixelSize,
                              TextCache::kMaxPixelSize);
        float enlarge = wanted / static_cast<float>(size);
        int wrap = static_cast<int>(r.width * perUnit / enlarge);
        const TextCache::Texture* t =
            texts_.Get(text->text, size, text->bold, wrap, HorizontalOf(text->alignment));
        if (!t)
            return;
        float fw = static_cast<float>(t->width) * enlarge / (r.width * perUnit);
        float fh = static_cast<float>(t->height) * enlarge / (r.height * perUnit);
        TextAlign h = HorizontalOf(text->alignment);
        float x0 = h == TextAlign::Left ? 0.0f : h == TextAlign::Right ? 1.0f - fw : (1.0f - fw) * 0.5f;
        float y0 = (1.0f - fh) * VerticalOf(text->alignment);
        Vec3 a = q.At({x0, y0}), b = q.At({x0 + fw, y0}), cc = q.At({x0 + fw, y0 + fh}),
             d = q.At({x0, y0 + fh});
        bool upright = std::abs(q.corner[3].y - q.corner[0].y) < 1e-3f &&
                       std::abs(q.corner[1].x - q.corner[0].x) < 1e-3f;
        if (screenSpace && upright && enlarge == 1.0f) {
            // Whole pixels keep small text crisp.
            Vec3 at(std::round(a.x), std::round(a.y), a.z);
            Vec3 sx(static_cast<float>(t->width), 0, 0), sy(0, static_cast<float>(t->height), 0);
            a = at, b = at + sx, cc = at + sx + sy, d = at + sy;
        }
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, t->id);
        program_.Set("uMode", static_cast<int>(shaders::kTextureAlpha));
        // The texture's first row is the text's top.
        stream_.Draw({{a, {0, 1}, color},
                      {b, {1, 1}, color},
                      {cc, {1, 0}, color},
                      {a, {0, 1}, color},
                      {cc, {1, 0}, color},
                      {d, {0, 0}, color}});
        return;
    }

    if (auto* image = dynamic_cast<Image*>(&graphic)) {
        std::vector<FillVertex> fill = ImageTriangles(*image, r);
        std::vector<SpriteVertex> tris;
        tris.reserve(fill.size());
        for (const FillVertex& v : fill)
            tris.push_back({q.At(v.uv), v.uv, color});
        program_.Set("uMode",
                     static_cast<int>(IsRoundSprite(image->sprite) ? shaders::kRound : shaders::kFlat));
        stream_.Draw(tris);
    } else {
        Flat(q, {0, 0}, {1, 1}, color, shaders::kFlat);
    }
    DrawAdornments(graphic, q, color.a);
}

void UiRenderer::DrawAdornments(Graphic& graphic, const Quad& q, float alpha) {
    GameObject& object = graphic.gameObject();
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
        float at = reversed ? 1.0f - v : v;
        // The handle is a dot as wide as the bar is thick, a little larger.
        float thick = vertical ? w : h;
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
    const int size = std::max(12, height / 64);
    const float lineHeight = static_cast<float>(size) * 1.3f, pad = static_cast<float>(size) * 0.5f;
    const float fw = static_cast<float>(width), fh = static_cast<float>(height);
    float bandHeight = lineHeight * static_cast<float>(lines.size()) + pad * 2;
    Quad band{{{0, fh - bandHeight, 0}, {0, fh, 0}, {fw, fh, 0}, {fw, fh - bandHeight, 0}}};
    Flat(band, {0, 0}, {1, 1}, Vec4(0, 0, 0, 0.65f), shaders::kFlat);
    program_.Set("uMode", static_cast<int>(shaders::kTextureAlpha));
    glActiveTexture(GL_TEXTURE0);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextCache::Texture* t =
            texts_.Get(lines[i], size, false, width - static_cast<int>(pad * 2), TextAlign::Left);
        if (!t)
            continue;
        float x = pad, top = std::round(fh - pad - lineHeight * static_cast<float>(i));
        float tw = static_cast<float>(t->width), th = static_cast<float>(t->height);
        Vec4 white(0.92f, 0.95f, 0.92f, 1.0f);
        Vec3 a(x, top - th, 0), b(x + tw, top - th, 0), c(x + tw, top, 0), d(x, top, 0);
        glBindTexture(GL_TEXTURE_2D, t->id);
        stream_.Draw({{a, {0, 1}, white},
                      {b, {1, 1}, white},
                      {c, {1, 0}, white},
                      {a, {0, 1}, white},
                      {c, {1, 0}, white},
                      {d, {0, 0}, white}});
    }
    glBindVertexArray(0);
}

}  // namespace velmora::desktop
