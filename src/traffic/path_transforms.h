#pragma once
// The way points of the ring road that exiting cars drive through after their
// road's end point. The points follow the grid of the level on the board, as
// the roads of the environment do.

#include "level/cell.h"
#include "platform/core/behaviour.h"

namespace velmora {

class PathTransforms : public Behaviour {
  public:
    Transform* EndPointBottom1 = nullptr;
    Transform* EndPointRight1 = nullptr;
    Transform* EndPointRight2 = nullptr;
    Transform* EndPointTop1 = nullptr;
    Transform* EndPointTop2 = nullptr;
    Transform* EndPointTop3 = nullptr;

    // Puts the six points where the ring road runs around a grid of that size.
    void Layout(Vec2i grid);

    // The scene's way points while their object is active, else null: cars ask
    // at every leg of their drive out, and a search of the scene is long.
    static PathTransforms* InScene();

  protected:
    void Awake() override;
    // Follows the level on the board (the level controller's CurrentLevel).
    void Update() override;
    void OnDestroy() override;

  private:
    Vec2i laidOutFor_{-1, -1};
};

}  // namespace velmora
