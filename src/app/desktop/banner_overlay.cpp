/*
 * Shows the SDK's on-screen banner views as plates on a canvas that survives scene loads. Tick
 * walks the views in the SDK's order, gives the n-th one on screen the n-th plate, places it and
 * hides the plates left over. PlateAt builds plates on demand and keeps them for reuse, so a plate
 * belongs to a position in that order and not to a particular view. A press therefore looks up the
 * view afresh.
 */
#include "app/desktop/banner_overlay.h"

#include <string>

#include "content/ui/ui_builder.h"
#include "content/ui/ui_kit.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace velmora::desktop {

namespace {

using content::ui::Place;

// Over every screen of the game, under a full-screen test ad (1000).
constexpr int kSortingOrder = 990;
constexpr Color kPlateGround{0.93f, 0.94f, 0.97f, 1};
constexpr Color kPlateEdge{0.55f, 0.58f, 0.66f, 1};
constexpr Color kPlateWords{0.20f, 0.22f, 0.30f, 1};

}  // namespace

BannerOverlay::BannerOverlay(Runtime& runtime) : runtime_(runtime) {
    Runtime::BuildScope scope(runtime);
    canvas_ = &content::ui::MakeCanvas(runtime, "BannerOverlay", kSortingOrder);
    canvas_->gameObject().DontDestroyOnLoad();
}

// Builds plates until index exists. The reference points into plates_, so a later call that adds a
// plate can invalidate it; Tick is done with one plate before it asks for the next.
BannerOverlay::Plate& BannerOverlay::PlateAt(size_t index) {
    while (plates_.size() <= index) {
        Runtime::BuildScope scope(runtime_);
        const std::string name = "BannerAd" + std::to_string(plates_.size());
        GameObject& parent = canvas_->gameObject();
        Image& edge =
            content::ui::MakeImage(parent, name, {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {100, 100}}, kPlateEdge);
        const size_t slot = plates_.size();
        // The listener keeps the slot number, not a view. With views A (hidden), B and C on
        // screen, slot 1 clicks C, because hidden views do not advance the count. If fewer views
        // are on screen by then, the press does nothing.
        edge.gameObject().AddComponent<Button>().onClick.AddListener([this, slot] {
            const std::vector<ads_sdk::BannerView*>& views = runtime_.Get<ads_sdk::AdsSdk>().bannerViews();
            size_t shown = 0;
            for (ads_sdk::BannerView* view : views)
                if (view->onScreen() && shown++ == slot) {
                    view->Click();
                    return;
                }
        });
        Image& ground = content::ui::MakeImage(edge.gameObject(), "Ground", Place::Fill(), kPlateGround);
        // Insetting the ground by 3 units on each side leaves the edge image visible as a border.
        ground.gameObject().GetComponent<RectTransform>()->SetOffsetMin({3, 3});
        ground.gameObject().GetComponent<RectTransform>()->SetOffsetMax({-3, -3});
        // The ground and both labels let the pointer through, so the press lands on the edge
        // image, which carries the button.
        ground.raycastTarget = false;
        Text& label = content::ui::Caption(ground.gameObject(), "AdLabel",
                                           {{0, 0.5f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "Test ad", 44,
                                           kPlateWords);
        label.raycastTarget = false;
        Text& kind =
            content::ui::Caption(ground.gameObject(), "AdKind",
                                 {{0, 0}, {1, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}}, "", 32, kPlateEdge);
        kind.raycastTarget = false;
        edge.gameObject().SetActive(false);
        plates_.push_back({&edge.gameObject(), &kind});
    }
    return plates_[index];
}

void BannerOverlay::Tick() {
    const float scale = canvas_->scaleFactor();
    size_t shown = 0;
    for (const ads_sdk::BannerView* view : runtime_.Get<ads_sdk::AdsSdk>().bannerViews()) {
        if (!view->onScreen())
            continue;
        Plate& plate = PlateAt(shown++);
        const ScreenArea frame = view->Frame();
        auto& rect = *plate.root->GetComponent<RectTransform>();
        // The frame is in screen pixels and the canvas in its own units: at a scale of 2, a frame
        // 640 wide becomes 320 units.
        rect.SetAnchoredPosition({frame.x / scale, frame.y / scale});
        rect.sizeDelta = {frame.width / scale, frame.height / scale};
        plate.kind->text = view->size().adaptive ? "Banner" : "Medium rectangle";
        plate.root->SetActive(true);
    }
    for (size_t i = shown; i < plates_.size(); ++i)
        plates_[i].root->SetActive(false);
}

int BannerOverlay::visibleCount() const {
    int count = 0;
    for (const Plate& plate : plates_)
        count += plate.root->activeSelf() ? 1 : 0;
    return count;
}

}  // namespace velmora::desktop
