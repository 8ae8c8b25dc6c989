#include "coin_ledger.h"

#include <limits>

#include "level/coin_balance.h"

namespace velmora::drills {

namespace {

// Every coin movement of the game and what it rightly pays (a credit) or
// costs (a debit), from `least` to `most`.
struct Movement {
    const char* what;
    int64_t least, most;
};

constexpr int64_t kMost = std::numeric_limits<int>::max();

constexpr Movement kMovements[] = {
    {"win", 100, 100},                 // the complete dialog's coins, once a win
    {"win tap", 14, 25},               // a tap on the board in the win stage: the level's win amount
    {"free coins", 50, 50},            // the menu's rewarded video
    {"gift", 50, 50},                  // the in-game gift video
    {"double level coins", 1, kMost},  // the level's coins once more, after a video: twice as many each time
    {"hint", -50, -50},                // a hint bought with coins
    {"store video coins", 50, 50},     // the coin store's rewarded video
    {"wheel coins", 1, 500},           // the prize wheel's piece, through the coin top-up
    {"wheel", 100, 500},               // the free spin wheel's sector, straight into the balance
    {"slide spin", 0, 100000},         // the slide spin's lit buttons
    {"win bonus video", 200, 200},     // the win dialog's bonus, after a video
    {"multiplier", 200, 800},          // the slide multiplier's x2 to x8 of 100, after a video
    {"complete bonus", 50, 50},        // the level-complete canvas's bonus, when it runs out
    {"purchase", -100000, -1},         // a skin bought in the store
};

const Movement* Find(std::string_view what) {
    for (const Movement& m : kMovements)
        if (what == m.what)
            return &m;
    return nullptr;
}

}  // namespace

CoinLedger::CoinLedger() {
    CoinBalance::SetListener([this](std::string_view what, int64_t amount) { Hear(what, amount); });
}

CoinLedger::~CoinLedger() {
    CoinBalance::SetListener(nullptr);
}

void CoinLedger::Hear(std::string_view what, int64_t amount) {
    const std::string text = std::string(what) + " " + (amount >= 0 ? "+" : "") + std::to_string(amount);
    recent_.push_back(text);
    if (recent_.size() > 6)
        recent_.pop_front();
    const Movement* m = Find(what);
    if (!m)
        faults_.push_back("a coin movement the ledger does not know: " + text +
                          " (give it a row in the ledger's movements)");
    else if (amount < m->least || amount > m->most)
        faults_.push_back("the coin movement " + text + " is not what it pays (" + std::to_string(m->least) +
                          (m->least == m->most ? "" : " to " + std::to_string(m->most)) + ")");
    (amount >= 0 ? credits : debits) += amount >= 0 ? amount : -amount;
    ++movements[std::string(what)];
}

std::vector<std::string> CoinLedger::Faults(int64_t balance) {
    std::vector<std::string> faults = std::move(faults_);
    faults_.clear();
    if (balance != Expected()) {
        std::string last;
        for (const std::string& r : recent_)
            last += (last.empty() ? "" : ", ") + r;
        faults.push_back("the coin balance is " + std::to_string(balance) + " but the ledger says " +
                         std::to_string(Expected()) +
                         " (the last movements: " + (last.empty() ? "none" : last) + ")");
        opening_ += balance - Expected();  // one report per fault
    }
    return faults;
}

}  // namespace velmora::drills
