#pragma once
// The simple spin wheel: a spinner of eight sectors turned about its z axis by
// a routine that speeds up, then slows down over its last timeToSlow seconds,
// for a random time between minTime and maxTime. The sector it rests on
// (1 to numberOfRewards) goes to the receivers.

#include <functional>
#include <vector>

#include "platform/core/routine.h"

namespace velmora {

class GameObject;

class SpinWheel {
  public:
    static constexpr float kTick = 0.01f;

    using Reward = std::function<void(int sector)>;

    int numberOfRewards = 8;
    float degrees = 360.0f / 8;
    float maxTime = 4;
    float minTime = 2;
    float timeToSlow = 1;
    float offSet = 0;
    float speed = 20;
    GameObject* go = nullptr;

    // Run as a routine of the wheel's owner.
    Routine StartNewRun();
    // The sector under the pointer at the spinner's z angle.
    int SectorAt(float zAngle) const;

    int AddCallback(Reward callback);
    void RemoveCallback(int token);

    void setWheel(GameObject* wheel) { go = wheel; }
    void setVelocity(float v) { speed = v; }
    // Each is refused when it would leave the times out of order.
    void setMaxTime(float t);
    void setMinTime(float t);
    void setSlowingTime(float t);

  private:
    void Turn(float f);
    void Report(int sector);

    struct Receiver {
        int token;
        Reward reward;
    };
    std::vector<Receiver> reward_;
    int nextToken_ = 1;
};

}  // namespace velmora
