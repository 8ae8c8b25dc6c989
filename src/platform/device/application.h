#pragma once
// The app's own life: a request to quit, which the front end (the window loop,
// the harness) honours after the frame in which it was made, by saving the
// preference store and ending the process with status 0.

namespace velmora::Application {

void Quit();
bool quitRequested();

}  // namespace velmora::Application
