/*
 * Resolves anchors, pivot and size into the Transform's local position, and converts between
 * screen, canvas and world space from there. Layout climbs the chain of parent rectangles and
 * places each on the way back down; position, corner and point queries run it before they read the
 * Transform, while rect() only computes sizes. The mutable fields remember what the last layout
 * wrote, which is how a move made from outside is noticed. Const queries may therefore change
 * Transforms.
 */
#include "platform/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas.h"

namespace velmora {

namespace {
Rect BoxAround(const std::array<Vec2, 4>& points) {
    // Seeded with a point rather than zero, or the box would stretch to the origin.
    Vec2 lo = points[0], hi = points[0];
    for (const Vec2& p : points) {
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return Rect::FromMinMax(lo, hi);
}
}  // namespace

RectTransform& EnsureRectTransform(GameObject& object) {
    if (auto* rt = object.GetComponent<RectTransform>())
        return *rt;
    return object.AddComponent<RectTransform>();
}

// Looks at the immediate parent only: a plain Transform in between ends the chain, and sizeDelta
// alone then gives the size.
RectTransform* RectTransform::parentRect() const {
    Transform* p = transform().parent();
    return p ? p->gameObject().GetComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::canvas() const {
    return gameObject().GetComponentInParent<Canvas>();
}

Canvas* RectTransform::rootCanvas() const {
    Canvas* root = nullptr;
    for (const Transform* t = &transform(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>())
            root = c;
    return root;
}

const Canvas* RectTransform::ScreenRootCanvasHere() const {
    const Canvas* c = gameObject().GetComponent<Canvas>();
    return c && c->isRootCanvas() && c->renderMode == RenderMode::ScreenSpaceOverlay ? c : nullptr;
}

Rect RectTransform::rect() const {
    Vec2 size;
    if (const Canvas* c = ScreenRootCanvasHere()) {
        const Screen& screen = gameObject().runtime().Get<Screen>();
        // A 1920 x 1080 screen at scale factor 2 gives 960 x 540 units; sizeDelta plays no part.
        size =
            Vec2(static_cast<float>(screen.width()), static_cast<float>(screen.height())) / c->scaleFactor();
    } else if (const RectTransform* p = parentRect()) {
        // For a parent 400 wide, anchors 0.25 and 0.75 and a sizeDelta of -20 give 200 - 20 = 180.
        // Equal anchors leave just sizeDelta.
        size = p->rect().size() * (anchorMax - anchorMin) + sizeDelta;
    } else {
        size = sizeDelta;
    }
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Rect RectTransform::Layout() const {
    Transform& t = transform();
    if (const Canvas* c = ScreenRootCanvasHere()) {
        // The root of a screen canvas spans the screen in pixel space.
        const Screen& screen = gameObject().runtime().Get<Screen>();
        float f = c->scaleFactor();
        // The pivot goes to its share of the screen, which puts the lower-left corner on pixel (0,
        // 0): with pivot 0.5, width 1920 and factor 2, 960 - 480 * 2 = 0.
        const Vec3 at(pivot.x * static_cast<float>(screen.width()),
                      pivot.y * static_cast<float>(screen.height()), 0);
        // Every layout below asks for this one: a root already in place is
        // left as it is.
        if (!t.parent() && t.localPosition() == at && t.localRotation() == Quat(1, 0, 0, 0) &&
            t.localScale() == Vec3(f)) {
            anchored_ = Vec2(0);
            written_ = at;
            hasWritten_ = true;
            return rect();
        }
        t.SetPosition(at);
        t.SetRotation(Quat(1, 0, 0, 0));
        // Dividing by the parent's scale cancels it: under a parent scaled by 2, a factor of 3 is
        // stored as 1.5.
        Vec3 parentScale = t.parent() ? t.parent()->lossyScale() : Vec3(1);
        t.SetLocalScale(Vec3(f) / parentScale);
        anchored_ = Vec2(0);
        written_ = t.localPosition();
        hasWritten_ = true;
        return rect();
    }
    Vec2 ref(0);
    Vec2 size = sizeDelta;
    if (const RectTransform* p = parentRect()) {
        // The parent's rectangle comes back from its layout: asking rect()
        // again would walk the whole chain once more at every level.
        Rect pr = p->Layout();
        // The anchor point is picked by the pivot: in a parent spanning -200 to 200, anchors 0 and
        // 1 with pivot 0.25 give -200 + 400 * 0.25 = -100.
        ref = pr.min() + pr.size() * glm::mix(anchorMin, anchorMax, pivot);
        size = pr.size() * (anchorMax - anchorMin) + sizeDelta;
    }
    // An outside move is measured from the old reference, against which it was made: with
    // reference 10 and anchored x 20 the layout wrote 30, so finding 50 gives anchored x 40, even
    // if the parent was resized meanwhile. Before the first layout there is no old reference, and
    // the current one serves.
    Vec3 lp = t.localPosition();
    // Someone moved the Transform since the last layout: keep the move.
    if (Vec2(lp) != Vec2(written_))
        anchored_ = Vec2(lp) - (hasWritten_ ? writtenRef_ : ref);
    // Layout owns x and y only; z is carried through as found.
    Vec3 out(ref + anchored_, lp.z);
    if (out != lp)
        t.SetLocalPosition(out);
    // Must be the exact value given to the Transform, because the next layout compares without
    // tolerance and takes any difference for an outside move.
    written_ = out;
    writtenRef_ = ref;
    hasWritten_ = true;
    return Rect{-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

Vec2 RectTransform::anchoredPosition() const {
    Layout();
    return anchored_;
}

void RectTransform::SetAnchoredPosition(const Vec2& position) {
    // Brings writtenRef_ up to date, from which the position below is built; a parent resized
    // since the last layout would otherwise misplace the element.
    Layout();
    anchored_ = position;
    // On a screen root, Layout resets the anchored position to zero, so the value passed in does
    // not last.
    if (ScreenRootCanvasHere()) {
        Layout();
        return;
    }
    // The chain above was laid out just now: only this element moves.
    Transform& t = transform();
    const Vec3 lp = t.localPosition();
    const Vec3 out(writtenRef_ + anchored_, lp.z);
    if (out != lp)
        t.SetLocalPosition(out);
    written_ = out;
}

Vec2 RectTransform::offsetMin() const {
    // With anchored x 10, sizeDelta 100 and pivot 0.5, the offsets are 10 - 50 = -40 here and 10 +
    // 50 = 60 in offsetMax.
    return anchoredPosition() - sizeDelta * pivot;
}

Vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta * (Vec2(1) - pivot);
}

void RectTransform::SetOffsetMin(const Vec2& v) {
    // offsetMin() also runs the layout, so anchored_ is current when read below. Raising the
    // offset by 20 at pivot 0.5 takes 20 off the size and moves the element by 10, which leaves
    // offsetMax where it was.
    Vec2 change = v - offsetMin();
    sizeDelta -= change;
    SetAnchoredPosition(anchored_ + change * (Vec2(1) - pivot));
}

void RectTransform::SetOffsetMax(const Vec2& v) {
    Vec2 change = v - offsetMax();
    sizeDelta += change;
    // Moving by the pivot's share of the growth keeps offsetMin fixed.
    SetAnchoredPosition(anchored_ + change * pivot);
}

void RectTransform::StretchToParent() {
    anchorMin = Vec2(0);
    anchorMax = Vec2(1);
    sizeDelta = Vec2(0);
    // Comes after the anchors and size, since it lays out with them.
    SetAnchoredPosition(Vec2(0));
}

std::array<Vec3, 4> RectTransform::GetWorldCorners() const {
    // Must precede TransformPoint, which needs the parents and this element in place.
    Layout();
    Rect r = rect();
    const Transform& t = transform();
    return {t.TransformPoint(Vec3(r.xMin(), r.yMin(), 0)), t.TransformPoint(Vec3(r.xMin(), r.yMax(), 0)),
            t.TransformPoint(Vec3(r.xMax(), r.yMax(), 0)), t.TransformPoint(Vec3(r.xMax(), r.yMin(), 0))};
}

Rect RectTransform::CanvasRect() const {
    const Canvas* root = rootCanvas();
    if (!root || &root->gameObject() == &gameObject()) {
        Rect r = rect();
        return Rect{0, 0, r.width, r.height};
    }
    std::array<Vec3, 4> corners = GetWorldCorners();
    const Transform& rt = root->transform();
    // Points in the canvas's space are relative to its pivot; subtracting its minimum corner
    // measures them from the lower left, so -480 on a centred canvas 960 wide becomes 0.
    Vec2 origin = EnsureRectTransform(root->gameObject()).rect().min();
    std::array<Vec2, 4> local;
    for (size_t i = 0; i < 4; ++i)
        local[i] = Vec2(rt.InverseTransformPoint(corners[i])) - origin;
    return BoxAround(local);
}

Rect RectTransform::ScreenRect() const {
    std::array<Vec3, 4> corners = GetWorldCorners();
    const Canvas* root = rootCanvas();
    std::array<Vec2, 4> screen;
    // An element on no canvas is treated like an overlay: its world x and y are taken as pixels.
    if (!root || root->isScreenSpace()) {
        for (size_t i = 0; i < 4; ++i)
            screen[i] = Vec2(corners[i]);
        return BoxAround(screen);
    }
    const Camera* camera = Camera::main();
    if (!camera)
        return Rect{};
    for (size_t i = 0; i < 4; ++i)
        screen[i] = Vec2(camera->WorldToScreenPoint(corners[i]));
    return BoxAround(screen);
}

bool RectTransform::ScreenPointToLocalPoint(const Vec2& screen, Vec2& local) const {
    Rect area;
    return ScreenPointToLocal(screen, local, area);
}

bool RectTransform::ScreenPointToLocal(const Vec2& screen, Vec2& local, Rect& area) const {
    // For an overlay the line runs straight along z through the pixel, as its world units are
    // pixels.
    Vec3 origin(screen, -1.0f), direction(0, 0, 1);
    const Canvas* root = rootCanvas();
    if (root && !root->isScreenSpace()) {
        const Camera* camera = Camera::main();
        if (!camera)
            return false;
        Ray ray = camera->ScreenPointToRay(Vec3(screen, 0));
        origin = ray.origin;
        direction = ray.direction;
    }
    // Runs before the matrix is read, so that the matrix reflects the current layout.
    area = Layout();
    // Solve origin + s * direction = centre + u * xAxis + v * yAxis: the
    // rectangle's plane is spanned by the Transform's scaled x and y axes.
    Mat4 m = transform().localToWorldMatrix();
    Vec3 centre(m[3]), xAxis(m[0]), yAxis(m[1]);
    // The unknowns are u, v and s, hence the negated direction in the third column.
    glm::mat3 system(xAxis, yAxis, -direction);
    // Near zero when the plane is edge-on or an axis has collapsed. Facing the line, a scale of
    // 0.01 on both axes gives about 1e-4 and passes; 0.00001 gives 1e-10 and is refused.
    float det = glm::determinant(system);
    if (!std::isfinite(det) || std::fabs(det) < 1e-9f)
        return false;
    Vec3 uvs = glm::inverse(system) * (origin - centre);
    // Overlays skip this test, so an element whose z lies before the line's start is still hit.
    if (root && !root->isScreenSpace() && uvs.z < 0)
        return false;  // behind the camera
    // The axes carry the scale, so u and v are already in the element's own units and compare
    // directly with area.
    local = Vec2(uvs.x, uvs.y);
    return true;
}

bool RectTransform::ContainsScreenPoint(const Vec2& screen) const {
    Vec2 local;
    Rect area;
    // The order matters: local and area are both filled only when the conversion succeeds.
    return ScreenPointToLocal(screen, local, area) && area.Contains(local);
}

}  // namespace velmora
