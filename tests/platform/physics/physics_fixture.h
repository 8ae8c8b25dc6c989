/*
 * Builds small physics scenes and turns their contact callbacks into lines of text that tests can
 * compare. Box makes an object with a collider and a recorder, and the other builders extend it.
 * Step runs frames, during which the recorders append to the fixture's shared log. TakeLog then
 * hands over what has gathered since the last call, so a test usually builds, steps and takes the
 * log in that order.
 */
#pragma once
// A runtime with a physics world, helpers that build boxes, capsules and bodies,
// and a recorder that writes every contact and trigger report it receives.

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "support/runtime_fixture.h"

namespace velmora::testing {

// Appends "<object> <event> <other object>" to a shared log.
class ReportRecorder : public Component {
  public:
    explicit ReportRecorder(std::vector<std::string>& log) : log_(log) {}

    void OnCollisionEnter(const Collision& c) override {
        Write("enter", c.gameObject->name());
        // Each new contact overwrites this, while an exit leaves it alone, so it holds the latest
        // enter even after the objects part.
        lastCollision = c;
    }
    void OnCollisionExit(const Collision& c) override { Write("exit", c.gameObject->name()); }
    void OnTriggerEnter(Collider& other) override { Write("trigger-enter", other.gameObject().name()); }
    void OnTriggerExit(Collider& other) override { Write("trigger-exit", other.gameObject().name()); }

    Collision lastCollision;

  private:
    void Write(const char* what, const std::string& other) {
        log_.push_back(gameObject().name() + " " + what + " " + other);
    }
    // A reference, so recorders given the same list write into it in the order their reports
    // arrive.
    std::vector<std::string>& log_;
};

class PhysicsFixture : public RuntimeFixture {
  protected:
    PhysicsWorld& world() { return runtime->Get<PhysicsWorld>(); }

    // One physics step (a frame of exactly one fixed step).
    void Step(int n = 1) {
        for (int i = 0; i < n; ++i)
            runtime->Frame(Time::kFixedStep);
    }

    // Without a Rigidbody the object is a plain collider; callers add one to make it move.
    GameObject* Box(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1),
                    int layer = 0) {
        GameObject* o = runtime->CreateObject(name);
        o->SetLayer(layer);
        o->transform().SetPosition(position);
        o->AddComponent<BoxCollider>().SetSize(size);
        o->AddComponent<ReportRecorder>(log);
        return o;
    }

    GameObject* KinematicBox(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1),
                             int layer = 0) {
        GameObject* o = Box(name, position, size, layer);
        o->AddComponent<Rigidbody>().SetIsKinematic(true);
        return o;
    }

    GameObject* Trigger(const std::string& name, const Vec3& position, const Vec3& size = Vec3(1),
                        int layer = 0) {
        GameObject* o = Box(name, position, size, layer);
        o->GetComponent<BoxCollider>()->SetIsTrigger(true);
        return o;
    }

    std::vector<std::string> TakeLog() {
        std::vector<std::string> out;
        // Swapping empties the log but keeps the same vector object, which the recorders still
        // refer to.
        out.swap(log);
        return out;
    }

    std::vector<std::string> log;
};

using Events = std::vector<std::string>;

}  // namespace velmora::testing
