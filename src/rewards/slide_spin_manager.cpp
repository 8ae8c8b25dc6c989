/*
 * startSpin locks the button and draws a step count; Spin advances the list that many times,
 * pauses, and has ReadResult take the highlighted button's prize. ShowReward then pays it, shows
 * the dialog for a while and unlocks the button. `SlideSpincoins` carries the prize between the
 * two, so the reading must come before the payment.
 */
#include "rewards/slide_spin_manager.h"

#include <cctype>
#include <charconv>

#include "level/coin_balance.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/transform.h"
#include "platform/kit/random.h"
#include "platform/kit/snap_list_view.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/optional_ui.h"

namespace velmora {
namespace {

// Unlit buttons wear opaque black; anything measurably off it is highlighted.
constexpr float kUnlitDistanceSquared = 9.9999994e-11f;

// Squared distance from opaque black over all four channels. Black at alpha 1 gives 0 and is
// unlit; a red of 0.1 gives 0.01 and counts as highlighted, as does black at alpha 0.5 with 0.25.
bool IsHighlighted(const Image& image) {
    const Color c = image.color;
    const float d = c.r * c.r + c.g * c.g + c.b * c.b + (c.a - 1) * (c.a - 1);
    return d >= kUnlitDistanceSquared;
}

// The prize text is looked for under the button's second child; with fewer children there is none.
const Text* PrizeText(GameObject& button) {
    Transform& t = button.transform();
    return t.childCount() > 1 ? t.GetChild(1)->gameObject().GetComponentInChildren<Text>() : nullptr;
}

}  // namespace

std::optional<int> SlideSpinManager::ParseCoins(const std::string& text) {
    size_t begin = 0;
    size_t end = text.size();
    // The cast matters: std::isspace is undefined for a negative char, which non-ASCII text can
    // hold.
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])))
        ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])))
        --end;
    // std::from_chars accepts a minus but no plus, so a leading plus is skipped by hand: " +50 "
    // gives 50.
    if (begin < end && text[begin] == '+')
        ++begin;
    int value = 0;
    const char* first = text.data() + begin;
    const char* last = text.data() + end;
    const auto [stop, error] = std::from_chars(first, last, value);
    // Refuses empty text or a lone "+", a number too large for int, and trailing characters such
    // as the "x" of "50x".
    if (begin == end || error != std::errc() || stop != last)
        return std::nullopt;
    return value;
}

void SlideSpinManager::startSpin() {
    SetInteractable(start, false);
    tempNo = Random::Range(kFewestSteps, kMostStepsExclusive);
    StartRoutine(Spin());
}

void SlideSpinManager::startRandomSpining(int) {
    if (auto* list = FindObjectOfType<SnapListView>())
        list->Advance();
}

Routine SlideSpinManager::Spin() {
    for (int i = 0; i < tempNo; ++i) {
        Log::Info("Iteration: " + std::to_string(i));
        startRandomSpining(i);
        co_await WaitSeconds{kStepSeconds};
    }
    co_await WaitSeconds{kSettleSeconds};
    ReadResult();
    co_await WaitSeconds{kSettleSeconds};
    StartRoutine(ShowReward());
}

void SlideSpinManager::ReadResult() {
    // Cleared first, so a spin that finds no highlighted button pays 0 and not the previous prize.
    SlideSpincoins = 0;
    for (GameObject* button : scrollbuttons) {
        const Image* image = button ? button->GetComponent<Image>() : nullptr;
        if (!image || !IsHighlighted(*image))
            continue;
        const Text* prize = PrizeText(*button);
        const std::string words = prize ? prize->text : std::string();
        // A prize that is not a whole number pays nothing, and the spin still ends.
        const std::optional<int> coins = ParseCoins(words);
        if (!coins) {
            Log::Error("slide spin: the prize \"" + words + "\" of " + button->name() +
                       " is not a whole number");
            SlideSpincoins = 0;
            continue;
        }
        // Should several buttons be highlighted, the last in list order decides.
        SlideSpincoins = *coins;
        Log::Info("coins appeared" + words);
    }
}

Routine SlideSpinManager::ShowReward() {
    SetActive(reward_dialog, true);
    SetText(coinstext, std::to_string(SlideSpincoins));
    // Paid before the wait, so the coins do not depend on how long the dialog stays.
    CoinBalance::Add(SlideSpincoins, "slide spin");
    co_await WaitSeconds{kDialogSeconds};
    SetActive(reward_dialog, false);
    // The dialog goes by itself: the spin must not stay locked behind it.
    SetInteractable(start, true);
}

void SlideSpinManager::closeDialog() {
    SetInteractable(start, true);
}

}  // namespace velmora
