/*
 * Connects a snap list to the scene: it feeds the list frame time and copies the resulting tints
 * and offset to the images and the row.
 */
#include "platform/kit/snap_list_view.h"

#include "platform/core/runtime.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace velmora {

SnapList& SnapListView::List() {
    // Built on first use, so callers may advance before Start; panels added later do not change
    // the list's count.
    if (!list_) {
        list_ = std::make_unique<SnapList>(static_cast<int>(panels.size()), settings);
        // The row's starting x is the base for every later offset; adding to the current x instead
        // would accumulate the shift.
        if (row)
            rowX_ = row->anchoredPosition().x;
        Apply();
    }
    return *list_;
}

void SnapListView::Start() {
    List();
}

bool SnapListView::Advance() {
    const bool moved = List().Advance();
    // Shows the new tints in the same call, while the slide follows in Update.
    Apply();
    return moved;
}

int SnapListView::selectedIndex() {
    return List().selectedIndex();
}

void SnapListView::Update() {
    if (!List().snapping())
        return;
    list_->Update(GameTime().deltaTime());
    Apply();
}

void SnapListView::Apply() {
    for (size_t i = 0; i < panels.size(); ++i)
        if (panels[i])
            panels[i]->color = list_->Tint(static_cast<int>(i));
    if (row)
        row->SetAnchoredPosition(Vec2(rowX_ + list_->offset(), row->anchoredPosition().y));
}

}  // namespace velmora
