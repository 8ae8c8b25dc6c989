#pragma once
// A gate on the road out of the lot. It opens for a large vehicle (its object
// name carries "3x6", "3x9" or "3x5"), shows an emoji above it, and closes 1 s
// after the last such vehicle entered.

#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/template.h"

namespace velmora {

class TriggerExample : public Behaviour {
  public:
    static constexpr float kCloseDelay = 1.0f;
    static constexpr float kEmojiLifetime = 0.9f;
    static constexpr float kEmojiHeight = 5.0f;
    static constexpr float kEmojiScale = 4.5f;

    std::vector<const Template*> emojis;
    int _tempInt = 0;
    // True while the gate stands open for a vehicle.
    bool isGateClosed = false;

    void CloseGateFlag();
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace velmora
