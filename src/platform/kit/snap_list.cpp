/*
 * Tracks which panel is selected and eases the row's offset towards it. A step changes the
 * selection at once and leaves the offset to catch up over later updates.
 */
#include "platform/kit/snap_list.h"

#include <cmath>

#include "platform/core/check.h"

namespace velmora {

SnapList::SnapList(int panelCount, SnapListSettings settings)
    : count_(panelCount), settings_(settings), selected_(panelCount > 0 ? 0 : -1) {
    VELMORA_CHECK(panelCount >= 0, "a snap list cannot have a negative number of panels");
    VELMORA_CHECK(std::isfinite(settings_.snapTime) && settings_.snapTime >= 0, "snap time must be >= 0");
}

bool SnapList::Advance() {
    if (count_ == 0)
        return false;
    int next = selected_ + 1;
    if (next == count_) {
        if (!settings_.loop)
            return false;
        next = 0;
    }
    selected_ = next;
    // Starts from the current offset, not a rest position, so a step taken during a snap continues
    // without a jump.
    from_ = offset_;
    elapsed_ = 0;
    snapping_ = true;
    // A zero snap time finishes within this call, since 0 >= 0 in Update.
    if (settings_.snapTime == 0)
        Update(0);
    return true;
}

void SnapList::SnapTo(int index) {
    VELMORA_CHECK(index >= 0 && index < count_, "no such panel in the snap list");
    selected_ = index;
    offset_ = RestOffset(index);
    snapping_ = false;
}

void SnapList::Update(float dt) {
    if (!snapping_ || !std::isfinite(dt) || dt < 0)
        return;
    elapsed_ += dt;
    float target = RestOffset(selected_);
    // Landing on the exact target also keeps a zero snap time out of the division below.
    if (elapsed_ >= settings_.snapTime) {
        offset_ = target;
        snapping_ = false;
        return;
    }
    offset_ = from_ + (target - from_) * Evaluate(settings_.ease, elapsed_ / settings_.snapTime);
}

Color SnapList::Tint(int index) const {
    VELMORA_CHECK(index >= 0 && index < count_, "no such panel in the snap list");
    return index == selected_ ? settings_.selectedTint : settings_.otherTint;
}

}  // namespace velmora
