#pragma once
// A particle effect as data: when it plays, for how long, and a simple emission
// description from which the desktop draws puffs. No particle is simulated;
// which particles live at a moment follows from the description and the
// system's clock, so headless runs and the desktop agree.
//
// Clock: scaled game time. A non-looping system emits for `duration` and then
// stays alive until its last particle has lived `startLifetime`.

#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace velmora {

struct ParticleEmission {
    // Particles a second while emitting, from time 0.
    float rateOverTime = 10.0f;
    // Particles all at once when the system starts playing.
    int burstCount = 0;
    float startLifetime = 1.0f;
    float startSize = 0.3f;
    float startSpeed = 1.0f;
    // Half-angle in degrees of the cone around the object's +y the puffs fly in.
    float coneAngle = 25.0f;
};

class ParticleSystem : public Component {
  public:
    float duration = 1.0f;
    bool loop = false;
    // Plays each time the object becomes active.
    bool playOnAwake = true;
    Color startColor{1, 1, 1, 1};
    ParticleEmission emission;

    // On this system and, by default, every particle system below it. Play does
    // nothing on an inactive object or on a system already playing.
    void Play(bool withChildren = true);
    // Ends the emission; with `clear` the live particles go too.
    void Stop(bool withChildren = true, bool clear = false);
    // Removes the live particles; a playing system goes on emitting.
    void Clear(bool withChildren = true);

    // Between Play and Stop, or the end of a non-looping run's last particle.
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return emitting_; }
    // Particles may still be on screen.
    bool IsAlive() const { return alive_; }
    // Seconds since the last Play.
    float time() const { return time_; }
    // Number of times Play started the system, for tests and logs.
    int playCount() const { return playCount_; }

    // Ages of the live particles in emission order (bursts first), at most
    // `limit` of them; into `ages`, which is cleared first.
    std::vector<float> ParticleAges(size_t limit = 512) const;
    void ParticleAges(size_t limit, std::vector<float>& ages) const;

    // Every active and enabled particle system, in the order they became so:
    // the desktop's draw list.
    static const std::vector<ParticleSystem*>& All();

  protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

  private:
    std::vector<ParticleSystem*> Targets(bool withChildren);

    bool playing_ = false;
    bool emitting_ = false;
    bool alive_ = false;
    float time_ = 0.0f;
    float emitEnd_ = 0.0f;    // clock value at which emission ended
    float clearedAt_ = 0.0f;  // particles born before this are gone
    int playCount_ = 0;
};

}  // namespace velmora
