#pragma once
// A reference to a running tween or delayed call, with chained set-up:
//
//   Tween::Move(transform, to, 0.5f).SetEase(Ease::SineInOut).SetDelay(0.2f).OnComplete(done);
//
// It carries the generation of its slot: once the tween has ended and its slot
// serves another tween, the old handle reads as inactive and every operation on
// it does nothing. A default handle refers to nothing.

#include <cstdint>
#include <functional>

#include "platform/tween/ease.h"

namespace velmora {

class TweenManager;

class TweenHandle {
  public:
    TweenHandle() = default;

    // Running or waiting out its delay; false once completed or killed.
    bool IsActive() const;

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetDelay(float seconds) const;
    // Runs once, after the end value has been written; replaces an earlier one.
    TweenHandle OnComplete(std::function<void()> call) const;
    // Stops the tween; with `complete` it first jumps to the end value and runs
    // its completion.
    void Kill(bool complete = false) const;

    bool operator==(const TweenHandle&) const = default;

  private:
    friend class TweenManager;
    TweenHandle(uint32_t manager, uint32_t index, uint32_t generation)
        : manager_(manager), index_(index), generation_(generation) {}
    TweenManager* Manager() const;

    uint32_t manager_ = 0;  // which manager made it: a handle outlives its runtime in tests
    uint32_t index_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace velmora
