/*
 * Holds both settings in one state object, made on first use and shared by the static getters and
 * setters.
 */
#include "platform/render/quality_settings.h"

#include "platform/core/statics.h"

namespace velmora {

namespace {

struct State {
    int mipmapLimit = 0;
    int pixelLights = 4;
};

State& S() {
    static State* state = [] {
        auto* s = new State();
        // Registered once, with the state's creation. The reset writes through the same pointer,
        // so the object is kept and not deleted.
        Statics::OnRuntimeEnd([s] { *s = State{}; });
        return s;
    }();
    return *state;
}

}  // namespace

int QualitySettings::globalTextureMipmapLimit() {
    return S().mipmapLimit;
}

void QualitySettings::SetGlobalTextureMipmapLimit(int levels) {
    S().mipmapLimit = levels;
}

int QualitySettings::pixelLightCount() {
    return S().pixelLights;
}

void QualitySettings::SetPixelLightCount(int count) {
    S().pixelLights = count;
}

}  // namespace velmora
