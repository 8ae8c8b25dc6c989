// The renderer draws what the runtime holds, where the camera maths says it is.

#include <gtest/gtest.h>

#include "gl_fixture.h"
#include "platform/desktop/scene_pick.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/particle_system.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace velmora::desktop {
namespace {

// Builds small scenes in the runtime, draws them into the hidden window and checks the colours
// read back at points the camera projects. A test adds objects, steps the runtime with Frames,
// calls Draw and then asks Pixel about a screen point, so Pixel shows the last Draw and not later
// changes. The later tests also read the renderer's counters, to prove that kept shadows and a
// kept world are reused when nothing changed and redrawn when something did. They share one
// camera, which looks down at the origin.
class RenderTest : public GlFixture {
  protected:
    void SetUp() override {
        GlFixture::SetUp();
        // GTEST_SKIP returns only from the function that holds it, so without this check the
        // set-up would carry on after the base class had skipped the test.
        if (IsSkipped())
            return;
        GameObject* cam = runtime->CreateObject("Main Camera");
        cam->SetTag(Camera::kMainCameraTag);
        // Eight up and eight back with a pitch of 45 degrees puts the origin in the middle of the
        // view.
        cam->transform().SetPosition(Vec3(0, 8, -8));
        cam->transform().SetEulerAngles(Vec3(45, 0, 0));
        camera = &cam->AddComponent<Camera>();
        // This dark grey is what the tests take as a sign that nothing was drawn at a pixel.
        camera->backgroundColor = Color{0.1f, 0.1f, 0.1f, 1};
    }

    // The object has no parent, so its local scale is also its size in the world. The new shape
    // shows up in the pixels only after the next Draw.
    MeshRenderer& Add(const char* name, MeshKind kind, Vec3 position, Vec3 scale, Color color) {
        GameObject* go = runtime->CreateObject(name);
        go->transform().SetPosition(position);
        go->transform().SetLocalScale(scale);
        return go->AddComponent<MeshRenderer>(kind, color);
    }

    // Where the middle of a box's top face lands on the screen.
    Vec3 TopOf(const MeshRenderer& r) const {
        // Bounds are asked for on each call, so after a move the result is the new place.
        Bounds b = r.bounds();
        return camera->WorldToScreenPoint(Vec3(b.center.x, b.max().y, b.center.z));
    }

    Camera* camera = nullptr;
};

// One channel leads the others by far, so the hue can still be told after lighting has changed the
// brightness.
const Color kRed{0.85f, 0.12f, 0.1f, 1}, kGreen{0.1f, 0.75f, 0.2f, 1}, kBlue{0.1f, 0.2f, 0.9f, 1};

TEST_F(RenderTest, ShapesLandWhereTheCameraProjectsThemAndNothingIsMirrored) {
    MeshRenderer& centre = Add("centre", MeshKind::Box, {0, 0, 0}, {1.5f, 1, 1.5f}, kRed);
    MeshRenderer& right = Add("right", MeshKind::Cylinder, {3, 0, 0}, {1.5f, 1, 1.5f}, kGreen);
    MeshRenderer& top = Add("top", MeshKind::Sphere, {0, 0, 3}, {1.5f, 1.5f, 1.5f}, kBlue);
    Frames(1);
    Draw();
    EXPECT_TRUE(Reddish(Pixel(TopOf(centre)))) << Describe(Pixel(TopOf(centre)));
    EXPECT_TRUE(Greenish(Pixel(TopOf(right))));
    // A line of sight to a sphere's centre meets its surface first, so the centre will do as the
    // point to test.
    EXPECT_TRUE(Bluish(Pixel(camera->WorldToScreenPoint(top.bounds().center))));
    // The board's right is the screen's right; its top is up the screen.
    EXPECT_GT(TopOf(right).x, TopOf(centre).x + 20);
    EXPECT_GT(TopOf(top).y, TopOf(centre).y + 20);
    EXPECT_NEAR(0.1f, Pixel(2, 2).r, 0.01f);  // the camera's background
}

TEST_F(RenderTest, AShapeFillsItsRenderersBoundsAndPicksFindTheNearest) {
    // Sized by its bounds, not its scale: a 2 x 1 x 1 box standing right of its object.
    MeshRenderer& sized = Add("sized", MeshKind::Box, {0, 0, 0}, {1, 1, 1}, kRed);
    // The second vector holds half sizes: x runs from 2 - 1 = 1 to 2 + 1 = 3.
    sized.localBounds = Bounds{{2, 0, 0}, {1, 0.5f, 0.5f}};
    MeshRenderer& front = Add("front", MeshKind::Box, {-2, 0, -1}, {1, 1, 1}, kGreen);
    Add("behind", MeshKind::Box, {-2, 0, 0}, {1, 3, 1}, kBlue);
    Frames(1);
    Draw();
    // x = 2.8 lies within 1..3 but far outside the -0.5..0.5 that the scale alone would give. The
    // check at x = 0 below covers the other side: nothing may be drawn around the object's own
    // position.
    Vec3 onSized = camera->WorldToScreenPoint(Vec3(2.8f, 0.5f, 0));
    EXPECT_TRUE(Reddish(Pixel(onSized)));
    EXPECT_NEAR(0.1f, Pixel(camera->WorldToScreenPoint(Vec3(0, 0.5f, 0))).r, 0.01f);
    std::optional<PickHit> hit = PickMesh(*camera, Vec2(onSized));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&sized, hit->renderer);
    // This line of sight passes through both boxes. It drops 7.5 for each 7 forward, so from the
    // top of the front box it reaches z = -0.5 at about y = -0.04, inside the taller box. The pick
    // must return the nearer one.
    hit = PickMesh(*camera, Vec2(camera->WorldToScreenPoint(Vec3(-2, 0.5f, -1))));
    ASSERT_TRUE(hit);
    EXPECT_EQ(&front, hit->renderer);
    EXPECT_FALSE(PickMesh(*camera, Vec2(2, 2)));
}

TEST_F(RenderTest, EveryShapeKindDraws) {
    const MeshKind kinds[] = {MeshKind::Box,   MeshKind::Cylinder, MeshKind::Capsule, MeshKind::Sphere,
                              MeshKind::Plane, MeshKind::Cone,     MeshKind::Wedge};
    for (MeshKind kind : kinds) {
        SCOPED_TRACE(MeshKindName(kind));
        MeshRenderer& r = Add("shape", kind, {0, 0, 0}, {2, 2, 2}, kGreen);
        Frames(1);
        Draw();
        // The aim is slightly below the centre. For the plane, the line of sight crosses y = 0 at
        // about z = -0.29, still well within the sheet, which reaches from -1 to 1.
        EXPECT_TRUE(Greenish(Pixel(camera->WorldToScreenPoint(Vec3(0, -0.3f, 0)))));
        // Removed at once, or the next kind would be drawn together with this one in the same
        // place.
        runtime->DestroyImmediate(&r.gameObject());
    }
    // A quad faces -z, towards a camera behind the board: seen from the front.
    Add("quad", MeshKind::Quad, {0, 1, 0}, {3, 3, 1}, kBlue);
    Frames(1);
    Draw();
    EXPECT_TRUE(Bluish(Pixel(camera->WorldToScreenPoint(Vec3(0, 1, 0)))));
}

TEST_F(RenderTest, InactiveHiddenAndCulledRenderersAreNotDrawn) {
    MeshRenderer& off = Add("inactive", MeshKind::Box, {-3, 0, 0}, {1, 1, 1}, kRed);
    MeshRenderer& disabled = Add("disabled", MeshKind::Box, {0, 0, 0}, {1, 1, 1}, kRed);
    MeshRenderer& culled = Add("culled", MeshKind::Box, {3, 0, 0}, {1, 1, 1}, kRed);
    MeshRenderer& flat = Add("scaled to nothing", MeshKind::Box, {0, 0, 3}, {0, 0, 0}, kRed);
    // Taken while the shapes are still switched on, so each spot is where a shape would show if it
    // were drawn by mistake.
    Vec3 spots[] = {TopOf(off), TopOf(disabled), TopOf(culled), camera->WorldToScreenPoint(Vec3(0, 0, 3))};
    off.gameObject().SetActive(false);
    disabled.SetEnabled(false);
    culled.gameObject().SetLayer(5);
    // The mask has one bit per layer; clearing bit 5 hides layer 5 and leaves the others visible.
    camera->cullingMask = ~(1u << 5);
    (void)flat;
    Frames(1);
    Draw();
    for (const Vec3& s : spots)
        EXPECT_NEAR(0.1f, Pixel(s).r, 0.01f) << s.x << "," << s.y;
    // The box scaled to nothing would leave no pixels even if it were submitted, so only the count
    // shows that it was skipped.
    EXPECT_EQ(0, renderer->meshesDrawn());
}

TEST_F(RenderTest, MaterialOverridesShineAndGreyOut) {
    MeshRenderer& plain = Add("plain", MeshKind::Box, {-3, 0, 0}, {1.5f, 1, 1.5f}, kRed);
    MeshRenderer& shiny = Add("shiny", MeshKind::Box, {0, 0, 0}, {1.5f, 1, 1.5f}, kRed);
    MeshRenderer& grey = Add("grey", MeshKind::Box, {3, 0, 0}, {1.5f, 1, 1.5f}, kRed);
    MaterialPropertyBlock block;
    block.SetColor("_Albedo", Color{0.4f, 0.4f, 0.4f, 0.4f});
    shiny.SetPropertyBlock(block);
    // Drops the albedo override, so the grey box gets the greyscale setting alone. The shiny box
    // has to keep its own override while the block is reused.
    block.Clear();
    block.SetFloat("_GrayscaleIntensity", 1.0f);
    grey.SetPropertyBlock(block);
    Frames(1);
    Draw();
    Vec3 p = Pixel(TopOf(plain)), s = Pixel(TopOf(shiny)), g = Pixel(TopOf(grey));
    EXPECT_TRUE(Reddish(p));
    // Red is near full already; the shine shows in the other two.
    EXPECT_GT(s.g, p.g + 0.2f);
    EXPECT_GT(s.b, p.b + 0.2f);
    EXPECT_TRUE(Grey(g)) << Describe(g);
    // The box must turn grey, not black, which would also pass as having no hue.
    EXPECT_GT(g.r, 0.1f);
}

TEST_F(RenderTest, TheParkingPatternBlendsItsStartAndPlayLooks) {
    auto pattern = std::make_shared<Material>("ParkingPattern");
    pattern->SetVector("_Tiling", Vec4(3, 1, 0, 0));
    MeshRenderer& strip = Add("strip", MeshKind::Plane, {0, 0, 0}, {6, 1, 3}, Color{0.3f, 0.3f, 0.32f, 1});
    // The strip uses the material itself, so values set on the pattern later reach the strip
    // without another call.
    strip.SetSharedMaterial(pattern);
    // Shares of the strip's pixels that are yellow, and that are the plain
    // asphalt (grey, not the white of the markings).
    auto shares = [&] {
        // Steps and draws on each call, so the blend value set just before the call is in the
        // pixels that are counted.
        Frames(1);
        Draw();
        int yellow = 0, asphalt = 0, total = 0;
        // The strip is 6 x 3, so the samples stop 0.2 short of each edge and do not pick up the
        // background.
        for (float x = -2.8f; x <= 2.8f; x += 0.1f)
            for (float z = -1.3f; z <= 1.3f; z += 0.1f, ++total) {
                Vec3 c = Pixel(camera->WorldToScreenPoint(Vec3(x, 0, z)));
                // A comparison adds 1 when true and 0 when false. White markings land in neither
                // count: they have too much blue for yellow and are too bright for asphalt.
                yellow += c.r > 0.6f && c.g > 0.45f && c.b < 0.3f;
                asphalt += Grey(c) && c.r < 0.5f;
            }
        return std::make_pair(static_cast<float>(yellow) / static_cast<float>(total),
                              static_cast<float>(asphalt) / static_cast<float>(total));
    };
    // A blend of 1 shows the yellow start look, and 0 shows the play look, from which the yellow
    // must be gone completely.
    pattern->SetFloat("_BlendCoef", 1.0f);
    EXPECT_GT(shares().first, 0.3f);
    pattern->SetFloat("_BlendCoef", 0.0f);
    auto [yellow, asphalt] = shares();
    EXPECT_EQ(0.0f, yellow);
    EXPECT_GT(asphalt, 0.7f) << "the play look is mostly plain asphalt with thin markings";
}

TEST_F(RenderTest, SeeThroughShapesShowWhatLiesBehind) {
    Add("floor", MeshKind::Plane, {0, 0, 0}, {6, 1, 6}, kRed);
    Add("glass", MeshKind::Box, {0, 0.6f, 0}, {2, 1, 2}, Color{0.1f, 0.2f, 0.9f, 0.5f});
    Frames(1);
    Draw();
    // The top of the glass is at 0.6 + 0.5 = 1.1. The glass has little red of its own, so the red
    // found here has to come from the floor behind it.
    Vec3 c = Pixel(camera->WorldToScreenPoint(Vec3(0, 1.1f, 0)));
    EXPECT_GT(c.r, 0.2f);
    EXPECT_GT(c.b, 0.3f);
}

TEST_F(RenderTest, ParticlesAreDrawnAsPuffs) {
    GameObject* go = runtime->CreateObject("smoke");
    auto& ps = go->AddComponent<ParticleSystem>();
    // One burst and no steady rate: the puffs are there from the start, and a lifetime of two
    // seconds keeps them alive through the five frames.
    ps.emission.burstCount = 30;
    ps.emission.rateOverTime = 0;
    ps.emission.startSize = 1.0f;
    ps.emission.startLifetime = 2.0f;
    ps.startColor = Color{1, 1, 1, 1};
    ps.Play();
    Frames(5);
    Draw();
    Vec3 c = Pixel(camera->WorldToScreenPoint(Vec3(0, 0.3f, 0)));
    EXPECT_GT(c.r, 0.3f) << "a white puff over the dark background";
    // The stop has to remove the living puffs as well. If it only ended the emission, they would
    // still be seen in the next frame.
    ps.Stop(true, true);
    Frames(1);
    Draw();
    EXPECT_NEAR(0.1f, Pixel(camera->WorldToScreenPoint(Vec3(0, 0.3f, 0))).r, 0.01f);
}

TEST_F(RenderTest, AShakeShiftsTheView) {
    MeshRenderer& box = Add("box", MeshKind::Box, {0, 0, 0}, {0.5f, 0.5f, 0.5f}, kRed);
    Frames(1);
    Draw(Vec2(0.5f, 0));  // a quarter of the screen to the right
    // The camera's projection knows nothing of the shake, so this is where the box would be
    // without it.
    Vec3 at = TopOf(box);
    EXPECT_FALSE(Reddish(Pixel(at)));
    // The shift is in clip units, where the screen is 2 wide: 0.5 / 2 = 0.25 of the width, or 60
    // pixels at a width of 240.
    EXPECT_TRUE(Reddish(Pixel(at.x + static_cast<float>(width) * 0.25f, at.y)));
}

TEST_F(RenderTest, AStillPiecesShadowIsKeptAndFollowsItWhenItMoves) {
    MeshRenderer& ground =
        Add("ground", MeshKind::Box, {0, -0.1f, 2}, {16, 0.2f, 16}, Color{0.7f, 0.7f, 0.7f, 1});
    // With the ground casting nothing, a dark patch on it has to come from the plate or the mover.
    ground.castShadows = false;
    // A plate held up high throws its shadow well clear of itself, towards +x and +z.
    MeshRenderer& plate = Add("plate", MeshKind::Box, {-1, 4, 0}, {1.2f, 0.1f, 1.2f}, kRed);
    // Marks the plate for the kept shadow layer. The mover is left unmarked, so its moves must not
    // cause that layer to be drawn again.
    plate.isStatic = true;
    MeshRenderer& mover = Add("mover", MeshKind::Box, {-4, 0.5f, -2}, {0.5f, 0.5f, 0.5f}, kBlue);
    auto shadowAt = [&](const MeshRenderer& caster) {
        const Vec3 toLight = SceneRenderer::LightDirection();
        const Vec3 c = caster.bounds().center;
        // Slides the caster's centre along the light until y is 0, which is the top of the ground
        // (-0.1 + 0.1). The height cancels out: c.y - toLight.y * (c.y / toLight.y) = 0. The light
        // must not be level, or this would divide by zero.
        return camera->WorldToScreenPoint(c - toLight * (c.y / toLight.y));
    };
    auto luminance = [](const Vec3& c) { return c.r * 0.3f + c.g * 0.6f + c.b * 0.1f; };
    // A spot of lit ground as the reference, so shadows are judged against it and not by a fixed
    // brightness.
    const Vec3 open = camera->WorldToScreenPoint(Vec3(-3, 0, 4));
    Frames(1);
    Draw();
    const Vec3 first = shadowAt(plate);
    EXPECT_LT(luminance(Pixel(first)), 0.7f * luminance(Pixel(open)));
    EXPECT_EQ(1, renderer->scene().stillShadowDraws());

    // What moves is drawn every frame; the still layer is kept.
    for (int i = 0; i < 3; ++i) {
        mover.transform().SetPosition(Vec3(-4 + 0.3f * static_cast<float>(i), 0.5f, -2));
        Draw();
    }
    EXPECT_EQ(1, renderer->scene().stillShadowDraws());
    EXPECT_LT(luminance(Pixel(first)), 0.7f * luminance(Pixel(open)));

    // The plate is 1.2 wide and moves by 2.5, so the old and new shadows do not overlap and the
    // first spot must be lit again.
    plate.transform().SetPosition(Vec3(1.5f, 4, 0));
    Draw();
    // Exactly one more draw of the still layer: it is renewed for the move, and only once.
    EXPECT_EQ(2, renderer->scene().stillShadowDraws());
    EXPECT_NEAR(luminance(Pixel(open)), luminance(Pixel(first)), 0.05f);
    EXPECT_LT(luminance(Pixel(shadowAt(plate))), 0.7f * luminance(Pixel(open)));
}

// Pixels that differ between two read-backs of the same size.
int Differing(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Compares red, green and blue and leaves alpha out. A difference in length is added as whole
    // pixels, so buffers of 8 and 16 bytes count 8 / 4 = 2 more and cannot pass as equal.
    int n = 0;
    for (size_t i = 0; i + 3 < std::min(a.size(), b.size()); i += 4)
        n += a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2];
    return n + static_cast<int>(std::max(a.size(), b.size()) - std::min(a.size(), b.size())) / 4;
}

int LargestChannelGap(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Buffers of different size start at 255, the largest possible gap, so they fail whatever
    // limit below that is used. Alpha is compared here too.
    int gap = a.size() == b.size() ? 0 : 255;
    for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        gap = std::max(gap, std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i])));
    return gap;
}

TEST_F(RenderTest, AKeptWorldRedrawnWhereItChangedIsTheWholeRedrawPixelForPixel) {
    if (!renderer->keepsWorld())
        GTEST_SKIP() << "a multisampled window draws the world whole every frame";
    MeshRenderer& ground =
        Add("ground", MeshKind::Box, {0, -0.1f, 3}, {16, 0.2f, 16}, Color{0.55f, 0.56f, 0.6f, 1});
    ground.castShadows = false;
    ground.isStatic = true;
    Add("building", MeshKind::Box, {-3.5f, 1.5f, 5}, {1.5f, 3, 1.5f}, Color{0.8f, 0.7f, 0.5f, 1}).isStatic =
        true;
    MeshRenderer& car = Add("car", MeshKind::Box, {-2, 0.3f, -1}, {0.8f, 0.6f, 1.6f}, kRed);
    MeshRenderer& other = Add("other car", MeshKind::Box, {2, 0.3f, 2}, {1.6f, 0.6f, 0.8f}, kBlue);
    MeshRenderer& walker = Add("walker", MeshKind::Capsule, {0, 0.5f, 4}, {0.3f, 1, 0.3f}, kGreen);
    MeshRenderer& glass =
        Add("glass", MeshKind::Sphere, {1, 0.8f, 0}, {0.8f, 0.8f, 0.8f}, Color{0.9f, 0.9f, 1, 0.5f});
    MeshRenderer& late = Add("late", MeshKind::Cone, {-1, 0.5f, 2}, {0.8f, 1, 0.8f}, kGreen);
    // Starts out inactive and joins in frame 4, so the kept picture has to take in a shape it has
    // not seen.
    late.gameObject().SetActive(false);
    GameObject* smoke = runtime->CreateObject("smoke");
    smoke->transform().SetPosition(Vec3(2.5f, 0.2f, -1));
    auto& puffs = smoke->AddComponent<ParticleSystem>();
    puffs.loop = true;
    puffs.emission.rateOverTime = 20;
    puffs.emission.startSize = 0.6f;
    puffs.startColor = Color{0.9f, 0.9f, 0.9f, 1};
    puffs.Play();
    // A panel in the world, with a plate and a word on it.
    GameObject* panel = runtime->CreateObject("panel");
    panel->AddComponent<RectTransform>().sizeDelta = Vec2(200, 100);
    panel->AddComponent<Canvas>().renderMode = RenderMode::WorldSpace;
    panel->transform().SetPosition(Vec3(-1.5f, 2, 1));
    // 200 x 100 canvas units at 0.01 make a panel of 2 x 1 in the world.
    panel->transform().SetLocalScale(Vec3(0.01f));
    panel->transform().SetEulerAngles(Vec3(45, 0, 0));
    GameObject* plate = runtime->CreateObject("plate", &panel->transform());
    plate->AddComponent<RectTransform>().StretchToParent();
    Image& plateImage = plate->AddComponent<Image>();
    plateImage.color = Color{0.2f, 0.4f, 0.9f, 1};
    GameObject* word = runtime->CreateObject("word", &panel->transform());
    word->AddComponent<RectTransform>().StretchToParent();
    word->AddComponent<Text>().text = "GO";

    Frames(1);
    // Gives the renderer a first picture to keep; the frames below are drawn on top of it.
    Draw();
    int partial = 0;
    for (int i = 1; i <= 12; ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        const float t = static_cast<float>(i);
        car.transform().SetPosition(Vec3(-2, 0.3f, -1 + 0.35f * t));
        other.transform().SetPosition(Vec3(2 - 0.3f * t, 0.3f, 2));
        walker.transform().SetEulerAngles(Vec3(0, 20 * t, 0));
        // A change of colour alone, with no movement, must also count as a change. The plate's
        // fading alpha below tests the same inside a canvas.
        glass.color.a = 0.5f + 0.02f * t;
        panel->transform().SetPosition(Vec3(-1.5f + 0.1f * t, 2, 1));
        plateImage.color.a = 1.0f - 0.05f * t;
        // When something disappears, its area has to be filled again with what lies behind it. The
        // panel, the other car and the smoke each do this in a different frame.
        if (i == 9)
            panel->SetActive(false);
        if (i == 4)
            late.gameObject().SetActive(true);
        if (i == 8)
            other.gameObject().SetActive(false);
        if (i == 10)
            puffs.Stop(true, true);
        Frames(1);
        Draw();
        partial += renderer->redrawnShare() < 0.5f;
        // A copy, because the next Draw overwrites pixels.
        const std::vector<uint8_t> kept = pixels;
        // Forces the next Draw to paint the whole world. The runtime is not stepped in between, so
        // both pictures show the same state and may not differ in a single pixel.
        renderer->RedrawWorld();
        Draw();
        EXPECT_EQ(1.0f, renderer->redrawnShare());
        EXPECT_EQ(0, Differing(kept, pixels));
    }
    EXPECT_GE(partial, 10) << "most frames drew only what changed";

    // Nothing changed: nothing drawn, the picture as it was.
    const std::vector<uint8_t> before = pixels;
    // No Frames call comes before this Draw: a step would move the panel of time on and could
    // change the scene.
    Draw();
    EXPECT_EQ(0.0f, renderer->redrawnShare());
    EXPECT_EQ(0, renderer->meshesDrawn());
    EXPECT_EQ(0, Differing(before, pixels));

    // The kept world is the straight one, but for rounding: the window's
    // pixel format is not the kept picture's.
    renderer->SetKeepWorld(false);
    Draw();
    // A gap of 1 out of 255 allows for the rounding and nothing more.
    EXPECT_LE(LargestChannelGap(before, pixels), 1);
}

TEST_F(RenderTest, AntiAliasingIsAskedForAndASoftwareRendererGoesWithout) {
    const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString may return null; the empty name then leads to the skip below.
    const std::string gl = name ? name : "";
    if (gl.find("llvmpipe") == std::string::npos)
        GTEST_SKIP() << "not a software renderer: " << gl;
    EXPECT_LE(window->samples(), 1);
    // The renderer goes before the window, as in TearDown, because its GL objects live in the
    // window's context.
    renderer.reset();
    window.reset();
    WindowOptions options;
    options.width = kWidth;
    options.height = kHeight;
    options.hidden = true;
    // The same machine must now give a multisampled window, which shows that the single sample
    // above was a choice and not a limit of the driver.
    options.multisampleInSoftware = true;
    std::string error;
    window = DesktopWindow::Open(options, &error);
    ASSERT_TRUE(window) << error;
    EXPECT_GE(window->samples(), 2);
}

class EsRenderTest : public GlFixture {
  protected:
    // Replaces the fixture's set-up, so only the shader dialect differs from the other tests.
    void SetUp() override { Open(GlslDialect::Es300); }
};

TEST_F(EsRenderTest, TheSameShadersBuildAndDrawOnOpenGlEs3) {
    GameObject* cam = runtime->CreateObject("Main Camera");
    cam->SetTag(Camera::kMainCameraTag);
    // With no rotation the camera looks along +z, so the box at the origin covers the middle of
    // the screen.
    cam->transform().SetPosition(Vec3(0, 0, -5));
    cam->AddComponent<Camera>();
    GameObject* box = runtime->CreateObject("box");
    box->AddComponent<MeshRenderer>(MeshKind::Box, kGreen);
    Frames(1);
    Draw();
    Vec3 c = Pixel(static_cast<float>(width) / 2, static_cast<float>(height) / 2);
    EXPECT_TRUE(Greenish(c)) << Describe(c);
}

}  // namespace
}  // namespace velmora::desktop
