#include "content/ui/dialog_fade.h"

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace velmora::content::ui {

bool DialogFade::CanvasShown() const {
    // Asked every frame: one canvas an object, looked up without a list.
    for (const Transform* t = &transform(); t; t = t->parent())
        if (const Canvas* c = t->gameObject().GetComponent<Canvas>(); c && !c->enabled())
            return false;
    return true;
}

void DialogFade::OnEnable() {
    // Frames nobody sees show the dialog as it is: no fade, no pop, no poll.
    if (StopLateUpdatesUnseen())
        return;
    shown_ = CanvasShown();
    if (shown_)
        Play();
}

void DialogFade::LateUpdate() {
    const bool shown = CanvasShown();
    if (shown && !shown_)
        Play();
    shown_ = shown;
}

void DialogFade::Play() {
    Tween::KillAll(*group);
    Tween::KillAll(*panel);
    // With time held, tweens would hold the dialog unseen: show it as it is.
    if (GameTime().timeScale() <= 0) {
        group->alpha = 1;
        panel->SetLocalScale(Vec3(1));
        return;
    }
    group->alpha = 0;
    Tween::Fade(*group, 1.0f, kFadeTime).SetEase(Ease::QuadOut);
    panel->SetLocalScale(Vec3(kPopFrom, kPopFrom, 1));
    Tween::Scale(*panel, Vec3(1), kPopTime).SetEase(Ease::BackOut);
}

}  // namespace velmora::content::ui
