#pragma once
// Base of a behaviour that owns a screen-space canvas: on start it matches the
// canvas to the screen's height when the screen is wider than the layout, and a
// frame later it records the canvas's width.

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

namespace velmora {

class Canvas;
class CanvasScaler;
class RectTransform;

class UICanvasAbstract : public Behaviour {
  public:
    // Authored on the object.
    Canvas* mainCanvas = nullptr;
    RectTransform* mainPanel = nullptr;
    CanvasScaler* mainCanvasScaler = nullptr;

    // Width of the main canvas's rectangle, in canvas units; 0 until a frame after start.
    float CanvasWidth() const { return canvasWidth_; }

    virtual void Show() = 0;
    virtual void Hide() = 0;

  protected:
    void Start() override;

  private:
    Routine RecordCanvasWidth();
    float canvasWidth_ = 0.0f;
};

}  // namespace velmora
