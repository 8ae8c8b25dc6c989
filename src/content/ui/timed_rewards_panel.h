#pragma once
// The timed rewards' claim panel: a button a reward, which claims it when its
// wait is over and otherwise shows the time still to wait (H:MM:SS), and the
// running total of what has been claimed. It owns the table's timers and
// refreshes its words once a second while its canvas is on show.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/kit/timed_rewards.h"

namespace velmora {
class Button;
class Canvas;
class Text;
}  // namespace velmora

namespace velmora::content::ui {

class TimedRewardsPanel : public Behaviour {
  public:
    std::unique_ptr<TimedRewards> rewards;
    Canvas* canvas = nullptr;
    std::vector<Button*> buttons;
    std::vector<Text*> labels;
    Text* total = nullptr;
    // The stored key of the running total.
    std::string totalKey;

    // "+10 STARS" once it can be claimed, else the wait as H:MM:SS.
    static std::string LabelFor(const TimedReward& reward, int64_t secondsLeft);

    void Claim(int index);
    void Refresh();

  protected:
    void Start() override { Refresh(); }
    void Update() override;

  private:
    float sinceRefresh_ = 0;
};

}  // namespace velmora::content::ui
