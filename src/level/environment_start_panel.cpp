/*
 * Places, fades and copies a canvas whose visibility has two separate halves, the active flag of
 * its object and the alpha of its group: Init sets both, FadeOut takes alpha to 0 and then clears
 * the flag, Show sets the flag alone.
 */
#include "level/environment_start_panel.h"

#include "level/level.h"
#include "platform/core/game_object.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"

namespace velmora {

// One cell is one world unit, so a 6 by 8 lot gives (3, 3, 4).
Vec3 EnvironmentStartPanel::PanelPosition(Vec2i size) {
    // Over the middle of the lot, above the cars.
    return {static_cast<float>(size.x) * 0.5f, 3.0f, static_cast<float>(size.y) * 0.5f};
}

void EnvironmentStartPanel::Init(const Level& level) {
    // A fade left running would go on lowering the alpha set below and then deactivate the canvas.
    Tween::KillAll(*canvasGroup);
    startCanvas->transform().SetPosition(PanelPosition(level.Size()));
    canvasGroup->alpha = 1;
    startCanvas->SetActive(true);
}

void EnvironmentStartPanel::Show() {
    startCanvas->SetActive(true);
}

void EnvironmentStartPanel::FadeOut(float duration) {
    CanvasGroup* group = canvasGroup;
    GameObject* canvas = startCanvas;
    Tween::Float(*group, group->alpha, 0, duration, [group](float a) {
        group->alpha = a;
    }).OnComplete([canvas] { canvas->SetActive(false); });
}

void EnvironmentStartPanel::InitFromRefference(const EnvironmentStartPanel& reference) {
    startCanvas->transform().SetPosition(reference.startCanvas->transform().position());
    canvasGroup->alpha = reference.canvasGroup->alpha;
    startCanvas->SetActive(reference.startCanvas->activeSelf());
}

}  // namespace velmora
