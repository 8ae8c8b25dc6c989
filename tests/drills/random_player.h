#pragma once
// A seeded random player for the drills: swipes on the cars on the board,
// clicks on the buttons a player can see, answers the consent form and the
// full-screen ad on screen, and now and then flaps the network or sends the
// app to the background and back. It reads the running game to choose, so
// every input is one a player could give.

#include <cstdint>
#include <optional>
#include <random>

#include "app/harness/script.h"

namespace velmora::drills {

class RandomPlayer {
  public:
    explicit RandomPlayer(uint64_t seed) : rng_(seed) {}

    harness::ScriptCommand Next();
    bool networkOff() const { return networkOff_; }

    long swipes = 0, clicks = 0, waits = 0, adAnswers = 0, consentAnswers = 0, networkFlaps = 0,
         appSwitches = 0;

  private:
    std::optional<harness::ScriptCommand> AnswerTheScreen();
    std::optional<harness::ScriptCommand> Click();
    harness::ScriptCommand Swipe(int cars);
    harness::ScriptCommand Wait(float seconds);
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    std::mt19937_64 rng_;
    bool networkOff_ = false;
};

}  // namespace velmora::drills
