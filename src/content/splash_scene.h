#pragma once
// The first scene, "Splash": the objects that live for the whole run (the
// music), then the privacy gate with its panel and the loading bar that opens
// "Game". With `skipSplash` the scene opens "Game" at once, as a test run that
// starts at play wants.

namespace velmora {
class Runtime;
struct AppLinks;
}  // namespace velmora

namespace velmora::content {

void BuildSplash(Runtime& runtime, bool skipSplash);

}  // namespace velmora::content
