/*
 * Checks particle systems and the animator through their public calls. The particle tests build a
 * system on the fixture's runtime, step it in frames of 1/60 s and read back its state, so a frame
 * count stands for a time. Emitting, playing and alive are separate states, and the checks sit
 * just before and just after the moment one of them changes. ParticleSystem::All() is shared
 * between systems, so the list test looks for its own by address. The animator test needs no
 * runtime and works on a lone Animator.
 */
#include <algorithm>

#include "platform/render/animator.h"
#include "platform/render/name_hash.h"
#include "platform/render/particle_system.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

class ParticleTest : public RuntimeFixture {
  protected:
    // The object is inactive while the component is added and filled in, so the activation at the
    // end already sees the final playOnAwake and duration.
    ParticleSystem& Make(bool playOnAwake) {
        GameObject* go = runtime->CreateObject("Puff");
        go->SetActive(false);
        auto& ps = go->AddComponent<ParticleSystem>();
        ps.playOnAwake = playOnAwake;
        ps.duration = 1.0f;
        ps.emission.startLifetime = 0.5f;
        go->SetActive(true);
        return ps;
    }
};

TEST_F(ParticleTest, OneShotPlaysForItsDurationThenUntilItsLastParticleDies) {
    ParticleSystem& ps = Make(false);
    EXPECT_FALSE(ps.isPlaying());
    ps.Play();
    EXPECT_TRUE(ps.isPlaying());
    Frames(59);  // 0.98 s
    EXPECT_TRUE(ps.isEmitting());
    // Emission ends at 1.0 s, but a particle born just before that lives 0.5 s more, so the system
    // still counts as playing until about 1.5 s.
    Frames(2);  // 1.02 s
    EXPECT_FALSE(ps.isEmitting());
    EXPECT_TRUE(ps.isPlaying());
    Frames(28);  // 1.48 s
    EXPECT_TRUE(ps.IsAlive());
    Frames(2);  // 1.52 s
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_EQ(ps.playCount(), 1);
}

TEST_F(ParticleTest, LoopingPlaysUntilStoppedAndPausesWithTimeScale) {
    ParticleSystem& ps = Make(false);
    ps.loop = true;
    ps.Play();
    // Three seconds, three times the duration: without loop, emission would have ended after the
    // first.
    Frames(180);
    EXPECT_TRUE(ps.isEmitting());
    runtime->time().SetTimeScale(0);
    float t = ps.time();
    Frames(10);
    EXPECT_EQ(ps.time(), t);
    runtime->time().SetTimeScale(1);
    ps.Stop();
    // After Stop a system is no longer playing even while particles remain, unlike a one-shot that
    // runs out by itself.
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_TRUE(ps.IsAlive());  // the last puffs fade out
    // 31 frames are 0.52 s, just over the 0.5 s lifetime of a particle born right before Stop.
    Frames(31);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleTest, PlaysOnActivationAndClearsOnDeactivation) {
    ParticleSystem& ps = Make(true);
    EXPECT_TRUE(ps.isPlaying());
    ps.gameObject().SetActive(false);
    EXPECT_FALSE(ps.isPlaying());
    EXPECT_FALSE(ps.IsAlive());
    ps.Play();  // an inactive system does not play
    EXPECT_FALSE(ps.isPlaying());
    ps.gameObject().SetActive(true);
    // One start came from the activation in Make and one from this one; the Play on the inactive
    // system is not counted.
    EXPECT_EQ(ps.playCount(), 2);
    // Play while playing does not restart.
    Frames(6);
    ps.Play();
    EXPECT_GT(ps.time(), 0.0f);
    EXPECT_EQ(ps.playCount(), 2);
}

TEST_F(ParticleTest, TheDrawListHoldsTheActiveSystemsOnly) {
    // Counts instead of searching, so a system entered twice would show up as 2.
    auto listed = [](const ParticleSystem& ps) {
        const auto& all = ParticleSystem::All();
        return std::count(all.begin(), all.end(), &ps);
    };
    ParticleSystem& a = Make(false);
    ParticleSystem& b = Make(true);
    // Being listed depends on being active and enabled, not on playing: a has never been started.
    EXPECT_EQ(1, listed(a));
    EXPECT_EQ(1, listed(b));
    a.gameObject().SetActive(false);
    b.SetEnabled(false);
    EXPECT_EQ(0, listed(a));
    EXPECT_EQ(0, listed(b));
    a.gameObject().SetActive(true);
    EXPECT_EQ(1, listed(a));
    // The size is compared because the reference a must not be used once its object is destroyed.
    const size_t before = ParticleSystem::All().size();
    runtime->DestroyImmediate(&a.gameObject());
    EXPECT_EQ(before - 1, ParticleSystem::All().size()) << "a destroyed system leaves the list";
}

TEST_F(ParticleTest, PlayReachesChildSystems) {
    ParticleSystem& parent = Make(false);
    GameObject* child = runtime->CreateObject("Sparks", &parent.transform());
    auto& sparks = child->AddComponent<ParticleSystem>();
    sparks.playOnAwake = false;
    parent.Play();
    EXPECT_TRUE(sparks.isPlaying());
    // With false the stop stays with the parent. The plain Stop below reaches the child even
    // though the parent has already stopped.
    parent.Stop(false);
    EXPECT_TRUE(sparks.isPlaying());
    parent.Stop();
    EXPECT_FALSE(sparks.isPlaying());
}

TEST_F(ParticleTest, LiveParticlesFollowTheEmissionDescription) {
    ParticleSystem& ps = Make(false);
    ps.emission.rateOverTime = 10;
    ps.emission.burstCount = 3;
    ps.Play();
    Frames(27);  // 0.45 s: the burst and births at 0, 0.1 .. 0.4
    std::vector<float> ages = ps.ParticleAges();
    // Three from the burst and five from the steady rate, oldest first.
    ASSERT_EQ(ages.size(), 8u);
    EXPECT_NEAR(ages.front(), 0.45f, 1e-4f);
    EXPECT_NEAR(ages.back(), 0.05f, 1e-4f);
    Frames(30);  // 0.95 s: the burst and the first births have died
    // At 0.95 s the births at 0.5, 0.6, 0.7, 0.8 and 0.9 are still within their 0.5 s.
    EXPECT_EQ(ps.ParticleAges().size(), 5u);
    ps.Clear();
    EXPECT_TRUE(ps.ParticleAges().empty());
    EXPECT_TRUE(ps.isEmitting());
}

TEST(AnimatorTest, TriggersByNameOrIdAreRecordedInOrder) {
    Animator animator;
    static const int kCollided = Animator::StringToHash("Collided Trigger");
    EXPECT_EQ(kCollided, NameHash("Collided Trigger"));
    animator.SetTrigger(kCollided);
    animator.SetTrigger("Collided 90 Degrees Trigger");
    animator.SetTrigger("Collided Trigger");
    // The log holds names even for a trigger set by id, so an id must lead back to its name.
    EXPECT_EQ(
        animator.triggerLog(),
        (std::vector<std::string>{"Collided Trigger", "Collided 90 Degrees Trigger", "Collided Trigger"}));
    EXPECT_TRUE(animator.IsTriggerSet("Collided Trigger"));
    // One reset clears a trigger that was set twice: it is a flag, not a count.
    animator.ResetTrigger(kCollided);
    EXPECT_FALSE(animator.IsTriggerSet("Collided Trigger"));
    EXPECT_TRUE(animator.IsTriggerSet("Collided 90 Degrees Trigger"));

    animator.SetBool("Open", true);
    animator.SetFloat("Speed", 2.5f);
    animator.SetInteger(Animator::StringToHash("State"), 3);
    EXPECT_TRUE(animator.GetBool(Animator::StringToHash("Open")));
    EXPECT_EQ(animator.GetFloat("Speed"), 2.5f);
    EXPECT_EQ(animator.GetInteger("State"), 3);
    EXPECT_EQ(animator.GetInteger("Unset"), 0);

    animator.Play("Fall");
    EXPECT_EQ(animator.currentState(), "Fall");
    EXPECT_EQ(animator.stateLog().size(), 1u);
    // An id that no name was hashed to is shown as its number after a #.
    EXPECT_EQ(NameOfHash(12345), "#12345");
}

}  // namespace
}  // namespace velmora
