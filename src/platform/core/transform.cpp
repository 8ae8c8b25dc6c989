/*
 * Stores each pose relative to its parent and works out world values by walking up the parent
 * chain at every call, so no cached world value has to be refreshed when an ancestor moves. World
 * setters convert their value into the parent's frame and store it locally. Writes of local values
 * or of the parent end in Touch, which stamps the transform from a shared counter. ChangedSince
 * compares those stamps along the chain, and the log collects watched transforms at their first
 * write after each take.
 */
#include "platform/core/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/core/check.h"
#include "platform/core/game_object.h"

namespace velmora {

namespace {
Vec3 WrapEuler(const Vec3& e) {
    return Vec3(WrapAngle360(e.x), WrapAngle360(e.y), WrapAngle360(e.z));
}
}  // namespace

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_)
        return;
    VELMORA_CHECK(parent != this && !(parent && parent->IsChildOf(*this)), "SetParent would make a cycle");
    // World values come from the parent chain, so they must be read before the old parent is let
    // go.
    Vec3 worldPos = position();
    Quat worldRot = rotation();
    Vec3 worldScale = lossyScale();
    DetachFromParent();
    parent_ = parent;
    if (parent_)
        parent_->children_.push_back(this);
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Scale is divided axis by axis: world 6 under a parent of 2 gives local 3. A parent axis
        // of 0 gives 0 instead of a division by zero.
        Vec3 ps = parent_ ? parent_->lossyScale() : Vec3(1);
        localScale_ = Vec3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                           ps.z != 0 ? worldScale.z / ps.z : 0);
    }
    // Needed even when the local values are kept: a root moved under a parent gets a new world
    // pose, and DetachFromParent has stamped nothing for it.
    Touch();
    owner_.OnParentChanged();
}

void Transform::DetachFromParent() {
    if (!parent_)
        return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    Touch();
}

Transform* Transform::GetChild(int index) const {
    VELMORA_CHECK(index >= 0 && index < childCount(), "GetChild index out of range");
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    // Each turn matches one name among the direct children: "a/b" finds "a", then "b" below it. Of
    // several children with the same name the first wins, and an empty path yields this transform
    // itself.
    const Transform* current = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view head = path.substr(0, slash);
        const Transform* next = nullptr;
        for (Transform* c : current->children_) {
            if (c->gameObject().name() == head) {
                next = c;
                break;
            }
        }
        if (!next)
            return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

int Transform::GetSiblingIndex() const {
    if (!parent_)
        return 0;
    auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_)
        return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the top index means the end; SetAsLastSibling relies on this
    // with its huge index. Moving A to 1 in A, B, C gives B, A, C.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // The walk starts at this transform, so it counts as a child of itself.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor)
            return true;
    return false;
}

void Transform::SetLocalRotation(const Quat& q) {
    localRotation_ = glm::normalize(q);
    // The stored angles no longer describe the rotation; left valid, they would be read back by
    // localEulerAngles.
    hasEulerHint_ = false;
    Touch();
}

Vec3 Transform::localEulerAngles() const {
    return hasEulerHint_ ? WrapEuler(eulerHint_) : QuatToEuler(localRotation_);
}

void Transform::SetLocalEulerAngles(const Vec3& degrees) {
    localRotation_ = EulerToQuat(degrees);
    // Kept unwrapped and wrapped on reading: 370 is stored as given and reads back as 10.
    eulerHint_ = degrees;
    hasEulerHint_ = true;
    Touch();
}

namespace {
struct WrittenLog {
    std::vector<const Transform*> written;
    bool overflow = false;
};
WrittenLog& Written() {
    static WrittenLog log;
    return log;
}
}  // namespace

void Transform::Log() const {
    WrittenLog& log = Written();
    if (log.written.size() >= kWrittenLogLimit) {
        log.overflow = true;
        return;
    }
    // TakeWrittenLog swaps in the reader's vector, whose capacity may be small. Reserving up to
    // the limit at once spares later writes from growing it.
    if (log.written.capacity() < kWrittenLogLimit)
        log.written.reserve(kWrittenLogLimit);
    log.written.push_back(this);
}

bool Transform::TakeWrittenLog(std::vector<const Transform*>& out) {
    WrittenLog& log = Written();
    // The swap hands over the entries without copying and keeps the reader's buffer for the next
    // round; its old contents are then dropped.
    out.swap(log.written);
    log.written.clear();
    const bool complete = !log.overflow;
    log.overflow = false;
    // Touch compares the old stamp with this count. Taken at 10, a write stamped 11 goes on the
    // log; the next write sees 11 above 10 and adds no second entry.
    loggedAfter_ = writes_;
    return complete;
}

bool Transform::ChangedSince(uint64_t count) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t->changedAt_ > count)
            return true;
    return false;
}

Vec3 Transform::position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(const Vec3& p) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(p) : p;
    Touch();
}

Quat Transform::rotation() const {
    return parent_ ? parent_->rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(const Quat& q) {
    // Undoes the parent's rotation from the left, so that rotation(), which multiplies parent by
    // local, gives q again.
    SetLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}

Vec3 Transform::eulerAngles() const {
    if (!parent_)
        return localEulerAngles();
    return QuatToEuler(rotation());
}

void Transform::SetEulerAngles(const Vec3& degrees) {
    // Without a parent, world and local angles are the same, so the Euler setter can keep them
    // exactly as given.
    if (!parent_) {
        SetLocalEulerAngles(degrees);
        return;
    }
    SetRotation(EulerToQuat(degrees));
}

Vec3 Transform::lossyScale() const {
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Mat4 Transform::localToWorldMatrix() const {
    Mat4 local = glm::translate(Mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                 glm::scale(Mat4(1), localScale_);
    return parent_ ? parent_->localToWorldMatrix() * local : local;
}

Mat4 Transform::worldToLocalMatrix() const {
    return glm::inverse(localToWorldMatrix());
}

Vec3 Transform::TransformPoint(const Vec3& p) const {
    // Scale, then rotation, then translation, the same order as in localToWorldMatrix.
    Vec3 local = localRotation_ * (localScale_ * p) + localPosition_;
    return parent_ ? parent_->TransformPoint(local) : local;
}

Vec3 Transform::InverseTransformPoint(const Vec3& p) const {
    // The parent chain is undone first, from the root down, then this transform's translation,
    // rotation and scale. An axis scaled to 0 cannot be inverted and yields 0.
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(p) : p;
    Vec3 v = glm::inverse(localRotation_) * (inParent - localPosition_);
    return Vec3(localScale_.x != 0 ? v.x / localScale_.x : 0, localScale_.y != 0 ? v.y / localScale_.y : 0,
                localScale_.z != 0 ? v.z / localScale_.z : 0);
}

Vec3 Transform::TransformDirection(const Vec3& d) const {
    return rotation() * d;
}

Vec3 Transform::InverseTransformDirection(const Vec3& d) const {
    return glm::inverse(rotation()) * d;
}

void Transform::Rotate(const Vec3& degrees) {
    // Multiplying on the right turns about the object's own axes; on the left it would turn about
    // the parent's.
    SetLocalRotation(localRotation_ * EulerToQuat(degrees));
}

void Transform::LookAt(const Vec3& worldTarget, const Vec3& worldUp) {
    Vec3 dir = worldTarget - position();
    // A target at the object's own position gives no direction to normalise, so the rotation stays
    // as it is.
    if (glm::length(dir) < 1e-6f)
        return;
    dir = glm::normalize(dir);
    // Build a basis whose +z is `dir` in this left-handed-on-screen frame.
    Vec3 right = glm::cross(worldUp, dir);
    if (glm::length(right) < 1e-6f)
        right = Vec3(1, 0, 0);
    right = glm::normalize(right);
    Vec3 up = glm::cross(dir, right);
    glm::mat3 m(right, up, dir);
    SetRotation(glm::quat_cast(m));
}

}  // namespace velmora
