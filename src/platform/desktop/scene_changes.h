#pragma once
// What changed in the picture since the frame before. Each thing drawn is
// known by an id, a key of everything it is drawn with, and the pixels it can
// reach (its own and those its shadow can fall on); one whose key or reach
// changed, that appeared or that vanished marks its old and new pixels.
// Things drawn afresh every frame (particles) mark theirs, this frame's and
// the last's. A change of the view key (the camera, the light, the picture's
// size) marks the whole picture.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/desktop/dirty_region.h"

namespace velmora::desktop {

class SceneChanges {
  public:
    void Begin(uint64_t viewKey, int width, int height);
    void Item(const void* id, uint64_t key, const PixelRect& reach);
    void Always(const PixelRect& reach);
    // What to draw this frame.
    const DirtyRegion& End();

    // The next frame is drawn whole (the kept picture was lost or drawn over).
    void Forget() { known_ = false; }

  private:
    struct Seen {
        uint64_t key = 0;
        PixelRect reach;
        uint64_t frame = 0;
    };
    std::unordered_map<const void*, Seen> items_;
    std::vector<PixelRect> always_, lastAlways_;
    DirtyRegion dirty_;
    uint64_t viewKey_ = 0;
    uint64_t frame_ = 0;
    bool known_ = false;
};

}  // namespace velmora::desktop
