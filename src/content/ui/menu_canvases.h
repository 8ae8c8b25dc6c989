#pragma once
// The menu screens of the Game scene, with the menu manager that switches them:
// the main menu, settings, how to play, mode selection, the privacy policy, the
// exit question, the start-up popup, the loading screen before play, the store
// and the wheels. Every
// control sits on an object named after the action it runs (a script's
// `click NAME`), every screen on a canvas named after its field.

namespace velmora {
class Canvas;
class Runtime;
struct AppLinks;
struct SkinCatalogue;
}  // namespace velmora

namespace velmora::content::ui {

// `gameplay` is the in-game canvas that the menu hides and shows again for
// play. `links` and `skins` must outlive the scene.
void BuildMenu(Runtime& runtime, const AppLinks& links, const SkinCatalogue& skins, Canvas& gameplay);

}  // namespace velmora::content::ui
