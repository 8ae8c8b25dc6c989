/*
 * Ends the level when a car enters the trigger. OnTriggerEnter marks the fail, hides the car's
 * crash child and puts a still copy in its place; showLevelFail, run after a delay, restores the
 * car and opens the fail panel. isFail blocks further hits during that wait, and a stored flag
 * decides whether a hit declares a fail at all.
 */
#include "traffic/detectcar.h"

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/runtime.h"
#include "platform/core/statics.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/store/preference_store.h"
#include "presentation/destroyauto.h"
#include "presentation/game_ui_controller.h"
#include "traffic/car_paint.h"
#include "traffic/movable_controller.h"

namespace velmora {

Detectcar* Detectcar::instance = nullptr;

namespace {
const bool kStaticsRegistered = Statics::OnSceneUnload([] { Detectcar::instance = nullptr; });

GameObject* Child(GameObject& object, int index) {
    return object.transform().childCount() > index ? &object.transform().GetChild(index)->gameObject()
                                                   : nullptr;
}

// A frozen copy of `car` at its position, with no rotation, showing its crash
// child as the car holds it. The copy's own car behaviour and collider never
// run: it is scenery that removes itself.
GameObject* MakeCrashCopy(GameObject& car) {
    // The copy is built from the car's template; without one the result is null and the fail goes
    // on with no copy.
    auto* controller = car.GetComponent<MovableController>();
    if (!controller || !controller->sourceTemplate)
        return nullptr;
    Runtime& runtime = car.runtime();
    // Stays open until the function returns, so the copy's car behaviour and collider are switched
    // off within it.
    Runtime::BuildScope scope(runtime);
    GameObject* copy =
        runtime.Instantiate(*controller->sourceTemplate, car.transform().position(), Quat(1, 0, 0, 0));
    // Without a tag containing "cars", the copy cannot pass the test in OnTriggerEnter.
    copy->SetTag("Untagged");
    copy->SetActive(true);
    copy->AddComponent<destroyauto>();
    GameObject* crash = Child(*copy, Detectcar::kCrashChild);
    GameObject* carCrash = Child(car, Detectcar::kCrashChild);
    if (crash) {
        crash->SetActive(true);
        if (carCrash)
            crash->transform().SetLocalRotation(carCrash->transform().localRotation());
    }
    // The copy wears the car's colour, not its template's first.
    if (auto* paint = copy->GetComponent<CarPaint>())
        if (auto* worn = car.GetComponent<CarPaint>())
            paint->Paint(worn->colourIndex());
    if (auto* m = copy->GetComponent<MovableController>())
        m->SetEnabled(false);
    if (auto* box = copy->GetComponent<BoxCollider>())
        box->SetEnabled(false);
    return copy;
}
}  // namespace

void Detectcar::Awake() {
    instance = this;
}

void Detectcar::OnDestroy() {
    // Another detector may have taken the pointer in its Awake; destroying this one must not clear
    // that.
    if (instance == this)
        instance = nullptr;
}

void Detectcar::OnTriggerEnter(Collider& other) {
    // Matches part of the tag, so "cars" followed by a number would count too.
    if (other.gameObject().tag().find("cars") == std::string::npos || isFail)
        return;
    isFail = true;
    PreferenceStore& prefs = PreferenceStore::Current();
    // With the stored flag already nonzero, the hit is logged but shows no copy and schedules no
    // panel.
    if (prefs.GetInt(StoredKeys::kIsTrigger) == 0) {
        GameUIController::isLevelFail = true;
        Log::Info("collision");
        prefs.SetInt(StoredKeys::kIsTrigger, 1);

        tmp = &other.gameObject();
        // The car may be destroyed during the delay, which the raw pointer alone could not reveal.
        tmpAlive_ = tmp->aliveToken();
        if (GameObject* crash = Child(*tmp, kCrashChild))
            crash->SetActive(false);
        // Made after the car's own crash child is hidden; the copy turns on its own child and
        // takes just the rotation from the car's.
        tempInst = MakeCrashCopy(*tmp);

        Invoke("showLevelFail", kFailDelay, [this] { showLevelFail(); });
    }
    Log::Info("Game Fail");
}

void Detectcar::showLevelFail() {
    // The capsule goes off before isFail is cleared, so the detector's own collider is disabled by
    // the time hits would be accepted again.
    if (auto* capsule = gameObject().GetComponent<CapsuleCollider>())
        capsule->SetEnabled(false);
    isFail = false;
    // The token is tested before the car is touched; if the car is gone, the fail panel still
    // opens.
    if (tmp && !tmpAlive_.expired()) {
        if (GameObject* crash = Child(*tmp, kCrashChild))
            crash->SetActive(true);
        if (auto* box = tmp->GetComponent<BoxCollider>())
            box->SetEnabled(true);
    }
    if (auto* panels = FindObjectOfType<GameUIController>())
        panels->ShowGameFailPanel();
}

}  // namespace velmora
