#pragma once
// The drills' coin ledger: it hears every coin movement the game makes through
// CoinBalance, checks that the amount is what that movement rightly pays or
// costs, and sums them. After every step the stored balance must equal the
// opening balance plus the ledger. A new way to earn or spend coins is one row
// of the movements table in coin_ledger.cpp.

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace velmora::drills {

class CoinLedger {
  public:
    // Listens to CoinBalance for as long as it lives.
    CoinLedger();
    ~CoinLedger();
    CoinLedger(const CoinLedger&) = delete;
    CoinLedger& operator=(const CoinLedger&) = delete;

    void Open(int64_t balance) { opening_ = balance; }
    // What the balance must be now.
    int64_t Expected() const { return opening_ + credits - debits; }
    // Faults since the last call: movements the ledger does not know or that
    // pay the wrong amount, and a balance other than the ledger's.
    std::vector<std::string> Faults(int64_t balance);

    int64_t credits = 0, debits = 0;
    std::map<std::string, long> movements;  // how many of each

  private:
    void Hear(std::string_view what, int64_t amount);

    int64_t opening_ = 0;
    std::vector<std::string> faults_;
    std::deque<std::string> recent_;
};

}  // namespace velmora::drills
