/*
 * Pins how a screen size becomes a canvas factor, and how anchors, offsets, scale and rotation
 * become rectangles in canvas units and in pixels. The first two tests ask a bare CanvasScaler for
 * its factor; the fixture tests build real canvases and read the results through RectTransform.
 * The screen and the camera belong to the runtime, so a change to either reaches every later
 * reading in the same test. No test here runs a frame between a change and its check, so layout
 * has to be current at the moment it is read.
 */
#include <cmath>

#include "platform/render/camera.h"
#include "ui_fixture.h"

namespace velmora {
namespace {

using testing::UiFixture;

// Uses EXPECT rather than ASSERT, so one bad rectangle reports each wrong side at once. The
// tolerance absorbs float rounding from factors and rotations.
void ExpectRect(const Rect& r, float x, float y, float w, float h, float eps = 1e-3f) {
    EXPECT_NEAR(r.x, x, eps);
    EXPECT_NEAR(r.y, y, eps);
    EXPECT_NEAR(r.width, w, eps);
    EXPECT_NEAR(r.height, h, eps);
}

struct ScalerCase {
    float width, height, match, factor;
};

// With match m the factor is widthRatio^(1-m) * heightRatio^m. On 1080x2400 the ratios are 1 and
// 1.25, so m = 0.5 gives sqrt(1.25), about 1.118, where a plain average would give 1.125. On
// 2160x960 the ratios 2 and 0.5 cancel to 1.
TEST(CanvasScalerTest, FactorMatchesWidthHeightOrABlendOnALogScale) {
    const ScalerCase cases[] = {
        {1080, 1920, 0, 1},     {540, 960, 0, 0.5f},
        {540, 960, 1, 0.5f},    {1080, 2400, 0, 1},
        {1080, 2400, 1, 1.25f}, {1080, 2400, 0.5f, std::sqrt(1.25f)},
        {2160, 960, 0.5f, 1},   {720, 1280, 0.3f, 2.0f / 3.0f},
    };
    CanvasScaler scaler;
    for (const ScalerCase& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.width, c.height), c.factor, 1e-5f)
            << c.width << "x" << c.height << " match " << c.match;
    }
    // The same screen asked again after the reference or the mode changed.
    scaler.referenceResolution = Vec2(360, 640);
    // Both ratios are 2 (720/360 and 1280/640), so the match of 0.3 left over from the last case
    // has no influence.
    EXPECT_NEAR(scaler.ScaleFactorFor(720, 1280), 2, 1e-5f);
    scaler.screenMatchMode = ScreenMatchMode::Expand;
    scaler.referenceResolution = Vec2(720, 640);
    // The ratios are now 1 and 2; Expand takes the 1.
    EXPECT_NEAR(scaler.ScaleFactorFor(720, 1280), 1, 1e-5f);
    scaler.uiScaleMode = ScaleMode::ConstantPixelSize;
    scaler.scaleFactor = 3;
    // In this mode the screen size plays no part and the set factor comes back untouched, hence
    // the exact comparison.
    EXPECT_EQ(scaler.ScaleFactorFor(540, 960), 3.0f);
}

// Expand keeps the whole reference rectangle on screen: the smaller of the
// two ratios wins, whatever the match says.
TEST(CanvasScalerTest, ExpandTakesTheSmallerRatio) {
    // The match values vary to show that they are ignored: 1080x2400 with match 1 gives 1 here,
    // not 1.25. For 1920x1080 the ratios are about 1.78 and 0.5625, and the height decides.
    const ScalerCase cases[] = {
        {1080, 1920, 1, 1}, {360, 640, 0, 1.0f / 3}, {1920, 1080, 0, 0.5625f}, {3840, 2160, 0, 1.125f},
        {1080, 2400, 1, 1}, {2160, 3840, 0.5f, 2},   {640, 360, 0, 0.1875f},   {1440, 1920, 0, 1},
    };
    CanvasScaler scaler;
    scaler.screenMatchMode = ScreenMatchMode::Expand;
    for (const ScalerCase& c : cases) {
        scaler.matchWidthOrHeight = c.match;
        EXPECT_NEAR(scaler.ScaleFactorFor(c.width, c.height), c.factor, 1e-5f) << c.width << "x" << c.height;
    }
}

class LayoutTest : public UiFixture {};

TEST_F(LayoutTest, AnchoredElementsInCanvasUnitsAndPixels) {
    runtime->Get<Screen>().SetSize(540, 960);
    GameObject* canvas = MakeCanvas("Canvas");
    Canvas& c = *canvas->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(c.scaleFactor(), 0.5f);
    // The canvas's own rectangle is measured from its centre pivot and stays at reference size
    // although the screen is half as large.
    ExpectRect(c.rectTransform().rect(), -540, -960, 1080, 1920);  // the reference layout

    // A top bar hanging from the upper-right corner, 20 in and 30 down.
    GameObject* bar = MakeRect("Bar", canvas, Vec2(-20, -30), Vec2(200, 100));
    auto& rt = *bar->GetComponent<RectTransform>();
    rt.anchorMin = rt.anchorMax = rt.pivot = Vec2(1, 1);
    // The pivot lands at (1080 - 20, 1920 - 30) = (1060, 1890). Being the bar's upper-right
    // corner, it puts the lower-left corner at (860, 1790), measured from the canvas's lower-left
    // corner. The factor 0.5 then halves every number for the screen.
    ExpectRect(rt.CanvasRect(), 860, 1790, 200, 100);
    ExpectRect(rt.ScreenRect(), 430, 895, 100, 50);

    // A child in the bar's lower-left corner, through the chain.
    GameObject* icon = MakeRect("Icon", bar, Vec2(10, 10), Vec2(40, 40));
    auto& irt = *icon->GetComponent<RectTransform>();
    irt.anchorMin = irt.anchorMax = irt.pivot = Vec2(0, 0);
    ExpectRect(irt.CanvasRect(), 870, 1800, 40, 40);
    ExpectRect(irt.ScreenRect(), 435, 900, 20, 20);
    // The lower-left corner itself counts as inside, while x = 435 + 20 = 455 does not, so two
    // elements sharing an edge cannot both claim a point on it.
    EXPECT_TRUE(irt.ContainsScreenPoint(Vec2(435, 900)));
    EXPECT_FALSE(irt.ContainsScreenPoint(Vec2(455, 910)));  // the right edge belongs to the neighbour
}

TEST_F(LayoutTest, StretchedElementsFollowOffsetsAndTheScreen) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* panel = MakeRect("Panel", canvas, Vec2(0), Vec2(0));
    auto& rt = *panel->GetComponent<RectTransform>();
    rt.StretchToParent();
    rt.SetOffsetMin(Vec2(10, 20));
    rt.SetOffsetMax(Vec2(-30, -100));
    // The width is 1080 - 10 - 30 and the height 1920 - 20 - 100: offsetMin pushes the lower-left
    // corner inwards, and a negative offsetMax pulls the upper-right one in.
    ExpectRect(rt.ScreenRect(), 10, 20, 1040, 1800);
    // Moving the top offset alone keeps the rest.
    rt.SetOffsetMax(Vec2(rt.offsetMax().x, -40));
    ExpectRect(rt.ScreenRect(), 10, 20, 1040, 1860);

    // A taller screen at match-width keeps the factor and grows the canvas.
    runtime->Get<Screen>().SetSize(1080, 2400);
    ExpectRect(rt.ScreenRect(), 10, 20, 1040, 2340);
    canvas->GetComponent<CanvasScaler>()->matchWidthOrHeight = 1;  // 1.25
    // The offsets are in canvas units and so scale too: 10 and 20 become 12.5 and 25, the side
    // margins add up to 40 * 1.25 = 50 and the vertical ones to 60 * 1.25 = 75.
    ExpectRect(rt.ScreenRect(), 12.5f, 25, 1080 - 50, 2400 - 75);
}

TEST_F(LayoutTest, TransformMovesAndScalesAreHonoured) {
    GameObject* canvas = MakeCanvas("Canvas");
    GameObject* button = MakeRect("Button", canvas, Vec2(100, 0), Vec2(200, 100));
    auto& rt = *button->GetComponent<RectTransform>();
    // An effect moves the element in local space.
    button->transform().SetLocalPosition(Vec3(0, -170, 0));
    // Local position and anchored position are two views of one value here, because the button is
    // anchored at its parent's centre. Writing either must show in the other.
    EXPECT_EQ(rt.anchoredPosition(), Vec2(0, -170));
    ExpectRect(rt.ScreenRect(), 440, 740, 200, 100);
    rt.SetAnchoredPosition(Vec2(200, 470));
    EXPECT_EQ(button->transform().localPosition(), Vec3(200, 470, 0));

    // A pulse scales the rectangle about its pivot; at zero it catches nothing.
    button->transform().SetLocalScale(Vec3(1.2f));
    // The pivot sits at (540 + 200, 960 + 470) = (740, 1430), and 240x120 is laid out evenly
    // around it.
    ExpectRect(rt.ScreenRect(), 620, 1370, 240, 120);
    button->transform().SetLocalScale(Vec3(0));
    // The tested point is the pivot itself, the one place a rectangle shrunk to nothing might
    // still seem to cover.
    EXPECT_FALSE(rt.ContainsScreenPoint(Vec2(740, 1430)));
    // Turned a quarter about z, the rectangle stands upright.
    button->transform().SetLocalScale(Vec3(1));
    button->transform().SetLocalEulerAngles(Vec3(0, 0, 90));
    ExpectRect(rt.ScreenRect(), 690, 1330, 100, 200);
    // This point is 90 above the centre: inside the upright rectangle, which reaches 100, but
    // outside the unrotated one, which reaches only 50.
    EXPECT_TRUE(rt.ContainsScreenPoint(Vec2(740, 1520)));
}

TEST_F(LayoutTest, WorldSpaceCanvasIsPlacedByItsTransformAndSeenThroughTheCamera) {
    GameObject* cam = runtime->CreateObject("Camera");
    cam->SetTag(Camera::kMainCameraTag);
    cam->transform().SetPosition(Vec3(0, 0, -10));
    cam->AddComponent<Camera>();

    GameObject* panel = runtime->CreateObject("WinPanel");
    auto& rt = panel->AddComponent<RectTransform>();
    panel->AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    rt.sizeDelta = Vec2(400, 200);
    panel->transform().SetPosition(Vec3(1, 2, 0));
    // At 0.01 world units per canvas unit, 400x200 becomes 4x2 around (1, 2). Corner 0, the lower
    // left, is then (-1, 1), and corner 2, the upper right, is (3, 3).
    panel->transform().SetLocalScale(Vec3(0.01f));
    auto corners = rt.GetWorldCorners();
    EXPECT_NEAR(corners[0].x, -1, 1e-5f);
    EXPECT_NEAR(corners[0].y, 1, 1e-5f);
    EXPECT_NEAR(corners[2].x, 3, 1e-5f);
    EXPECT_NEAR(corners[2].y, 3, 1e-5f);
    EXPECT_EQ(panel->GetComponent<Canvas>()->scaleFactor(), 1.0f);

    Camera& camera = *Camera::main();
    Vec3 centre = camera.WorldToScreenPoint(Vec3(1, 2, 0));
    Rect screen = rt.ScreenRect();
    // The panel faces the camera squarely, so perspective does not shift its middle and the
    // projected rectangle's centre must agree with the projected world centre.
    EXPECT_NEAR(screen.center().x, centre.x, 1e-2f);
    EXPECT_NEAR(screen.center().y, centre.y, 1e-2f);
    EXPECT_TRUE(rt.ContainsScreenPoint(Vec2(centre)));
    Vec2 local;
    // An ASSERT, because the values in local mean nothing if the conversion fails. The local
    // origin is the pivot, so the panel's centre maps back to zero.
    ASSERT_TRUE(rt.ScreenPointToLocalPoint(Vec2(centre), local));
    EXPECT_NEAR(local.x, 0, 1e-2f);
    EXPECT_NEAR(local.y, 0, 1e-2f);
}

}  // namespace
}  // namespace velmora
