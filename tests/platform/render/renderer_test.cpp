/*
 * Checks what a renderer reports about itself: its world bounds, whether a camera sees it, which
 * material values it resolves to and whether it is on the draw list. The fixture supplies one
 * camera tagged as the main one, and each test adds boxes to the same runtime. Visibility joins
 * three sources, the box's transform and local bounds, the camera's view, and the enabled, active
 * and layer settings; the tests change one at a time and ask again. Material values are looked up
 * in the renderer's own block first, then in its material.
 */
#include <functional>

#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

class RendererTest : public RuntimeFixture {
  protected:
    // The camera keeps its default position, rotation and view, which the coordinates in the tests
    // rely on. The pointer does not own it; the object belongs to the runtime.
    RendererTest() {
        GameObject* go = runtime->CreateObject("Camera");
        go->SetTag(Camera::kMainCameraTag);
        camera = &go->AddComponent<Camera>();
    }
    MeshRenderer& MakeBox(const Vec3& position, const Vec3& scale = Vec3(1)) {
        GameObject* go = runtime->CreateObject("Box");
        go->transform().SetPosition(position);
        go->transform().SetLocalScale(scale);
        return go->AddComponent<MeshRenderer>(MeshKind::Box);
    }
    Camera* camera = nullptr;
};

TEST_F(RendererTest, WorldBoundsFollowTheTransform) {
    MeshRenderer& r = MakeBox(Vec3(2, 0, 5), Vec3(2, 1, 4));
    r.transform().SetEulerAngles(Vec3(0, 90, 0));
    Bounds b = r.bounds();
    EXPECT_NEAR(b.center.x, 2, 1e-5);
    // Scale (2, 1, 4) gives half sizes (1, 0.5, 2), and a quarter turn about y swaps x and z. The
    // tolerance allows for rounding in the rotation.
    EXPECT_NEAR(b.extents.x, 2, 1e-5);  // the long side now lies along x
    EXPECT_NEAR(b.extents.z, 1, 1e-5);
    EXPECT_EQ(MeshKindBounds(MeshKind::Plane).extents, Vec3(0.5f, 0, 0.5f));
}

TEST_F(RendererTest, VisibleOnlyInsideTheViewOfAnActiveCamera) {
    // The camera at the origin looks along +z with a 60 degree vertical view.
    struct Case {
        const char* what;
        Vec3 position;
        bool visible;
    };
    // At z = 10 the view reaches 10 * tan(30°) = 5.77 up and 3.25 sideways. A unit box at x = 3.3
    // spans 2.8 to 3.8 and so crosses the edge, one at y = 8 starts at 7.5 and is out, and one at
    // z = 1001 starts at 1000.5, past the far plane at 1000.
    const Case cases[] = {
        {"ahead", {0, 0, 10}, true},
        {"behind", {0, 0, -10}, false},
        {"far to the right", {30, 0, 10}, false},
        {"straddling the right edge", {3.3f, 0, 10}, true},  // edge at x = 3.25
        {"above the view", {0, 8, 10}, false},
        {"beyond the far plane", {0, 0, 1001}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        MeshRenderer& r = MakeBox(c.position);
        EXPECT_EQ(r.isVisible(), c.visible);
        // Each box goes before the next case, and r must not be used after this.
        runtime->DestroyImmediate(&r.gameObject());
    }
}

// The world box and the camera's view volume are kept between asks: every
// change they are made from must show in the next answer.
TEST_F(RendererTest, TheKeptBoxAndViewFollowEveryChangeTheyAreMadeFrom) {
    GameObject* parent = runtime->CreateObject("Parent");
    MeshRenderer& r = MakeBox(Vec3(0, 0, 10));
    r.transform().SetParent(&parent->transform());
    ASSERT_TRUE(r.isVisible());
    struct Case {
        const char* what;
        std::function<void()> change;
        bool visible;
    };
    // The order matters, as each change builds on the state the earlier ones left. The box moves
    // to x = 30, so a parent at -30 brings it to 0 and one at -27 to 3, where it spans 2.5 to 3.5
    // across the edge at 3.25. A 10 degree view then reaches just 0.49 sideways at z = 10, and an
    // aspect of 8 widens that to 7.
    const Case cases[] = {
        {"the box moves out", [&] { r.transform().SetPosition(Vec3(30, 0, 10)); }, false},
        {"its box grows", [&] { r.localBounds.extents = Vec3(30, 0.5f, 0.5f); }, true},
        {"its box shrinks", [&] { r.localBounds.extents = Vec3(0.5f); }, false},
        {"the parent brings it back", [&] { parent->transform().SetPosition(Vec3(-30, 0, 0)); }, true},
        {"the camera turns away", [&] { camera->transform().SetEulerAngles(Vec3(0, 180, 0)); }, false},
        {"the camera turns back", [&] { camera->transform().SetEulerAngles(Vec3(0, 0, 0)); }, true},
        {"the far plane comes nearer", [&] { camera->farClipPlane = 5; }, false},
        {"the far plane goes back", [&] { camera->farClipPlane = 1000; }, true},
        {"the box moves near the edge", [&] { parent->transform().SetPosition(Vec3(-27, 0, 0)); }, true},
        {"the view narrows", [&] { camera->fieldOfView = 10; }, false},
        {"a wide screen", [&] { camera->SetAspect(8); }, true},
    };
    for (const Case& c : cases) {
        c.change();
        EXPECT_EQ(r.isVisible(), c.visible) << c.what;
    }
}

TEST_F(RendererTest, VisibilityNeedsAnEnabledRendererAndACameraDrawingItsLayer) {
    MeshRenderer& r = MakeBox(Vec3(0, 0, 10));
    ASSERT_TRUE(r.isVisible());
    r.SetEnabled(false);
    EXPECT_FALSE(r.isVisible());
    r.SetEnabled(true);
    r.gameObject().SetLayer(8);
    camera->cullingMask = ~(1u << 8);
    EXPECT_FALSE(r.isVisible());
    // The mask is restored first, so the next refusal can come from the inactive camera alone.
    camera->cullingMask = ~0u;
    camera->gameObject().SetActive(false);
    EXPECT_FALSE(r.isVisible());
    // Any camera will do, tagged or not.
    runtime->CreateObject("Second")->AddComponent<Camera>();
    EXPECT_TRUE(r.isVisible());
}

TEST_F(RendererTest, PropertyBlockOverridesTheSharedMaterial) {
    static const int kBlend = Shader::PropertyToID("_BlendCoef");
    auto pattern = std::make_shared<Material>("ParkingPattern");
    pattern->SetFloat("_BlendCoef", 1);
    pattern->SetVector("_Tiling", Vec4(2, 1, 0, 0));
    MeshRenderer& a = MakeBox(Vec3(0));
    MeshRenderer& b = MakeBox(Vec3(0));
    a.SetSharedMaterial(pattern);
    b.SetSharedMaterial(pattern);

    // Changing the shared material reaches both renderers.
    pattern->SetFloat("_BlendCoef", 0.25f);
    EXPECT_EQ(b.ResolveFloat(kBlend), 0.25f);

    // The block is a separate object: values set on it take effect once SetPropertyBlock hands it
    // to the renderer.
    MaterialPropertyBlock block;
    a.GetPropertyBlock(block);
    EXPECT_FALSE(block.HasFloat("_GrayscaleIntensity"));
    block.SetFloat("_GrayscaleIntensity", 0.5f);
    block.SetColor("_Albedo", Color{1, 0.5f, 0, 1});
    block.SetFloat(kBlend, 0.75f);
    a.SetPropertyBlock(block);
    EXPECT_EQ(a.ResolveFloat(kBlend), 0.75f);
    // The override belongs to a; b still reads the shared material.
    EXPECT_EQ(b.ResolveFloat(kBlend), 0.25f);
    EXPECT_EQ(a.propertyBlock().GetColor("_Albedo"), (Color{1, 0.5f, 0, 1}));
    // The block has no _Tiling, so the lookup falls through to the material. A name found in
    // neither gives an empty result, not zero.
    EXPECT_EQ(a.ResolveVector(Shader::PropertyToID("_Tiling")), Vec4(2, 1, 0, 0));
    EXPECT_FALSE(a.ResolveFloat(Shader::PropertyToID("_Missing")).has_value());

    // A renderer's own material copy leaves the shared one alone.
    a.material().SetFloat("_BlendCoef", 9);
    EXPECT_EQ(pattern->GetFloat("_BlendCoef"), 0.25f);
    EXPECT_EQ(a.material().name, "ParkingPattern");
    // After the copy is made, sharedMaterial() returns that copy too, so a no longer uses pattern.
    EXPECT_EQ(&a.material(), a.sharedMaterial());
}

TEST_F(RendererTest, DrawListHoldsActiveEnabledRenderers) {
    MeshRenderer& a = MakeBox(Vec3(0));
    MeshRenderer& b = MakeBox(Vec3(0));
    // Comparing whole vectors also fixes the order, here the order of creation.
    EXPECT_EQ(Renderer::All(), (std::vector<Renderer*>{&a, &b}));
    a.gameObject().SetActive(false);
    EXPECT_EQ(Renderer::All(), (std::vector<Renderer*>{&b}));
    runtime->DestroyImmediate(&b.gameObject());
    // The list is empty because b is destroyed and a is still inactive.
    EXPECT_TRUE(Renderer::All().empty());
}

}  // namespace
}  // namespace velmora
