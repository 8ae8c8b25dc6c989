#pragma once
// A fresh runtime with helpers to build canvases and elements and to send
// pointer events through a frame.

#include <string>
#include <type_traits>

#include "platform/render/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_scaler.h"
#include "platform/ui/event_system.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "support/runtime_fixture.h"

namespace velmora::testing {

class UiFixture : public RuntimeFixture {
  protected:
    GameObject* MakeCanvas(const std::string& name, int sortingOrder = 0) {
        GameObject* go = runtime->CreateObject(name);
        go->AddComponent<RectTransform>();
        go->AddComponent<Canvas>().sortingOrder = sortingOrder;
        go->AddComponent<CanvasScaler>();
        return go;
    }

    // An element centred on `position` (canvas units from the parent's centre)
    // of the given size.
    GameObject* MakeRect(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
        GameObject* go = runtime->CreateObject(name, &parent->transform());
        auto& rt = go->AddComponent<RectTransform>();
        rt.sizeDelta = size;
        rt.SetAnchoredPosition(position);
        return go;
    }

    // A control of type T hit through an Image (or the graphic T itself).
    template <class T>
    T& Make(const std::string& name, GameObject* parent, Vec2 position, Vec2 size) {
        GameObject* go = MakeRect(name, parent, position, size);
        if constexpr (!std::is_base_of_v<Graphic, T>)
            go->AddComponent<Image>();  // what the control is hit through
        return go->AddComponent<T>();
    }

    EventSystem& events() { return runtime->Get<EventSystem>(); }
    void Press(Vec2 p) {
        events().PointerDown(p);
        Frames(1);
    }
    void Move(Vec2 p) {
        events().PointerMove(p);
        Frames(1);
    }
    void Release(Vec2 p) {
        events().PointerUp(p);
        Frames(1);
    }
    void Tap(Vec2 p) {
        events().PointerDown(p);
        events().PointerUp(p);
        Frames(1);
    }
};

}  // namespace velmora::testing
