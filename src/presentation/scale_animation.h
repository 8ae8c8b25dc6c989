#pragma once
// A pulse: from the moment the object starts, the scale grows to maxScale,
// rests 0.5 s, goes to minScale, rests 0.5 s, and again. Each phase starts from
// scale 1 and eases with smoothstep, ending exactly on its target.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace velmora {

class ScaleAnimation : public Behaviour {
  public:
    static constexpr float kRest = 0.5f;

    float speed = 1;
    float maxScale = 1.2f;
    float minScale = 1;

    void StopAnimation();

  protected:
    void Start() override;

  private:
    Routine Loop();
    Routine ScalePhase(float target);

    RoutineHandle loop_;
};

}  // namespace velmora
