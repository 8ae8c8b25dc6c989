#pragma once
// A coin count that runs up to its target: IncrementScore adds to the target
// and counts the shown score there over scoreAnimationDuration seconds.

#include "platform/core/behaviour.h"

namespace velmora {

class Text;

class scoreanimation : public Behaviour {
  public:
    Text* scoreText = nullptr;
    int score = 0;
    int targetScore = 50;
    float scoreAnimationDuration = 0.3f;

    void IncrementScore(int value);

  private:
    Routine Count();
    void ShowScore();
};

}  // namespace velmora
