#include "presentation/dust_colour_change.h"

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/render/particle_system.h"
#include "platform/store/preference_store.h"

namespace velmora {

namespace {
// Every smoke on the lot asks for the same stored value every frame: the
// first to ask in a frame reads the store, the others share its answer.
struct StoredColour {
    const PreferenceStore* store = nullptr;
    uint64_t frame = 0;
    int value = 0;
};
StoredColour gRead;
const bool kStatics = Statics::OnRuntimeEnd([] { gRead = StoredColour{}; });

int DustColourThisFrame() {
    const PreferenceStore& store = PreferenceStore::Current();
    const uint64_t frame = Runtime::Current().time().frameCount();
    if (gRead.store != &store || gRead.frame != frame) {
        gRead.store = &store;
        gRead.frame = frame;
        gRead.value = store.GetInt(StoredKeys::kDustColour);
    }
    return gRead.value;
}
}  // namespace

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
    // The colour is only ever drawn.
    if (StopUpdatesUnseen())
        return;
    Apply();
}

void dust_colourChange::Apply() {
    if (!particles_)
        particles_ = gameObject().GetComponent<ParticleSystem>();
    if (particles_)
        particles_->startColor = ColourFor(DustColourThisFrame());
}

}  // namespace velmora
