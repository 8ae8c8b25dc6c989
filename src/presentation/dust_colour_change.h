#pragma once
// The exhaust smoke's colour from the stored "dust_Colour": 0 white, 1 red,
// 2 blue, 3 green, anything else purple; read when the object starts and every
// frame.

#include "platform/core/behaviour.h"
#include "platform/core/math.h"

namespace velmora {

class ParticleSystem;

class dust_colourChange : public Behaviour {
  public:
    static Color ColourFor(int dustColour);

  protected:
    void Start() override;
    void Update() override;

  private:
    void Apply();

    // Found once: components stay until their object goes, this one with them.
    ParticleSystem* particles_ = nullptr;
};

}  // namespace velmora
