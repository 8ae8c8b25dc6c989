/*
 * Keeps the canvas in the GraphicRegistry from Awake to OnDestroy, tells listeners when it comes
 * on, and answers nesting questions by walking up the parents. No result of such a walk is stored,
 * so a reparented canvas answers correctly at the next call.
 */
#include "platform/ui/canvas.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/graphic_registry.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

void Canvas::Awake() {
    EnsureRectTransform(gameObject());
    gameObject().runtime().Get<GraphicRegistry>().AddCanvas(*this);
}

void Canvas::OnEnable() {
    if (enabledListeners_.empty())
        return;
    // A copy: a listener may add or remove listeners.
    for (auto& [id, listener] : std::map<int, std::function<void()>>(enabledListeners_))
        listener();
}

int Canvas::AddEnabledListener(std::function<void()> listener) {
    // Ids count up and are not reused, so removing a stale id does nothing.
    const int id = nextListener_++;
    enabledListeners_.emplace(id, std::move(listener));
    return id;
}

void Canvas::RemoveEnabledListener(int id) {
    enabledListeners_.erase(id);
}

void Canvas::OnDestroy() {
    gameObject().runtime().Get<GraphicRegistry>().RemoveCanvas(*this);
}

bool Canvas::isRootCanvas() const {
    const Transform* p = transform().parent();
    return !p || !p->gameObject().GetComponentInParent<Canvas>();
}

// Climbs to the top without stopping, and the last canvas found wins: in A > B > C, asking C
// passes B and ends at A.
Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    for (const Transform* t = transform().parent(); t; t = t->parent())
        if (Canvas* c = t->gameObject().GetComponent<Canvas>())
            root = c;
    return root;
}

bool Canvas::isScreenSpace() const {
    return rootCanvas()->renderMode == RenderMode::ScreenSpaceOverlay;
}

float Canvas::scaleFactor() const {
    if (!isRootCanvas() || renderMode != RenderMode::ScreenSpaceOverlay)
        return 1.0f;
    const CanvasScaler* scaler = gameObject().GetComponent<CanvasScaler>();
    // A disabled scaler counts as none. With the scaler's defaults (1080 wide, match 0), a screen
    // 2160 wide gives 2.
    if (!scaler || !scaler->enabled())
        return constantScaleFactor;
    const Screen& screen = gameObject().runtime().Get<Screen>();
    return scaler->ScaleFactorFor(static_cast<float>(screen.width()), static_cast<float>(screen.height()));
}

RectTransform& Canvas::rectTransform() {
    return EnsureRectTransform(gameObject());
}

// Walks the whole chain, for a disabled outer canvas hides the object even when a nearer one is
// enabled.
bool IsHiddenByCanvas(const GameObject& object) {
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const Canvas* c : t->gameObject().GetComponents<Canvas>())
            if (!c->enabled())
                return true;
    return false;
}

}  // namespace velmora
