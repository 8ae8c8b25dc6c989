// Every screen-space canvas of the Game scene, at window sizes from a small
// phone to a 4K monitor in both orientations: each control lies wholly inside
// the window and clear of the other controls of its screen, each text fits
// its box at no less than half its size, and the HUD's words lie clear of its
// other controls. The
// canvases are found, not listed, so screens added later are checked too.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "ads/user_consent_info.h"
#include "content/ui/consent_form.h"
#include "level/stored_keys.h"
#include "platform/desktop/font_set.h"
#include "platform/render/screen.h"
#include "platform/store/preference_store.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_draw_list.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/text_fit.h"
#include "presentation/scene_fixture.h"

namespace velmora {
namespace {

using testing::LevelsJson;
using testing::WithTutorials;

struct WindowSize {
    int width, height;
};

constexpr WindowSize kSizes[] = {
    {360, 640},   {640, 360},   {540, 960},   {960, 540},   {720, 1280},
    {1280, 720},  {1080, 1920}, {1920, 1080}, {1080, 2400}, {2400, 1080},
    {1536, 2048}, {2048, 1536}, {1000, 1000}, {2160, 3840}, {3840, 2160},
};

// The smallest share of its own size a text may be shrunk to before it reads
// as a fault of the layout rather than a long number.
constexpr float kLeastShrink = 0.5f;

std::string Path(const GameObject& object) {
    std::string path = object.name();
    for (const Transform* t = object.transform().parent(); t; t = t->parent())
        path = t->gameObject().name() + "/" + path;
    return path;
}

bool Inside(const Rect& r, const WindowSize& w) {
    constexpr float kSlack = 0.5f;
    return r.xMin() >= -kSlack && r.yMin() >= -kSlack && r.xMax() <= static_cast<float>(w.width) + kSlack &&
           r.yMax() <= static_cast<float>(w.height) + kSlack;
}

// By more than a pixel: abutting rectangles do not overlap.
bool Overlap(const Rect& a, const Rect& b) {
    return std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin()) > 1 &&
           std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin()) > 1;
}

constexpr const char* kHud = "GameplayCanvas";

// The control a graphic belongs to: itself or its nearest control above it.
const GameObject* OwningControl(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (t->gameObject().GetComponent<Selectable>())
            return &t->gameObject();
    return nullptr;
}

bool IsUnder(const GameObject& object, const GameObject& ancestor) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        if (&t->gameObject() == &ancestor)
            return true;
    return false;
}

class ScreenLayoutTest : public testing::SceneFixture {
  protected:
    // Every object under every screen-space canvas shown at once, as if each
    // screen were open, with its longest texts.
    void ShowEverything() {
        for (Canvas* canvas : runtime->FindObjectsOfType<Canvas>(true)) {
            if (!canvas->isRootCanvas() || canvas->renderMode != RenderMode::ScreenSpaceOverlay)
                continue;
            canvas->SetEnabled(true);
            Activate(canvas->gameObject());
        }
    }
    static void Activate(GameObject& object) {
        object.SetActive(true);
        for (Transform* child : object.transform().children())
            Activate(child->gameObject());
    }

    desktop::FontSet fonts{desktop::FontFiles::InDirectory(VELMORA_ASSETS_DIR "/fonts")};
};

TEST_F(ScreenLayoutTest, EveryControlAndTextOfEveryScreenFitsEveryWindow) {
    const std::string car =
        R"({"size": [4, 6], "movableObjects": [{"element": "car", "position": [1, 0], "angle": 0}],
                                "obstacles": []})";
    Play(WithTutorials(LevelsJson({car}), {R"({"level": 0, "steps": [{"carId": 0, "direction": "Top"}]})"}));
    // The longest numbers a player meets.
    prefs().SetInt(StoredKeys::kTotalCash, 99999999);
    prefs().SetInt(StoredKeys::kActiveLevel, 9998);
    ui->SetLevelText(0);
    ui->levelCashFunction(100000);
    ui->SetReplayButtonVisibility(true);
    // The consent form, which the first scene makes and keeps, up as on a fresh install.
    content::ui::BuildConsentForm(*runtime);
    runtime->CreateObject("UserConsent_Info")->AddComponent<UserConsent_Info>();
    Advance(1.0);
    ASSERT_NE(ads_sdk::ConsentInformation::Current().formOnScreen(), nullptr);
    ShowEverything();
    // Past the dialogs' pop-in.
    Advance(0.5);

    int controls = 0, texts = 0;
    for (const WindowSize& size : kSizes) {
        runtime->Get<Screen>().SetSize(size.width, size.height);
        // Screens that fit themselves to the window do so at the end of a frame.
        Frames(1);
        const std::string window = std::to_string(size.width) + "x" + std::to_string(size.height);
        std::vector<std::pair<const CanvasGraphic*, Rect>> placed;
        const std::vector<CanvasGraphic> graphics = CollectCanvasGraphics(*runtime);
        for (const CanvasGraphic& g : graphics) {
            if (!g.screenSpace)
                continue;
            const Graphic& graphic = *g.graphic;
            const Rect screen = graphic.rectTransform().ScreenRect();
            const GameObject& object = graphic.gameObject();
            if (object.GetComponent<Selectable>()) {
                ++controls;
                // Two controls of one screen never lie over each other.
                for (const auto& [other, at] : placed)
                    if (other->rootCanvas == g.rootCanvas && Overlap(at, screen))
                        ADD_FAILURE() << window << ": " << Path(object) << " overlaps "
                                      << Path(other->graphic->gameObject());
                placed.emplace_back(&g, screen);
                EXPECT_TRUE(Inside(screen, size))
                    << window << ": control " << Path(object) << " at (" << screen.x << ", " << screen.y
                    << ") size " << screen.width << "x" << screen.height;
            }
            const auto* text = dynamic_cast<const Text*>(&graphic);
            if (!text || text->text.empty())
                continue;
            ++texts;
            EXPECT_TRUE(Inside(screen, size)) << window << ": text " << Path(object);
            const float scale = g.rootCanvas->scaleFactor();
            const float wanted = static_cast<float>(text->fontSize) * scale;
            const int outline =
                text->outlineWidth > 0 ? std::max(1, static_cast<int>(text->outlineWidth * scale)) : 0;
            const FittedText fitted =
                FitText(fonts, text->text, text->font, text->bold, wanted, screen.size(), outline);
            EXPECT_TRUE(fitted.fits) << window << ": \"" << text->text << "\" of " << Path(object)
                                     << " does not fit its box";
            EXPECT_GE(static_cast<float>(fitted.pixelSize), wanted * kLeastShrink)
                << window << ": \"" << text->text << "\" of " << Path(object) << " shrinks from " << wanted
                << " to " << fitted.pixelSize << " px";
        }
        // On the HUD, where every control shows at once, a text reads clear of
        // the other controls, their badges and marks included. (Dialogs swap
        // some of their parts for others, which all show here together.)
        for (const CanvasGraphic& t : graphics) {
            const auto* text = dynamic_cast<const Text*>(t.graphic);
            if (!t.screenSpace || !text || text->text.empty() || t.rootCanvas->gameObject().name() != kHud)
                continue;
            const Rect words = text->rectTransform().ScreenRect();
            for (const CanvasGraphic& g : graphics) {
                const GameObject* control = OwningControl(g.graphic->gameObject());
                if (!g.screenSpace || g.rootCanvas != t.rootCanvas || !control || g.graphic->color.a <= 0 ||
                    IsUnder(text->gameObject(), *control))
                    continue;
                if (Overlap(words, g.graphic->rectTransform().ScreenRect()))
                    ADD_FAILURE() << window << ": text " << Path(text->gameObject()) << " lies over "
                                  << Path(g.graphic->gameObject());
            }
        }
    }
    // The HUD, five dialogs, the win dialog and the fail offer were all seen.
    EXPECT_GT(controls, 20 * static_cast<int>(std::size(kSizes)));
    EXPECT_GT(texts, 30 * static_cast<int>(std::size(kSizes)));
}

}  // namespace
}  // namespace velmora
