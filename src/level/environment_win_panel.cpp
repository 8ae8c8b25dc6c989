/*
 * Brings a world-space canvas up by two paths: Show puts it over the lot at full alpha at once,
 * while ShowCoinsPanel fades it in where it stands and hands over to the environment's coin count.
 * Fades in and out share FadeGroup, so the latest request wins. SetCoinsAmount also credits the
 * coin balance, so it is more than a display call.
 */
#include "level/environment_win_panel.h"

#include <string>

#include "level/coin_balance.h"
#include "level/environment_controller.h"
#include "level/environment_start_panel.h"
#include "level/level.h"
#include "level/level_controller.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/tween/tween.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/text.h"
#include "presentation/game_ui_controller.h"

namespace velmora {

namespace {
constexpr float kCoinPop = 1.3f;
constexpr float kCoinPopDuration = 0.1f;

// A new fade of the group replaces one under way.
TweenHandle FadeGroup(CanvasGroup& group, float to, float duration) {
    CanvasGroup* g = &group;
    // Two tweens would otherwise write the same alpha; the new one starts from the value the old
    // one left.
    Tween::KillAll(group);
    return Tween::Float(group, group.alpha, to, duration, [g](float a) { g->alpha = a; });
}
}  // namespace

void EnvironmentWinPanel::Show(const Level& level) {
    Tween::KillAll(*canvasGroup);
    winCanvas->transform().SetPosition(EnvironmentStartPanel::PanelPosition(level.Size()));
    canvasGroup->alpha = 1;
    winCanvas->SetActive(true);
}

void EnvironmentWinPanel::ShowCoinsPanel() {
    winCanvas->SetActive(true);
    // FadeGroup starts from the current alpha, so it is cleared first to fade in from nothing.
    canvasGroup->alpha = 0;
    FadeGroup(*canvasGroup, 1, kFadeDuration);
    LevelController::Environment->CollectCoin();
}

// Each call credits the balance again, with or without a text to write to, so one win needs
// exactly one call.
void EnvironmentWinPanel::SetCoinsAmount(int amount) {
    if (coinsText)
        coinsText->text = " +" + std::to_string(amount);
    CoinBalance::Add(amount, "win");
}

void EnvironmentWinPanel::BounceCoin() {
    if (!coinIcon)
        return;
    Transform* icon = coinIcon;
    Tween::KillAll(*icon);
    // A pop takes 0.2 s, up and back; one cut short by the next call would leave the icon
    // enlarged, so each starts from scale 1.
    icon->SetLocalScale(Vec3(1.0f));
    Tween::Scale(*icon, Vec3(kCoinPop), kCoinPopDuration).SetEase(Ease::QuadOut).OnComplete([icon] {
        Tween::Scale(*icon, Vec3(1.0f), kCoinPopDuration).SetEase(Ease::QuadIn);
    });
}

void EnvironmentWinPanel::HideWinCanvas() {
    GameObject* canvas = winCanvas;
    // Deactivation waits for the fade to end, since an inactive canvas would vanish at once.
    FadeGroup(*canvasGroup, 0, kFadeDuration).OnComplete([canvas] { canvas->SetActive(false); });
}

Vec3 EnvironmentWinPanel::CoinGatherPoint() const {
    return coinGatherPoint->position();
}

void EnvironmentWinPanel::_ShowWinPanel() {
    if (auto* panels = FindObjectOfType<GameUIController>())
        panels->ShowGameCompletePanel();
}

// Takes the values of this moment only; a fade under way on the reference is not carried over.
void EnvironmentWinPanel::InitFromRefference(const EnvironmentWinPanel& reference) {
    winCanvas->transform().SetPosition(reference.winCanvas->transform().position());
    canvasGroup->alpha = reference.canvasGroup->alpha;
    winCanvas->SetActive(reference.winCanvas->activeSelf());
    if (coinsText && reference.coinsText)
        coinsText->text = reference.coinsText->text;
}

}  // namespace velmora
