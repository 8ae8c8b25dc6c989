#include "presentation/banner_room.h"

#include <algorithm>
#include <cmath>

#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "presentation/layout_fixers.h"

namespace velmora {

void BannerRoom::Awake() {
    if (Canvas* canvas = gameObject().GetComponentInParent<Canvas>())
        canvas_ = canvas->rootCanvas();
}

void BannerRoom::LateUpdate() {
    if (!canvas_)
        return;
    ads_sdk::AdsSdk* sdk = gameObject().runtime().Find<ads_sdk::AdsSdk>();
    const ads_sdk::AdsSdk::EdgesCovered covered =
        sdk ? sdk->BannerEdgesCovered() : ads_sdk::AdsSdk::EdgesCovered{};
    const float scale = canvas_->scaleFactor();
    const float top = covered.top / scale, bottom = covered.bottom / scale;
    if (std::abs(top - top_) > 1e-3f || std::abs(bottom - bottom_) > 1e-3f)
        Shift(top, bottom);
    if (fitted) {
        auto* own = gameObject().GetComponent<RectTransform>();
        const Rect area = own ? own->rect() : Rect{};
        if (std::abs(area.height - height_) > 1e-3f || std::abs(area.width - width_) > 1e-3f) {
            height_ = area.height;
            width_ = area.width;
            Fit();
        }
    }
}

void BannerRoom::Fit() {
    if (!fitted || height_ <= 0)
        return;
    if (!fittedYKnown_) {
        fittedY_ = fitted->anchoredPosition().y;
        fittedYKnown_ = true;
    }
    // In a window twice as wide as the body the corners' controls stand clear of it.
    const float reserve = width_ < 2 * fitted->sizeDelta.x ? reserveTop : 0.0f;
    const float bandTop = height_ / 2 - top_ - reserve;
    const float bandBottom = -height_ / 2 + bottom_;
    const float tall = fitted->sizeDelta.y;
    const float scale = tall > 0 ? std::clamp((bandTop - bandBottom) / tall, 0.0f, 1.0f) : 1.0f;
    const float half = scale * tall / 2;
    // Where it fits it keeps its place; otherwise it sits in the middle of the band.
    const float y = bandTop - bandBottom >= 2 * half ? std::clamp(fittedY_, bandBottom + half, bandTop - half)
                                                     : (bandTop + bandBottom) / 2;
    fitted->SetAnchoredPosition({fitted->anchoredPosition().x, y});
    fitted->transform().SetLocalScale({scale, scale, 1});
}

void BannerRoom::Shift(float top, float bottom) {
    const Transform& root = transform();
    for (int i = 0; i < root.childCount(); ++i) {
        auto* rect = root.GetChild(i)->gameObject().GetComponent<RectTransform>();
        if (!rect || rect == fitted)
            continue;
        if (rect->anchorMin.y <= 0.0f && rect->anchorMax.y >= 1.0f) {
            // Stretched over the height: it gives up the top strip, and what hangs from its top moves down.
            rect->SetOffsetMax(rect->offsetMax() - Vec2(0, top - top_));
            continue;
        }
        // Controls on the bottom edge stand higher than a strip already.
        if (rect->anchorMax.y <= 0.0f)
            continue;
        Vec2 at = rect->anchoredPosition();
        // A bar pinned under the top edge is pinned under the strip instead.
        if (auto* pin = rect->gameObject().GetComponent<InGameRectSet>())
            pin->_top -= top - top_;
        if (rect->anchorMin.y >= 1.0f)
            at.y -= top - top_;
        else
            at.y += ((bottom - bottom_) - (top - top_)) / 2;
        rect->SetAnchoredPosition(at);
    }
    top_ = top;
    bottom_ = bottom;
    Fit();
}

}  // namespace velmora
