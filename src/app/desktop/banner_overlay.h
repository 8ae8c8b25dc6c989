#pragma once
// The desktop's picture of the banner views on screen: each a plate where the
// SDK places it, with a "Test ad" label. A press on one is a click on its ad.
// Above every screen of the game, under a full-screen test ad.

#include <cstddef>
#include <vector>

namespace velmora {
class Canvas;
class GameObject;
class Runtime;
class Text;
}  // namespace velmora

namespace velmora::desktop {

class BannerOverlay {
  public:
    // Builds the canvas, kept across scene loads.
    explicit BannerOverlay(Runtime& runtime);

    // Follows the SDK's banner views.
    void Tick();
    // Plates showing now.
    int visibleCount() const;

  private:
    struct Plate {
        GameObject* root = nullptr;
        Text* kind = nullptr;
    };
    Plate& PlateAt(size_t index);

    Runtime& runtime_;
    Canvas* canvas_ = nullptr;
    std::vector<Plate> plates_;
};

}  // namespace velmora::desktop
