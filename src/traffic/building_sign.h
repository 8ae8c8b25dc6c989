#pragma once
// A sign on a building that falls over at the first tap, and stays down.

#include "traffic/environment_prop.h"

namespace velmora {

class Animator;

class BuildingSign : public EnvironmentProp {
  public:
    static const int fallTriggerId;

    Animator* animator = nullptr;

    bool hasFallen() const { return hasFallen_; }
    void Tap() override;

  protected:
    void Awake() override;

  private:
    bool hasFallen_ = false;
};

}  // namespace velmora
