/*
 * Each frame runs Begin, then Item or Always for what is drawn, then End, which returns the pixels
 * to redraw. The frame number stamped on each item is how End tells which ones vanished.
 */
#include "platform/desktop/scene_changes.h"

namespace velmora::desktop {

void SceneChanges::Begin(uint64_t viewKey, int width, int height) {
    ++frame_;
    dirty_.Reset(width, height);
    if (!known_ || viewKey != viewKey_)
        dirty_.AddAll();
    viewKey_ = viewKey;
    known_ = true;
    // This frame's list becomes the last one, and the older list's storage is reused.
    lastAlways_.swap(always_);
    always_.clear();
}

void SceneChanges::Item(const void* id, uint64_t key, const PixelRect& reach) {
    auto [at, added] = items_.try_emplace(id);
    Seen& seen = at->second;
    if (added || seen.key != key || seen.reach != reach) {
        if (!added)
            dirty_.Add(seen.reach);
        dirty_.Add(reach);
        seen.key = key;
        seen.reach = reach;
    }
    // Stamped even when nothing changed, or End would take the item for gone.
    seen.frame = frame_;
}

void SceneChanges::Always(const PixelRect& reach) {
    always_.push_back(reach);
    dirty_.Add(reach);
}

const DirtyRegion& SceneChanges::End() {
    for (auto it = items_.begin(); it != items_.end();) {
        if (it->second.frame == frame_) {
            ++it;
            continue;
        }
        dirty_.Add(it->second.reach);
        it = items_.erase(it);
    }
    for (const PixelRect& r : lastAlways_)
        dirty_.Add(r);
    dirty_.Resolve();
    return dirty_;
}

}  // namespace velmora::desktop
