/*
 * Tweens the position, alpha and colour of UI components and reads the results back from the
 * components themselves. The fixture builds a canvas and each test hangs its elements under it, so
 * ending the canvas also reaches them. Frames are stepped to the middle of a tween, where the ease
 * shows, and then just past its end, where the target must be met exactly.
 */
#include "platform/tween/ui_tweens.h"

#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

class UiTweensTest : public testing::RuntimeFixture {
  protected:
    UiTweensTest() {
        canvas.AddComponent<RectTransform>();
        canvas.AddComponent<Canvas>();
    }
    GameObject& Element(const char* name) { return *runtime->CreateObject(name, &canvas.transform()); }

    // Initialised after the base fixture and before the constructor body, so the runtime exists
    // here and the canvas object is ready for its components.
    GameObject& canvas = *runtime->CreateObject("canvas");
};

TEST_F(UiTweensTest, AnchoredPositionSlidesFromWhereItIs) {
    auto& rect = Element("replay").AddComponent<RectTransform>();
    rect.SetAnchoredPosition(Vec2(0, 470));
    Tween::AnchorPos(rect, Vec2(200, 470), 0.5f).SetEase(Ease::QuadOut);
    Advance(0.25);
    // QuadOut at half time is 0.75, so x is 0.75 x 200 = 150 while y has the same start and end.
    EXPECT_NEAR(rect.anchoredPosition().x, 150.0f, 0.01f);
    EXPECT_NEAR(rect.anchoredPosition().y, 470.0f, 0.01f);
    Advance(0.26);
    EXPECT_EQ(rect.anchoredPosition(), Vec2(200, 470));
}

TEST_F(UiTweensTest, FadesTouchOnlyTheAlphaAndColourTweensTheWhole) {
    Image& black = Element("black").AddComponent<Image>();
    black.color = Color{0, 0, 0, 1};
    Text& label = Element("label").AddComponent<Text>();
    label.color = Color{1, 0.5f, 0, 1};
    CanvasGroup& group = Element("coins").AddComponent<CanvasGroup>();
    group.alpha = 0;
    int faded = 0;
    Tween::Fade(black, 0, 0.5f).OnComplete([&] { ++faded; });
    Tween::Color(label, Color{0, 0.5f, 1, 0.5f}, 0.5f);
    Tween::Fade(group, 1, 0.5f);
    Advance(0.25);
    EXPECT_NEAR(black.color.a, 0.5f, 1e-4f);
    EXPECT_EQ(black.color.r, 0.0f);
    // Red falls from 1 to 0 while blue rises from 0 to 1, so both pass 0.5 at half time.
    EXPECT_NEAR(label.color.r, 0.5f, 1e-4f);
    EXPECT_NEAR(label.color.b, 0.5f, 1e-4f);
    EXPECT_NEAR(group.alpha, 0.5f, 1e-4f);
    Advance(0.26);
    EXPECT_EQ(black.color, (Color{0, 0, 0, 0}));
    EXPECT_EQ(label.color, (Color{0, 0.5f, 1, 0.5f}));
    EXPECT_EQ(group.alpha, 1.0f);
    EXPECT_EQ(faded, 1);
}

TEST_F(UiTweensTest, KillAllOfAnElementFindsItsUiTweens) {
    GameObject& pointer = Element("pointer");
    Image& image = pointer.AddComponent<Image>();
    Tween::Fade(image, 0, 0.5f);
    Tween::AnchorPos(image.rectTransform(), Vec2(100, 0), 1.5f).SetEase(Ease::SineInOut);
    // One tween belongs to the image and the other to its rect transform; a kill by the game
    // object counts both.
    EXPECT_EQ(Tween::KillAll(pointer), 2);
    runtime->Destroy(&canvas);  // and a destroyed canvas takes its elements' tweens along
    Tween::Fade(image, 0, 0.5f);
    Advance(1);
    EXPECT_EQ(runtime->Get<TweenManager>().ActiveCount(), 0);
}

}  // namespace
}  // namespace velmora
