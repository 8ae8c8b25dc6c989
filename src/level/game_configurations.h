#pragma once
// The game's tuning asset: speed values it carries and the tilt table that a hit
// car or obstacle wobbles through.

#include <vector>

#include "platform/tween/ease.h"

namespace velmora {

// One phase of the wobble.
struct CollisionData {
    Ease easeFunction = Ease::Linear;
    float duration = 0;  // seconds
    float offset = 0;    // tilt amplitude, multiplied into the hit direction

    Ease EaseFunction() const { return easeFunction; }
    float Duration() const { return duration; }
    float Offset() const { return offset; }
};

struct GameConfigurations {
    // Carried by the asset; car motion takes its limits from each car's template.
    float maxSpeed = 0;
    float acceleration = 0;
    std::vector<velmora::CollisionData> collisionData;  // phases, played in order

    float MaxSpeed() const { return maxSpeed; }
    float Acceleration() const { return acceleration; }
    const std::vector<velmora::CollisionData>& CollisionData() const { return collisionData; }
};

}  // namespace velmora
