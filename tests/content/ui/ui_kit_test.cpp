// The kit's promises: readable colour pairs, the glyphs it names exist in the
// bundled icon font, and the coin counter counts up.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ui/coin_counter.h"
#include "content/ui/dialog_fade.h"
#include "content/ui/icons.h"
#include "content/ui/ui_palette.h"
#include "level/stored_keys.h"
#include "platform/desktop/font_set.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "presentation/scene_fixture.h"
#include "presentation/ui_controller.h"

namespace velmora::content::ui {
namespace {

// One colour pair to check; `what` names it in the failure message.
struct Pair {
    const char* what;
    Color text, behind;
};

TEST(UiPaletteTest, EveryTextColourReadsAgainstWhatIsBehindIt) {
    const Color white{1, 1, 1, 1}, black{0, 0, 0, 1};
    const Pair pairs[] = {
        {"ink on paper", palette::kInk, palette::kPaper},
        {"captions on paper", palette::kMutedInk, palette::kPaper},
        {"words on the primary button", palette::kOnButton, palette::kPrimary},
        {"words on the secondary button", palette::kOnButton, palette::kSecondary},
        {"icons on the white buttons", palette::kInk, palette::kIconFace},
        // A plate over the brightest sky and over the darkest road.
        {"words on a plate over white", palette::kOnPlate, Blend(palette::kPlate, white)},
        {"words on a plate over black", palette::kOnPlate, Blend(palette::kPlate, black)},
        {"rimmed words: fill against rim", palette::kOnPlate, palette::kOutline},
        {"button words against their rim", palette::kOnButton, palette::kPrimaryLip},
    };
    for (const Pair& p : pairs)
        EXPECT_GE(ContrastRatio(p.text, p.behind), 4.5f) << p.what;
    // Tests the measure itself: by the WCAG formula white on black is (1 + 0.05) / (0 + 0.05) =
    // 21, the highest ratio possible.
    EXPECT_NEAR(ContrastRatio(white, black), 21.0f, 0.01f);
}

// Decodes the first character of a UTF-8 string of one to three bytes, so up to U+FFFF. The lead
// byte tells the length, and each later byte adds its low six bits. The bytes E2 82 AC give 0x2000
// | 0x80 | 0x2C = 0x20AC.
char32_t FirstCodePoint(const std::string& utf8) {
    // Through unsigned char first: where char is signed, a byte such as 0xE2 would be negative and
    // pass for ASCII in the test below.
    const auto b = [&](size_t i) { return static_cast<char32_t>(static_cast<unsigned char>(utf8[i])); };
    if (b(0) < 0x80)
        return b(0);
    // Two bytes: C3 A9 gives (3 << 6) | 0x29 = 0xE9.
    if (b(0) < 0xE0)
        return ((b(0) & 0x1F) << 6) | (b(1) & 0x3F);
    return ((b(0) & 0x0F) << 12) | ((b(1) & 0x3F) << 6) | (b(2) & 0x3F);
}

TEST(UiIconsTest, TheIconFontHasEveryGlyphTheScreensUse) {
    desktop::FontSet fonts(desktop::FontFiles::InDirectory(VELMORA_ASSETS_DIR "/fonts"));
    TTF_Font* font = fonts.Font(FontRole::Icon, 48, false, 0);
    ASSERT_NE(font, nullptr);
    // Goes through the whole icon list without stopping at a miss, so one run names each absent
    // glyph by its code in hex.
    for (const char* glyph : icon::kAll)
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, FirstCodePoint(glyph)))
            << std::hex << static_cast<unsigned>(FirstCodePoint(glyph));
}

class KitInPlayTest : public velmora::testing::SceneFixture {};

TEST_F(KitInPlayTest, CountsUpToNewCoinsAndShowsSpentCoinsAtOnce) {
    Play(velmora::testing::LevelsJson({velmora::testing::Level(4, 6, 1)}));
    prefs().SetInt(StoredKeys::kTotalCash, 50);
    // Lets the count to 50 run out, so the next one starts from a known number.
    Advance(CoinCounter::kCountTime + 0.1);
    Text& shown = *ui->_TotalCoins;
    // std::stoi stops at the first character that is not a digit, so the amounts here stay below a
    // thousand, where no separator could cut them short.
    auto value = [&] { return std::stoi(shown.text); };
    ASSERT_EQ(value(), 50);
    prefs().SetInt(StoredKeys::kTotalCash, 150);
    Frames(6);
    EXPECT_GT(value(), 50);
    EXPECT_LT(value(), 150) << "a tenth of a second into the count";
    Advance(CoinCounter::kCountTime);
    EXPECT_EQ(value(), 150);
    // Spending is not counted down: one frame after the drop from 150 the label must already read
    // 40.
    prefs().SetInt(StoredKeys::kTotalCash, 40);
    Frames(1);
    EXPECT_EQ(value(), 40);
}

// Dialogs fade in and pop up to size; buttons dip under the finger and spring
// back; neither holds up what the press does.
TEST_F(KitInPlayTest, DialogsFadeInAndButtonsPopWithoutDelayingTheGame) {
    Play(velmora::testing::LevelsJson({velmora::testing::Level(4, 6, 1)}));
    Button& pause = *FindButtonByName("PauseButton");
    // Taken before the press, so that down and up land on the same point even though the button
    // shrinks in between.
    const Vec2 at = pause.rectTransform().ScreenRect().center();
    EventSystem& events = runtime->Get<EventSystem>();
    events.PointerDown(at);
    Frames(4);
    EXPECT_LT(pause.transform().localScale().x, 1.0f) << "held down, the button dips";
    events.PointerUp(at);
    Frames(1);
    ASSERT_EQ(ui->VisiblePanel(), std::optional<std::string>("Pause")) << "the click acts at once";

    // The panel's first child is the backdrop, whose alpha fades; the backdrop's own first child
    // is the part that pops up to size.
    const GameObject& backdrop =
        ui->gamePanels[GameUIController::kPauseCanvas]->transform().GetChild(0)->gameObject();
    // Read one frame after the click, while the fade must still be under way.
    const float early = CanvasGroup::GroupAlpha(backdrop);
    EXPECT_LT(early, 1.0f);
    Advance(DialogFade::kPopTime + 0.05);
    EXPECT_EQ(CanvasGroup::GroupAlpha(backdrop), 1.0f);
    EXPECT_EQ(backdrop.transform().GetChild(0)->localScale(), Vec3(1));
    EXPECT_EQ(pause.transform().localScale(), Vec3(1)) << "let go, it springs back to size";
}

// Where nobody sees the frames (headless play) a dialog shows as it is.
TEST_F(KitInPlayTest, DialogsShowAtOnceWhereNobodySeesTheFrames) {
    // Set before Play, so the scene is built and run with its frames unseen from the start.
    runtime->SetFramesSeen(false);
    Play(velmora::testing::LevelsJson({velmora::testing::Level(4, 6, 1)}));
    FindButtonByName("PauseButton")->Click();
    Frames(1);
    ASSERT_EQ(ui->VisiblePanel(), std::optional<std::string>("Pause"));
    const GameObject& backdrop =
        ui->gamePanels[GameUIController::kPauseCanvas]->transform().GetChild(0)->gameObject();
    EXPECT_EQ(CanvasGroup::GroupAlpha(backdrop), 1.0f);
    EXPECT_EQ(backdrop.transform().GetChild(0)->localScale(), Vec3(1));
}

// Every way to another board (replay, skip, home, next from each screen)
// changes it under a veil that clears.
TEST_F(KitInPlayTest, BoardChangesFadeInsteadOfCutting) {
    // Two levels, so that the skip and next buttons have another board to go to.
    Play(velmora::testing::LevelsJson({velmora::testing::Level(4, 6, 1), velmora::testing::Level(4, 6, 1)}));
    // The opening fade uses the same veil; left running, it would pass for the veil of the first
    // button.
    Advance(1.0);
    UIController& front = *runtime->FindObjectOfType<UIController>();
    ASSERT_FALSE(front.blackFadeCanvas->enabled()) << "the opening fade is over";
    // Walks the transforms below every game panel with a stack of its own, so it also reaches
    // buttons in dialogs that are closed. An object with the right name but no Button does not end
    // the search; its children are still looked at.
    auto find = [&](const std::string& name) -> Button* {
        std::vector<Transform*> open;
        for (Canvas* canvas : ui->gamePanels)
            open.push_back(&canvas->transform());
        while (!open.empty()) {
            Transform* at = open.back();
            open.pop_back();
            if (at->gameObject().name() == name)
                if (auto* button = at->gameObject().GetComponent<Button>())
                    return button;
            for (int i = 0; i < at->childCount(); ++i)
                open.push_back(at->GetChild(i));
        }
        return nullptr;
    };
    for (const char* name : {"replayButton", "PauseReplayButton", "ReplayLevelButton", "SkipLevelButton",
                             "skipButton", "CompleteReplayButton", "CompleteNextButton"}) {
        SCOPED_TRACE(name);
        Button* button = find(name);
        ASSERT_NE(button, nullptr);
        // Fires the button's listeners directly, so its dialog need not be open.
        button->onClick.Invoke();
        // Three frames in, the veil must be partly clear: neither gone nor still fully black.
        Frames(3);
        EXPECT_TRUE(front.blackFadeCanvas->enabled());
        EXPECT_GT(front.blackFadePanel->color.a, 0.3f);
        EXPECT_LT(front.blackFadePanel->color.a, 0.75f);
        // The veil must be gone before the next name, or that button would be credited with this
        // one's fade.
        Advance(1.0);
        EXPECT_FALSE(front.blackFadeCanvas->enabled()) << "the veil has cleared";
    }
}

}  // namespace
}  // namespace velmora::content::ui
