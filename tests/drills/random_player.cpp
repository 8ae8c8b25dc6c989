/*
 * Chooses the next input of a drill at random and returns it as a command for the harness, without
 * carrying it out. Next is the way in: it first answers whatever covers the game, then now and
 * then switches the network or leaves the app, and otherwise swipes, clicks or waits. Each command
 * made also raises the count of its kind. The network state is remembered between calls, so its
 * switches alternate.
 */
#include "random_player.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "level/game_controller.h"
#include "level/level_objects_spawner.h"
#include "platform/ads_sdk/ads_sdk.h"
#include "platform/ads_sdk/consent_info.h"
#include "platform/core/runtime.h"
#include "platform/device/app_lifecycle.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"

namespace velmora::drills {

using harness::ScriptCommand;

namespace {

// Matches anywhere in the name, whatever the case, so "QuitButton" and "YesButton" both count.
// Click leaves these buttons out, so a drill does not end itself.
bool Quits(std::string name) {
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name.find("quit") != std::string::npos || name.find("exit") != std::string::npos ||
           name.find("yes") != std::string::npos;
}

}  // namespace

ScriptCommand RandomPlayer::Wait(float seconds) {
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Wait;
    c.seconds = seconds;
    ++waits;
    return c;
}

// Needs at least one car, as the range 0 to cars - 1 includes both ends: three cars give 0, 1 or
// 2. The direction is drawn without regard to the car's axis, so swipes across it occur too.
ScriptCommand RandomPlayer::Swipe(int cars) {
    static const Vec2 kDirections[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Swipe;
    c.car = std::uniform_int_distribution<int>(0, cars - 1)(rng_);
    c.direction = kDirections[std::uniform_int_distribution<int>(0, 3)(rng_)];
    ++swipes;
    return c;
}

// What must be answered before any input reaches the game.
std::optional<ScriptCommand> RandomPlayer::AnswerTheScreen() {
    ScriptCommand c;
    // One answer per call, in this order: back to the foreground, then the consent form, then the
    // ad. This is also what ends a background switch made by Next.
    if (AppLifecycle::inBackground()) {
        c.kind = ScriptCommand::Kind::App;
        c.name = "foreground";
        ++appSwitches;
        return c;
    }
    if (ads_sdk::ConsentInformation::Current().formOnScreen()) {
        c.kind = ScriptCommand::Kind::Consent;
        c.name = Chance(0.5) ? "accept" : "refuse";
        ++consentAnswers;
        return c;
    }
    if (ads_sdk::AdsSdk::Current().adOnScreen()) {
        static const char* kAnswers[] = {"watch", "close", "click"};
        c.kind = ScriptCommand::Kind::Ad;
        c.name = kAnswers[std::uniform_int_distribution<int>(0, 2)(rng_)];
        ++adAnswers;
        return c;
    }
    return std::nullopt;
}

std::optional<ScriptCommand> RandomPlayer::Click() {
    // The harness clicks between frames: right after the game scene is built its
    // controller has not started yet, a moment no player's finger can reach
    // (pointer events are routed after the frame's start phase).
    if (FindObjectOfType<GameController>() && !GameController::instance)
        return std::nullopt;
    // Commands carry only a name, so buttons that share one are each listed and make that name
    // likelier.
    std::vector<std::string> names;
    for (Button* b : FindObjectsOfType<Button>())
        if (b->isActiveAndEnabled() && b->IsInteractable() && !IsHiddenByCanvas(b->gameObject()) &&
            !Quits(b->gameObject().name()))
            names.push_back(b->gameObject().name());
    if (names.empty())
        return std::nullopt;
    ScriptCommand c;
    c.kind = ScriptCommand::Kind::Click;
    c.name = names[std::uniform_int_distribution<size_t>(0, names.size() - 1)(rng_)];
    ++clicks;
    return c;
}

// With cars on the board, about nine in ten of the ordinary turns are swipes, seven in a hundred
// try a click and the rest wait. Without cars it is seven clicks to three waits.
ScriptCommand RandomPlayer::Next() {
    if (auto answer = AnswerTheScreen())
        return *answer;
    if (Chance(0.01)) {
        ScriptCommand c;
        c.kind = ScriptCommand::Kind::Network;
        networkOff_ = !networkOff_;
        c.name = networkOff_ ? "off" : "on";
        ++networkFlaps;
        return c;
    }
    if (Chance(0.005)) {
        ScriptCommand c;
        c.kind = ScriptCommand::Kind::App;
        c.name = "background";
        ++appSwitches;
        return c;
    }
    const int cars = LevelObjectsSpawner::MovablesCount();
    // Mostly swipes while there are cars; the buttons move the game on between levels.
    if (cars > 0 && !Chance(0.1))
        return Swipe(cars);
    // When there is nothing to click, the turn falls through to the wait, so a command always
    // comes back.
    if (Chance(0.7))
        if (auto click = Click())
            return *click;
    return Wait(std::uniform_real_distribution<float>(0.1f, 1.5f)(rng_));
}

}  // namespace velmora::drills
