/*
 * Keeps a clock and a few flags for each system and works out particle ages from them on request.
 * Play restarts the clock, and Update moves it on, ending first the emission and then the system's
 * life. Stop and Clear note clock values that ParticleAges uses as limits on births. Enabled
 * systems are also held, as plain pointers, in the shared list behind All.
 */
#include "platform/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/core/runtime.h"

namespace velmora {

std::vector<ParticleSystem*> ParticleSystem::Targets(bool withChildren) {
    if (!withChildren)
        return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // A system that no longer emits but still has live particles passes this test and starts
        // again from 0, which drops the old particles.
        if (!ps->gameObject().activeInHierarchy() || (ps->playing_ && ps->emitting_))
            continue;
        ps->playing_ = ps->emitting_ = ps->alive_ = true;
        ps->time_ = ps->emitEnd_ = ps->clearedAt_ = 0.0f;
        ++ps->playCount_;
    }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        // A second Stop must not move the end forward, or ParticleAges would count births from
        // after the emission stopped.
        if (ps->emitting_)
            ps->emitEnd_ = ps->time_;
        ps->playing_ = ps->emitting_ = false;
        if (clear)
            ps->alive_ = false;
    }
}

void ParticleSystem::Clear(bool withChildren) {
    for (ParticleSystem* ps : Targets(withChildren)) {
        ps->clearedAt_ = ps->time_;
        if (!ps->emitting_)
            ps->alive_ = false;
    }
}

namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> systems;
    return systems;
}
}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Registry();
}

void ParticleSystem::OnEnable() {
    Registry().push_back(this);
    // This system only: those below it follow their own playOnAwake.
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::OnDisable() {
    auto& r = Registry();
    r.erase(std::remove(r.begin(), r.end(), this), r.end());
    Stop(false, true);
}

void ParticleSystem::Update() {
    // Only a drawer reads the particles' clock: unseen frames leave it be.
    if (StopUpdatesUnseen())
        return;
    if (!alive_)
        return;
    time_ += gameObject().runtime().time().deltaTime();
    if (emitting_ && !loop && time_ >= duration) {
        emitting_ = false;
        // Uses `duration` and not the clock, so the births do not depend on frame length: a frame
        // from 0.95 to 1.05 with duration 1 still ends the emission at 1.
        emitEnd_ = duration;
    }
    if (!emitting_ && time_ - emitEnd_ >= emission.startLifetime) {
        alive_ = false;
        playing_ = false;
    }
}

std::vector<float> ParticleSystem::ParticleAges(size_t limit) const {
    std::vector<float> ages;
    ParticleAges(limit, ages);
    return ages;
}

void ParticleSystem::ParticleAges(size_t limit, std::vector<float>& ages) const {
    ages.clear();
    if (!alive_)
        return;
    const float life = emission.startLifetime;
    auto add = [&](float born) {
        float age = time_ - born;
        if (born >= clearedAt_ && age >= 0 && age < life && ages.size() < limit)
            ages.push_back(age);
    };
    for (int i = 0; i < emission.burstCount; ++i)
        add(0.0f);
    if (emission.rateOverTime <= 0)
        return;
    // Births at k / rate; only those within one lifetime of now, after the
    // last clear and before the emission ended, can be alive.
    const double rate = emission.rateOverTime;
    const double end = emitting_ ? time_ : emitEnd_;
    // Skips births too old to matter, so a long-running loop costs no more than a fresh one. At
    // time 100 with life 1 and rate 10, k starts at 990; that particle is exactly 1 old and add
    // turns it away.
    double from = std::max({0.0, static_cast<double>(time_) - life, static_cast<double>(clearedAt_)});
    for (auto k = static_cast<long long>(std::ceil(from * rate)); ages.size() < limit; ++k) {
        double born = static_cast<double>(k) / rate;
        if (born > end)
            break;
        add(static_cast<float>(born));
    }
}

}  // namespace velmora
