#pragma once
// Position, rotation and scale of an object, relative to its parent, and the
// object hierarchy. World values are derived from the parent chain on demand.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace velmora {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return owner_; }

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Moves this object under `parent` (nullptr: to the root). With worldPositionStays
    // the world pose is kept, else the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name; "a/b" walks down a path.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;

    // Local values.
    const Vec3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vec3& p) {
        localPosition_ = p;
        Touch();
    }
    const Quat& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quat& q);
    const Vec3& localScale() const { return localScale_; }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        Touch();
    }
    // Euler angles in degrees, each in [0, 360). Angles set through the Euler
    // setter read back exactly as set (wrapped), not as a round trip through a
    // quaternion.
    Vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const Vec3& degrees);

    // World values.
    Vec3 position() const;
    void SetPosition(const Vec3& p);
    Quat rotation() const;
    void SetRotation(const Quat& q);
    Vec3 eulerAngles() const;
    void SetEulerAngles(const Vec3& degrees);
    Vec3 lossyScale() const;

    Mat4 localToWorldMatrix() const;
    Mat4 worldToLocalMatrix() const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 InverseTransformPoint(const Vec3& p) const;
    Vec3 TransformDirection(const Vec3& d) const;
    Vec3 InverseTransformDirection(const Vec3& d) const;

    Vec3 forward() const { return rotation() * Vec3(0, 0, 1); }
    Vec3 right() const { return rotation() * Vec3(1, 0, 0); }
    Vec3 up() const { return rotation() * Vec3(0, 1, 0); }

    void Translate(const Vec3& worldDelta) { SetPosition(position() + worldDelta); }
    // Turns by Euler angles in the object's own frame.
    void Rotate(const Vec3& degrees);
    void LookAt(const Vec3& worldTarget, const Vec3& worldUp = Vec3(0, 1, 0));

    // Change stamps, for readers that keep world values: every write of local
    // values or of the parent takes the next number of a count shared by all
    // transforms. A world value read when the count stood at N still holds
    // while this transform and every one above it have a stamp of at most N.
    static uint64_t writeCount() { return writes_; }
    uint64_t changedAt() const { return changedAt_; }
    // Whether this transform or one above it changed after the count stood at `count`.
    bool ChangedSince(uint64_t count) const;

    // A log of writes for one reader that keeps world values of many objects
    // (the physics world): a watched transform goes on the log at its first
    // write after the log was last taken, so the reader visits only what moved.
    void Watch() const { watched_ = true; }
    // Hands over the watched transforms written since the last take, each
    // once, and empties the log. False when more were written than the log
    // holds (kWrittenLogLimit): then `out` is incomplete and everything must
    // be read again. The pointers are only for comparing: some may be gone.
    static constexpr size_t kWrittenLogLimit = 4096;
    static bool TakeWrittenLog(std::vector<const Transform*>& out);

  private:
    friend class GameObject;
    friend class Runtime;
    void DetachFromParent();
    void Touch() {
        if (watched_ && changedAt_ <= loggedAfter_)
            Log();
        changedAt_ = ++writes_;
    }
    void Log() const;

    inline static uint64_t writes_ = 0;
    // The write count when the log was last taken.
    inline static uint64_t loggedAfter_ = 0;

    GameObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0, 0, 0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
    bool hasEulerHint_ = true;
    Vec3 eulerHint_{0, 0, 0};
    uint64_t changedAt_ = 0;
    mutable bool watched_ = false;
};

}  // namespace velmora
