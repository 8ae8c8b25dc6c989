#pragma once
// The coin balance, kept in the stored "totalcash". Every credit and debit goes
// through Add with a word for what it pays or buys, so that a listener (the
// soak bot's ledger) hears each movement: a new way to earn or spend coins is a
// call here with its own word.

#include <cstdint>
#include <functional>
#include <string_view>

namespace velmora {

class CoinBalance {
  public:
    static int Get();
    // Adds `amount` (negative to spend) and saturates at the int limits of the
    // stored balance; returns the new balance. No check against a negative
    // result: callers that buy test the balance first.
    static int Add(int64_t amount, std::string_view what);

    // One listener at a time, told what moved and the amount asked.
    using Listener = std::function<void(std::string_view what, int64_t amount)>;
    static void SetListener(Listener listener);
};

}  // namespace velmora
