#pragma once
// The wheels screen of the menu: the prize wheel spun for a watched video and
// the free spin wheel side by side, and the timed-reward chest under them.

namespace velmora {
class Canvas;
class MenuManager;
class Runtime;
}  // namespace velmora

namespace velmora::content::ui {

inline constexpr const char kChestName[] = "chest";

Canvas& BuildWheelScreen(Runtime& runtime, MenuManager& menu, int sortingOrder);

}  // namespace velmora::content::ui
