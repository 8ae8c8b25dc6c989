#include "content/environment/sky_colour.h"

#include "platform/render/camera.h"

namespace velmora::content {

void SkyColour::OnEnable() {
    if (Camera* camera = Camera::main())
        camera->backgroundColor = haze;
}

void SkyColour::Update() {
    // The camera may come after the environment.
    if (Camera* camera = Camera::main())
        camera->backgroundColor = haze;
}

}  // namespace velmora::content
