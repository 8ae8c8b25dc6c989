/*
 * Fits the scenery around the parking field to the size of a level and runs the pattern blend and
 * the win sequence. LayoutFor computes the target transforms; Init applies them at once,
 * NewLevelTransition tweens to them, and the other Init copies them from a second controller.
 * Awake has to run before the start or win panel is used. A win starts in ShowWinPanel, which
 * resets the count, and CollectCoin counts up from there until the next level can begin.
 */
#include "level/environment_controller.h"

#include "level/environment_start_panel.h"
#include "level/environment_win_panel.h"
#include "level/game_controller.h"
#include "level/level.h"
#include "level/ui_touch_handler.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/kit/pool_manager.h"
#include "platform/physics/collider.h"
#include "platform/tween/tween.h"

namespace velmora {

namespace {

constexpr const char kTiling[] = "_Tiling";
constexpr const char kBlendCoef[] = "_BlendCoef";
constexpr const char kCoinsPool[] = "coins";
constexpr float kTransitionDuration = 0.5f;
// How much deeper than the plain gap the middle strip is made, so that it reaches into its
// neighbours; the transition uses a slightly larger value.
constexpr float kInitStripPad = 0.04f;
constexpr float kTransitionStripPad = 0.05f;
// The coin of the rain starts this far above the gather point and falls onto the floor.
constexpr float kCoinDropHeight = 6.0f;

// The targets of the layout for a grid of W columns and H rows, shared by the
// plain layout and the animated transition.
struct Layout {
    Vec3 topEnvironment, rightEnvironment, bottomEnvironment;
    Vec3 leftBorderPosition, rightBorderPosition, topBorderPosition, bottomBorderPosition;
    Vec3 sideBorderScale, endBorderScale;
    Vec3 topRoad, rightRoad, bottomRoad;
    Vec3 bottomParking, middleParking, topParking;
    Vec3 bottomParkingScale, middleParkingScale, topParkingScale;
};

// Columns run along x and rows along z, with one unit per cell. The borders must be assigned
// already, because part of their position is read from them.
Layout LayoutFor(const EnvironmentController& e, Vec2i size, float stripPad) {
    const float w = static_cast<float>(size.x);
    const float h = static_cast<float>(size.y);
    Layout l;
    l.topEnvironment = {0, 0, h + 5};
    l.rightEnvironment = {w + 5, 0, h};
    l.bottomEnvironment = {w, 0, -5};
    // The side borders keep their own x and the end borders their own z; the grid size moves them
    // just along the other axis. For 12 rows a side border is centred at z 6 with a length of
    // 10.5.
    l.leftBorderPosition = {e.leftBorder->localPosition().x, 0, h * 0.5f};
    l.rightBorderPosition = {e.rightBorder->localPosition().x, 0, h * 0.5f};
    l.sideBorderScale = {h - 1.5f, 1, 1};
    l.topBorderPosition = {w * 0.5f, 0, e.topBorder->localPosition().z};
    l.bottomBorderPosition = {w * 0.5f, 0, e.bottomBorder->localPosition().z};
    l.endBorderScale = {w - 1.5f, 1, 1};
    l.topRoad = {-0.25f, 0, h + 0.25f};
    l.rightRoad = {w + 0.25f, 0, h + 0.25f};
    l.bottomRoad = {w + 0.25f, 0, -0.25f};
    // For 8 columns this strip is placed at x 8.25 and the other two at -0.25. The two places are
    // 8.5 apart, which is also the width w + 0.5 given to all three.
    l.bottomParking = {w + 0.25f, 0, 4.75f};
    l.bottomParkingScale = {w + 0.5f, 1, 5};
    // Raised by 0.01 and started 0.02 before the bottom strip's 4.75, so that the overlap neither
    // shows a seam nor puts two faces in one plane.
    l.middleParking = {-0.25f, 0.01f, 4.73f};
    l.middleParkingScale = {w + 0.5f, 1, EnvironmentController::MiddleParkingDepth(size.y, stripPad)};
    l.topParking = {-0.25f, 0, h - 4.75f};
    l.topParkingScale = {w + 0.5f, 1, 5};
    return l;
}

}  // namespace

float EnvironmentController::MiddleParkingDepth(int rows, float pad) {
    // The end strips are placed at 4.75 and rows - 4.75, so the gap between them is rows - 9.5.
    // With 12 rows and a pad of 0.04 the depth is 2.54, and 4.73 + 2.54 = 7.27 passes the top
    // strip's 7.25 by 0.02. Up to 9 rows there is no gap, and the strip shrinks to the pad instead
    // of taking a negative scale.
    return rows > 9 ? static_cast<float>(rows) - 9.5f + pad : pad;
}

void EnvironmentController::Awake() {
    winPanel_ = gameObject().GetComponent<velmora::EnvironmentWinPanel>();
    startPanel_ = gameObject().GetComponent<velmora::EnvironmentStartPanel>();
}

void EnvironmentController::SetTiling(int columns) {
    // Integer division: a pattern tile spans three columns.
    parkingPatternMaterial->SetVector(kTiling, Vec4(static_cast<float>(columns / 3), 1, 0, 0));
}

void EnvironmentController::SetBlend(float value) {
    parkingPatternMaterial->SetFloat(kBlendCoef, value);
}

// Snaps everything into place with no animation. Scenery, roads and parking use world positions
// and the borders local ones, the same split as in the transition and in the copy from a
// reference.
void EnvironmentController::Init(const Level& level, bool withLogo) {
    const Layout l = LayoutFor(*this, level.Size(), kInitStripPad);
    topEnvironment->SetPosition(l.topEnvironment);
    rightEnvironment->SetPosition(l.rightEnvironment);
    bottomEnvironment->SetPosition(l.bottomEnvironment);
    leftBorder->SetLocalPosition(l.leftBorderPosition);
    leftBorder->SetLocalScale(l.sideBorderScale);
    rightBorder->SetLocalPosition(l.rightBorderPosition);
    rightBorder->SetLocalScale(l.sideBorderScale);
    topBorder->SetLocalPosition(l.topBorderPosition);
    topBorder->SetLocalScale(l.endBorderScale);
    bottomBorder->SetLocalPosition(l.bottomBorderPosition);
    bottomBorder->SetLocalScale(l.endBorderScale);
    topRoad->SetPosition(l.topRoad);
    rightRoad->SetPosition(l.rightRoad);
    bottomRoad->SetPosition(l.bottomRoad);
    bottomParking->SetPosition(l.bottomParking);
    bottomParking->SetLocalScale(l.bottomParkingScale);
    middleParking->SetPosition(l.middleParking);
    middleParking->SetLocalScale(l.middleParkingScale);
    topParking->SetPosition(l.topParking);
    topParking->SetLocalScale(l.topParkingScale);
    SetTiling(level.Size().x);
    if (withLogo) {
        // The start panel is set up just for a level that opens with the logo; the pattern
        // coefficient is then 1, the value from which FirstTap blends down to 0.
        startPanel_->Init(level);
        SetBlend(1);
    } else {
        SetBlend(0);
    }
}

// Returns at once while the tweens run on. Targets are fixed at the call, so later changes to the
// level do not affect them.
void EnvironmentController::NewLevelTransition(const Level& level) {
    const Layout l = LayoutFor(*this, level.Size(), kTransitionStripPad);
    auto move = [](Transform* t, const Vec3& to) {
        Tween::Move(*t, to, kTransitionDuration).SetEase(Ease::SineInOut);
    };
    auto localMove = [](Transform* t, const Vec3& to) {
        Tween::LocalMove(*t, to, kTransitionDuration).SetEase(Ease::SineInOut);
    };
    auto scale = [](Transform* t, const Vec3& to) {
        Tween::Scale(*t, to, kTransitionDuration).SetEase(Ease::SineInOut);
    };
    move(topEnvironment, l.topEnvironment);
    move(rightEnvironment, l.rightEnvironment);
    move(bottomEnvironment, l.bottomEnvironment);
    localMove(leftBorder, l.leftBorderPosition);
    scale(leftBorder, l.sideBorderScale);
    localMove(rightBorder, l.rightBorderPosition);
    scale(rightBorder, l.sideBorderScale);
    localMove(topBorder, l.topBorderPosition);
    scale(topBorder, l.endBorderScale);
    localMove(bottomBorder, l.bottomBorderPosition);
    scale(bottomBorder, l.endBorderScale);
    move(topRoad, l.topRoad);
    move(rightRoad, l.rightRoad);
    move(bottomRoad, l.bottomRoad);
    move(bottomParking, l.bottomParking);
    scale(bottomParking, l.bottomParkingScale);
    move(middleParking, l.middleParking);
    scale(middleParking, l.middleParkingScale);
    move(topParking, l.topParking);
    scale(topParking, l.topParkingScale);
    // The tiling is not animated: it jumps to the new column count while the strips are still
    // moving. The blend below lasts blendDuration, which is separate from the 0.5 seconds of the
    // tweens.
    SetTiling(level.Size().x);
    StartBlend(1, 0);
}

// Copies the reference as it stands at this moment, without computing a layout, so a reference
// still in transition hands over its halfway transforms.
void EnvironmentController::Init(const EnvironmentController& reference) {
    InitFieldFromRefference(reference);
    InitRoadsFromRefference(reference);
    InitUIFromRefference(reference);
}

void EnvironmentController::InitFieldFromRefference(const EnvironmentController& r) {
    for (auto [mine, theirs] :
         {std::pair{leftBorder, r.leftBorder}, std::pair{topBorder, r.topBorder},
          std::pair{rightBorder, r.rightBorder}, std::pair{bottomBorder, r.bottomBorder}}) {
        mine->SetLocalPosition(theirs->localPosition());
        mine->SetLocalScale(theirs->localScale());
    }
    for (auto [mine, theirs] :
         {std::pair{bottomParking, r.bottomParking}, std::pair{middleParking, r.middleParking},
          std::pair{topParking, r.topParking}}) {
        mine->SetPosition(theirs->position());
        mine->SetLocalScale(theirs->localScale());
    }
    // Tiling and blend are read from the other controller's material, so they match even if its
    // blend is partly done.
    parkingPatternMaterial->SetVector(kTiling, r.parkingPatternMaterial->GetVector(kTiling));
    SetBlend(r.parkingPatternMaterial->GetFloat(kBlendCoef));
}

void EnvironmentController::InitRoadsFromRefference(const EnvironmentController& r) {
    for (auto [mine, theirs] :
         {std::pair{topEnvironment, r.topEnvironment}, std::pair{rightEnvironment, r.rightEnvironment},
          std::pair{bottomEnvironment, r.bottomEnvironment}, std::pair{topRoad, r.topRoad},
          std::pair{rightRoad, r.rightRoad}, std::pair{bottomRoad, r.bottomRoad}})
        mine->SetPosition(theirs->position());
}

void EnvironmentController::InitUIFromRefference(const EnvironmentController& r) {
    // The win amount goes along with the panels, so that CollectCoin and CollectCoins here work
    // with the same sum.
    winAmountOfCoins = r.winAmountOfCoins;
    startPanel_->InitFromRefference(r.EnvironmentStartPanel());
    winPanel_->InitFromRefference(r.EnvironmentWinPanel());
}

void EnvironmentController::FirstTap() {
    startPanel_->FadeOut(blendDuration);
    StartBlend(1, 0);
}

void EnvironmentController::BlendToClear() {
    StartBlend(0, 1);
}

void EnvironmentController::ShowStartPanel() {
    startPanel_->Show();
}

void EnvironmentController::StartBlend(float from, float to) {
    // One blend at a time: a new one takes over from where the pattern stands.
    StopRoutine(blendRoutine_);
    // The handle is kept so that the next call can stop this routine; two running at once would
    // write different values to the same coefficient.
    blendRoutine_ = StartRoutine(Blend(from, to));
}

Routine EnvironmentController::Blend(float from, float to) {
    float t = 0;
    co_await NextFrame{};  // the first frame leaves the pattern as it is
    while (true) {
        // Time is added before the value is set, so the first value written is already one frame
        // past `from`.
        t += GameTime().deltaTime();
        if (t >= blendDuration) {
            // Sets the exact end value, since a frame rarely lands on blendDuration. This branch
            // also catches a duration of 0, before the division below.
            SetBlend(to);
            co_return;
        }
        // Going from 1 to 0 over 0.5 seconds, at t = 0.2 this gives 1 + 0.4 * (0 - 1) = 0.6.
        SetBlend(from + (t / blendDuration) * (to - from));
        co_await NextFrame{};
    }
}

// Roads are told apart by identity, not by position or name. A transform that is none of the three
// gets the end point of the left road.
Vec3 EnvironmentController::GetFinishPosition(const Transform& road) const {
    if (&road == bottomRoad)
        return bottomRoadEndPoint->position();
    if (&road == rightRoad)
        return rightRoadEndPoint->position();
    if (&road == topRoad)
        return topRoadEndPoint->position();
    return leftOutRoadEndPoint->position();
}

void EnvironmentController::ShowWinPanel(const Level& level, int amountOfCoins) {
    // Touches stay off while the coins are counted; CollectCoin turns them on again as it moves to
    // the next level.
    UITouchHandler::Enabled = false;
    additionalCoinsAnimation = false;
    // Reset before the coin is spawned, since CollectCoin adds to this count and compares it with
    // the amount set here.
    collectedAmount = 0;
    winAmountOfCoins = amountOfCoins;
    winPanel_->Show(level);
    const Vec3 gatherPoint = winPanel_->CoinGatherPoint();
    // The trigger moves to the gather point before the coin is dropped, so that it is in place
    // when the coin arrives.
    coinsGatherTrigger->transform().SetPosition(gatherPoint);
    // The coin rain: one coin of the pool, dropped over the gather point.
    if (Pool* coins = PoolManager::Instance().GetPool(kCoinsPool)) {
        // The coin of the last win still lies where it landed: taken back first, so
        // that this one falls onto the floor and not onto it.
        coins->ReturnAll();
        // The pool may have no coin to give; the win panel is then shown without the falling coin.
        if (GameObject* coin = coins->Spawn())
            coin->transform().SetPosition(gatherPoint + Vec3(0, kCoinDropHeight, 0));
    }
}

// Each call stands for 100 coins on the panel and pays nothing into the balance itself.
void EnvironmentController::CollectCoin() {
    collectedAmount += 100;
    winPanel_->SetCoinsAmount(collectedAmount);
    winPanel_->BounceCoin();
    // The match is exact: with 300 to win, the third call reaches it. The flag, cleared in
    // ShowWinPanel, has to be set by then, because the test runs just when a coin is collected.
    if (collectedAmount == winAmountOfCoins && additionalCoinsAnimation) {
        UITouchHandler::Enabled = true;
        GameController::NextLevel(true);
    }
}

void EnvironmentController::CollectCoins() {
    // Hands over the whole win, however far the count on the panel has come.
    GameController::CollectCoins(winAmountOfCoins, "win tap");
}

void EnvironmentController::GetX3Click() {}

}  // namespace velmora
