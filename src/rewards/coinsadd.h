#pragma once
// The coin top-up: a watched rewarded video gives 50 coins, and the prizes of
// other screens are paid through AddCoins. The balance is "totalcash".

#include "platform/core/behaviour.h"

namespace velmora {

class Text;

class Coinsadd : public Behaviour {
  public:
    static constexpr int kVideoCoins = 50;

    static Coinsadd* instance;

    // The balance as last seen here, shown in _Coins.
    int currentCoins = 0;
    Text* _Coins = nullptr;

    // The top-up button: a rewarded video with _CoinsCallback as its reward.
    void WatchAd();
    void _CoinsCallback();
    // Nothing changes for an amount of 0 or less.
    void AddCoins(int amount);

  protected:
    void Start() override;

  private:
    void Show();
};

}  // namespace velmora
