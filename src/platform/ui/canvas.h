#pragma once
// A surface that UI elements are drawn on. A screen-space canvas covers the
// screen and is drawn over the world; a world-space canvas is a panel in the
// scene, placed by its Transform. Disabling the Canvas component hides
// everything under it and takes it out of pointer routing.
//
// Pointer routing reaches screen-space canvases only. A world-space canvas's
// buttons are reached through physics rays and ExecuteSubmit, as the game's
// touch input does, so a press on such a panel still reaches the input surface.

#include <functional>
#include <map>

#include "platform/core/component.h"

namespace velmora {

class GameObject;
class RectTransform;

enum class RenderMode { ScreenSpaceOverlay, WorldSpace };

class Canvas : public Component {
  public:
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    // Canvases draw, and take pointers, in ascending order; ties by hierarchy order.
    int sortingOrder = 0;
    // A nested canvas sorts by its own order only with this set.
    bool overrideSorting = false;

    // Pixels per canvas unit of a root screen-space canvas: its CanvasScaler's,
    // else `constantScaleFactor`. A world-space or nested canvas has 1.
    float scaleFactor() const;
    float constantScaleFactor = 1.0f;

    bool isRootCanvas() const;
    // The furthest canvas at or above this one (itself when it is a root).
    Canvas* rootCanvas() const;
    bool isScreenSpace() const;
    RectTransform& rectTransform();

    // `listener` runs each time the canvas comes on: enabled, on an active object.
    int AddEnabledListener(std::function<void()> listener);
    void RemoveEnabledListener(int id);

  protected:
    // Known to the runtime's GraphicRegistry from Awake to OnDestroy.
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

  private:
    std::map<int, std::function<void()>> enabledListeners_;
    int nextListener_ = 1;
};

// A disabled Canvas at or above the object hides it from the player.
bool IsHiddenByCanvas(const GameObject& object);

}  // namespace velmora
