#pragma once
// A SnapList shown on screen: a row of images, each tinted as the list says,
// on a row rectangle that slides so the selected image stands where the first
// one stood. The panels are fixed once the list is first used or started.

#include <memory>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/kit/snap_list.h"

namespace velmora {

class Image;
class RectTransform;

class SnapListView : public Behaviour {
  public:
    std::vector<Image*> panels;
    RectTransform* row = nullptr;  // optional: a row that stays put
    SnapListSettings settings;

    // One panel on; false when the list has no panels or stops at its end.
    bool Advance();
    int selectedIndex();

  protected:
    void Start() override;
    void Update() override;

  private:
    SnapList& List();
    void Apply();

    std::unique_ptr<SnapList> list_;
    float rowX_ = 0;
};

}  // namespace velmora
