#pragma once
// The hit detector of a pedestrian: a car that runs into it fails the level.
// For 0.3 s a frozen copy of the car stands where it hit while the car itself
// is hidden; then the fail panel comes up. One fail per level ("istrigger").

#include <memory>

#include "platform/core/behaviour.h"

namespace velmora {

class GameObject;

class Detectcar : public Behaviour {
  public:
    static constexpr float kFailDelay = 0.3f;
    static constexpr int kCrashChild = 2;  // the car's child shown on the frozen copy

    // The detector that started last.
    static Detectcar* instance;

    bool isFail = false;
    GameObject* tmp = nullptr;       // the car that hit
    GameObject* tempInst = nullptr;  // its short-lived copy

    void showLevelFail();
    void OnTriggerEnter(Collider& other) override;

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    std::weak_ptr<void> tmpAlive_;
};

}  // namespace velmora
