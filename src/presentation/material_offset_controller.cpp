/*
 * Start looks up the renderer once and reports a bad setup; Update then shifts the chosen
 * material's texture every frame.
 */
#include "presentation/material_offset_controller.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/render/renderer.h"

namespace velmora {

void MaterialOffsetController::Start() {
    myRenderer = gameObject().GetComponent<Renderer>();
    if (!myRenderer)
        Log::Error("MaterialOffsetController: the object " + gameObject().name() + " has no renderer.");
    else if (materialIndex < 0 || static_cast<size_t>(materialIndex) >= myRenderer->sharedMaterials.size())
        Log::Error("Material index is out of bounds.");
}

void MaterialOffsetController::Update() {
    // Start only logs a bad setup, so the same test guards the indexing here.
    if (!myRenderer || materialIndex < 0 || static_cast<size_t>(materialIndex) >= myRenderer->sharedMaterials.size())
        return;
    // Computed from total time, not added up per frame, so frame rate causes no drift: speed 0.1
    // after 5 seconds gives -0.5.
    if (Material* material = myRenderer->sharedMaterials[static_cast<size_t>(materialIndex)].get())
        material->mainTextureOffset = Vec2(0, -scrollSpeed * static_cast<float>(GameTime().time()));
}

}  // namespace velmora
