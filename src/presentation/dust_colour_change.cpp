#include "presentation/dust_colour_change.h"

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/render/particle_system.h"
#include "platform/store/preference_store.h"

namespace velmora {

Color dust_colourChange::ColourFor(int dustColour) {
    switch (dustColour) {
        case 0:
            return Color{1, 1, 1, 1};
        case 1:
            return Color{1, 0, 0, 1};
        case 2:
            return Color{0, 0, 1, 1};
        case 3:
            return Color{0, 1, 0, 1};
        default:
            return Color{0.5f, 0, 0.5f, 1};
    }
}

void dust_colourChange::Start() {
    Apply();
}

void dust_colourChange::Update() {
    Apply();
}

void dust_colourChange::Apply() {
    if (auto* particles = gameObject().GetComponent<ParticleSystem>())
        particles->startColor = ColourFor(PreferenceStore::Current().GetInt(StoredKeys::kDustColour));
}

}  // namespace velmora
