// Canvases drawn over the world and in it: images, fills, texts, control looks.

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "platform/ui/toggle.h"

namespace velmora::desktop {
namespace {

// Sets up a tagged camera and a scaled screen canvas for each test. Tests add elements, run a
// frame so that layout and state settle, draw, and then read pixels back; a change made after Draw
// needs another Frames and Draw to show.
class UiRenderTest : public GlFixture {
  protected:
    void SetUp() override {
        GlFixture::SetUp();
        // A skip raised in the base SetUp returns from that function alone, so this one has to
        // stop itself before it builds the scene.
        if (IsSkipped())
            return;
        GameObject* cam = runtime->CreateObject("Main Camera");
        cam->SetTag(Camera::kMainCameraTag);
        // The world test depends on this distance: from z -10 its wall at z -1 is nearer than the
        // panel at z 1.
        cam->transform().SetPosition(Vec3(0, 0, -10));
        camera = &cam->AddComponent<Camera>();
        // Black gives the pixel checks a zero to start from: half-transparent white over it reads
        // 0.5, and an empty area has no bright pixels.
        camera->backgroundColor = Color{0, 0, 0, 1};
        canvas = runtime->CreateObject("Canvas");
        canvas->AddComponent<RectTransform>();
        canvas->AddComponent<Canvas>();
        // The screen is a quarter of the reference width: 4 canvas units a pixel.
        canvas->AddComponent<CanvasScaler>().referenceResolution = Vec2(4.0f * kWidth, 4.0f * kHeight);
    }

    // An element with its lower-left corner at `corner` canvas units from the
    // canvas's lower-left corner.
    template <class T>
    T& Make(GameObject* parent, Vec2 corner, Vec2 size) {
        GameObject* go = runtime->CreateObject("element", &parent->transform());
        auto& rt = go->AddComponent<RectTransform>();
        // With both anchors on one point, sizeDelta is the whole size. With the pivot there too,
        // the anchored position is the offset between the lower-left corners of parent and
        // element.
        rt.anchorMin = rt.anchorMax = rt.pivot = Vec2(0, 0);
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(corner);
        return go->AddComponent<T>();
    }

    // Pixels of the frame inside a screen rectangle that are bright.
    int Bright(float x0, float y0, float x1, float y1) const {
        // Steps one pixel at a time and leaves out the far edges, so x 10 to 110 is 100 columns.
        // Brightness is judged by the red channel: white counts, the blue and green used here (red
        // 0.1) do not.
        int n = 0;
        for (float y = y0; y < y1; y += 1)
            for (float x = x0; x < x1; x += 1)
                n += Pixel(x, y).r > 0.5f;
        return n;
    }

    // Both pointers are filled in by SetUp and stay null when the test is skipped.
    Camera* camera = nullptr;
    GameObject* canvas = nullptr;
};

TEST_F(UiRenderTest, ImagesSitWhereTheScalerPutsThemAndFillsShowTheirPart) {
    // At four units a pixel this image covers x 10 to 60 and y 10 to 40. The probes below lie two
    // pixels inside and two pixels outside those edges.
    Make<Image>(canvas, {40, 40}, {200, 120}).color = Color{0.1f, 0.2f, 0.9f, 1};
    auto& bar = Make<Image>(canvas, {40, 400}, {400, 80});
    bar.color = Color{1, 1, 1, 1};
    bar.type = Image::Type::Filled;
    bar.fillMethod = Image::FillMethod::Horizontal;
    // A quarter of 400 units is 100 units, or 25 pixels, and the height of 80 units is 20 pixels,
    // hence the exact count of 25 * 20.
    bar.SetFillAmount(0.25f);
    Frames(1);
    Draw();
    // 40 canvas units are 10 pixels.
    EXPECT_TRUE(Bluish(Pixel(12, 12)));
    EXPECT_TRUE(Bluish(Pixel(58, 38)));
    EXPECT_FALSE(Bluish(Pixel(8, 12)));
    EXPECT_FALSE(Bluish(Pixel(62, 12)));
    // The bar's first quarter: 100 px from x 10.
    EXPECT_EQ(25 * 20, Bright(10, 100, 110, 120));
    // The fill ends at x 35; counting starts one column later.
    EXPECT_EQ(0, Bright(36, 100, 110, 120));
}

TEST_F(UiRenderTest, TextsAreDrawnInTheirColourAndAlignment) {
    // The text box is 240 by 50 pixels from y 200, so x 120 splits it into equal halves, and a
    // short text aligned to one side stays out of the other.
    auto& left = Make<Text>(canvas, {0, 800}, {960, 200});
    left.text = "MMMM";
    left.fontSize = 120;
    left.alignment = TextAnchor::MiddleLeft;
    left.color = Color{1, 1, 1, 1};
    Frames(1);
    Draw();
    int leftHalf = Bright(0, 200, 120, 250), rightHalf = Bright(120, 200, 240, 250);
    // Each half has 120 * 50 = 6000 pixels. A floor of 200 asks for visible glyphs without tying
    // the test to the exact shapes of a font.
    EXPECT_GT(leftHalf, 200);
    EXPECT_EQ(0, rightHalf);

    left.alignment = TextAnchor::MiddleRight;
    left.color = Color{0.1f, 0.9f, 0.1f, 1};
    Frames(1);
    Draw();
    EXPECT_EQ(0, Bright(0, 200, 120, 250));
    // Bright reads the red channel, which is 0.1 in this colour, so the green glyphs are counted
    // with Greenish instead.
    int green = 0;
    for (float x = 120; x < 240; ++x)
        for (float y = 200; y < 250; ++y)
            green += Greenish(Pixel(x, y));
    EXPECT_GT(green, 200);
}

TEST_F(UiRenderTest, ControlsShowPressedDisabledAndValueLooks) {
    auto& normal = Make<Button>(canvas, {0, 0}, {200, 200});
    auto& disabled = Make<Button>(canvas, {400, 0}, {200, 200});
    disabled.interactable = false;
    auto& slider = Make<Slider>(canvas, {0, 600}, {800, 80});
    // The slider covers x 0 to 200 and y 150 to 170 in pixels. A value of 0.5 ends the fill at x
    // 100, between the probes at x 40 and x 180.
    slider.SetValue(0.5f);
    auto& toggle = Make<Toggle>(canvas, {0, 1000}, {200, 200});
    // The four controls get the same red image, so a pixel of another colour or strength comes
    // from the control's state and not from its picture.
    for (Selectable* s : std::initializer_list<Selectable*>{&normal, &disabled, &slider, &toggle}) {
        auto& image = s->gameObject().AddComponent<Image>();
        image.color = Color{0.9f, 0.1f, 0.1f, 1};
    }
    Frames(1);
    Draw();
    // These are the centres of the two buttons, which cover x 0 to 50 and x 100 to 150.
    Vec3 n = Pixel(25, 25), d = Pixel(125, 25);
    EXPECT_TRUE(Reddish(n));
    EXPECT_LT(d.r, n.r * 0.5f) << "a disabled button is faded over the black background";

    // The slider's fill runs to its value; the toggle shows its check while on.
    EXPECT_TRUE(Greenish(Pixel(40, 160)));
    EXPECT_TRUE(Reddish(Pixel(180, 160)));
    // The centre of the toggle shows the check although nothing has switched it on: a new toggle
    // starts on.
    EXPECT_TRUE(Greenish(Pixel(25, 275)));
    toggle.SetIsOn(false);
    Frames(1);
    Draw();
    EXPECT_TRUE(Reddish(Pixel(25, 275)));
}

TEST_F(UiRenderTest, CanvasGroupsFadeTheirSubtree) {
    GameObject* panel = runtime->CreateObject("panel", &canvas->transform());
    // The stretched panel shares the canvas's lower-left corner, so Make's offsets mean the same
    // inside it as on the canvas itself.
    panel->AddComponent<RectTransform>().StretchToParent();
    auto& group = panel->AddComponent<CanvasGroup>();
    Make<Image>(panel, {0, 0}, {400, 400}).color = Color{1, 1, 1, 1};
    group.alpha = 0.5f;
    Frames(1);
    Draw();
    // White at alpha 0.5 over black gives 0.5; the tolerance leaves room for rounding to the
    // colour depth of the frame.
    EXPECT_NEAR(0.5f, Pixel(50, 50).r, 0.02f);
    group.alpha = 0;
    Frames(1);
    Draw();
    EXPECT_EQ(0.0f, Pixel(50, 50).r);
}

TEST_F(UiRenderTest, WorldCanvasesAreSeenByTheCameraAndHiddenBehindTheWorld) {
    GameObject* panel = runtime->CreateObject("world panel");
    panel->AddComponent<RectTransform>().sizeDelta = Vec2(200, 100);
    panel->AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    panel->transform().SetPosition(Vec3(1.5f, 0, 0));
    panel->transform().SetLocalScale(Vec3(0.01f));  // 2 x 1 world units
    GameObject* face = runtime->CreateObject("face", &panel->transform());
    face->AddComponent<RectTransform>().StretchToParent();
    face->AddComponent<Image>().color = Color{0.1f, 0.9f, 0.1f, 1};
    GameObject* wall = runtime->CreateObject("wall");
    // One unit nearer the camera than z 0, the wall stands in front of the hidden panel, which
    // shares its x and lies at z 1.
    wall->transform().SetPosition(Vec3(-1.5f, 0, -1));
    wall->AddComponent<MeshRenderer>(MeshKind::Box, Color{0.9f, 0.1f, 0.1f, 1});
    // A second panel behind the wall.
    GameObject* hidden = runtime->CreateObject("hidden panel");
    // 50 units at scale 0.01 make a panel half a world unit square.
    hidden->AddComponent<RectTransform>().sizeDelta = Vec2(50, 50);
    hidden->AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    hidden->transform().SetPosition(Vec3(-1.5f, 0, 1));
    hidden->transform().SetLocalScale(Vec3(0.01f));
    hidden->AddComponent<Image>().color = Color{0.1f, 0.2f, 0.9f, 1};
    Frames(1);
    Draw();
    // Projecting the world position finds the pixel to probe, so the test needs no screen
    // coordinates worked out by hand.
    EXPECT_TRUE(Greenish(Pixel(camera->WorldToScreenPoint(Vec3(1.5f, 0, 0)))));
    // This is the hidden panel's own position. Red there means the wall won the depth comparison;
    // a canvas drawn without one would show blue.
    EXPECT_TRUE(Reddish(Pixel(camera->WorldToScreenPoint(Vec3(-1.5f, 0, 1)))));
}

}  // namespace
}  // namespace velmora::desktop
