#pragma once
// A row of panels with one selected panel. Advance() moves the selection on by
// one panel (from the last back to the first when the row loops) and the row's
// offset eases to the selected panel over the snap time, driven by Update(dt).
// The selected panel wears the selected tint and every other panel the other
// tint, from the moment of the step.

#include "platform/core/math.h"
#include "platform/tween/ease.h"

namespace velmora {

struct SnapListSettings {
    float panelSpacing = 1.0f;  // offset between neighbouring panels
    float snapTime = 0.1f;      // seconds; 0 snaps at once
    bool loop = true;           // past the last panel comes the first; else the last stays selected
    Ease ease = Ease::QuadOut;
    Color selectedTint{1, 1, 1, 1};
    Color otherTint{0, 0, 0, 1};
};

class SnapList {
  public:
    explicit SnapList(int panelCount, SnapListSettings settings = {});

    // One panel on; false when there is no panel or a row that does not loop is at its end.
    bool Advance();
    // Selects a panel and puts the row on it at once.
    void SnapTo(int index);
    // Advances the easing by `dt` seconds; negative or non-finite `dt` is ignored.
    void Update(float dt);

    int panelCount() const { return count_; }
    // -1 for a row without panels.
    int selectedIndex() const { return selected_; }
    Color Tint(int index) const;
    // The row's shift: at rest, minus the selected panel's index times the spacing.
    float offset() const { return offset_; }
    bool snapping() const { return snapping_; }

  private:
    float RestOffset(int index) const { return -static_cast<float>(index) * settings_.panelSpacing; }

    int count_;
    SnapListSettings settings_;
    int selected_;
    float offset_ = 0;
    float from_ = 0;
    float elapsed_ = 0;
    bool snapping_ = false;
};

}  // namespace velmora
