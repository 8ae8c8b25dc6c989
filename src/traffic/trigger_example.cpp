/*
 * Opens the gate when a collider enters the trigger and its object name carries one of the size
 * marks. Such an entry may spawn an emoji on the vehicle, plays the open animation on the first
 * child and schedules CloseGateFlag, which clears the flag and plays the close animation. Entries
 * share one pending close, so a new entry replaces it.
 */
#include "traffic/trigger_example.h"

#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/kit/random.h"
#include "platform/physics/collider.h"
#include "platform/render/animator.h"
#include "platform/tween/tween.h"

namespace velmora {

namespace {
bool IsLargeVehicle(const std::string& name) {
    for (const char* mark : {"3x6", "3x9", "3x5"})
        if (name.find(mark) != std::string::npos)
            return true;
    return false;
}
}  // namespace

void TriggerExample::OnTriggerEnter(Collider& other) {
    GameObject& vehicle = other.gameObject();
    if (!IsLargeVehicle(vehicle.name()))
        return;
    Log::Info("Player entered the trigger.");

    _tempInt = Random::Range(0, static_cast<int>(emojis.size()));
    if (!emojis.empty() && emojis[static_cast<size_t>(_tempInt)]) {
        GameObject* emoji = gameObject().runtime().Instantiate(
            *emojis[static_cast<size_t>(_tempInt)], transform().position(), transform().rotation());
        // Parented first, because the local position and scale set next are relative to the
        // vehicle.
        emoji->transform().SetParent(&vehicle.transform());
        emoji->transform().SetLocalPosition(Vec3(0, kEmojiHeight, 0));
        emoji->transform().SetLocalScale(Vec3(kEmojiScale));
        emoji->SetActive(true);
        Tween::DelayedCall(*emoji, kEmojiLifetime, [emoji] { Destroy(emoji); });
    }

    isGateClosed = true;
    if (transform().childCount() > 0)
        if (auto* animator = transform().GetChild(0)->gameObject().GetComponent<Animator>())
            animator->Play("MainGateAnimationOpen");
    // Drops the close pending from an earlier vehicle: entries at 0 s and 0.6 s give one close at
    // 1.6 s, none at 1.0 s.
    CancelInvoke("CloseGateFlag");
    Invoke("CloseGateFlag", kCloseDelay, [this] { CloseGateFlag(); });
}

void TriggerExample::CloseGateFlag() {
    isGateClosed = false;
    if (transform().childCount() > 0)
        if (auto* animator = transform().GetChild(0)->gameObject().GetComponent<Animator>())
            animator->Play("MainGateAnimationClose");
}

}  // namespace velmora
