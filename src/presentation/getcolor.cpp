/*
 * Formats the red, green, blue and alpha of the Image on the same object into a stack buffer and
 * logs it; without an Image it does nothing.
 */
#include "presentation/getcolor.h"

#include <cstdio>

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/ui/image.h"

namespace velmora {

void getcolor::Update() {
    const Image* image = gameObject().GetComponent<Image>();
    if (!image)
        return;
    char text[96];
    std::snprintf(text, sizeof text, "colorRGBA(%.3f, %.3f, %.3f, %.3f)", image->color.r, image->color.g,
                  image->color.b, image->color.a);
    Log::Info(text);
}

}  // namespace velmora
