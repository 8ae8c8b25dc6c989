/*
 * Runs the consent flow on the frame clock. Update and LoadConsentForm queue timed entries in
 * pending_, and OnTweenPhase runs the due ones, which set the state and post the caller's callback
 * to the main-thread queue. A successful update decides whether a form can be loaded; the loaded
 * form's Show puts it in onScreen_, where it stays until one of the Viewer methods answers it. The
 * stored choice outlives the run, while status_, underAge_ and formAvailable_ are worked out again
 * by each successful update.
 */
#include "platform/ads_sdk/consent_info.h"

#include <utility>

#include "platform/ads_sdk/take_due.h"
#include "platform/core/main_thread_queue.h"
#include "platform/core/runtime.h"
#include "platform/device/device_info.h"
#include "platform/store/preference_store.h"

namespace velmora::ads_sdk {

std::string_view ConsentStatusName(ConsentStatus status) {
    switch (status) {
        case ConsentStatus::Unknown:
            return "Unknown";
        case ConsentStatus::NotRequired:
            return "NotRequired";
        case ConsentStatus::Required:
            return "Required";
        case ConsentStatus::Obtained:
            return "Obtained";
    }
    return "Unknown";
}

std::string FormError::ToString() const {
    return "Code: " + std::to_string(errorCode) + ", Message: " + message;
}

void ConsentForm::Show(Dismissed onDismissed) {
    owner_.Show(*this, std::move(onDismissed));
}

ConsentInformation::ConsentInformation(Runtime& runtime) : runtime_(runtime) {}

ConsentInformation& ConsentInformation::Current() {
    return Runtime::Current().Get<ConsentInformation>();
}

// Reads the answer afresh on each call. With no store, or with a stored number that is neither
// Consented nor Refused, the result is None, so an unexpected value never counts as consent.
ConsentChoice ConsentInformation::storedChoice() const {
    if (!PreferenceStore::HasCurrent())
        return ConsentChoice::None;
    const int stored = PreferenceStore::Current().GetInt(kChoiceKey);
    if (stored == static_cast<int>(ConsentChoice::Consented))
        return ConsentChoice::Consented;
    if (stored == static_cast<int>(ConsentChoice::Refused))
        return ConsentChoice::Refused;
    return ConsentChoice::None;
}

ConsentStatus ConsentInformation::consentStatus() const {
    // Before this run's update, the answer kept from an earlier run.
    if (!updated_ && storedChoice() != ConsentChoice::None)
        return ConsentStatus::Obtained;
    // From the first successful update on, status_ decides, even when an answer is stored: a user
    // now outside the region reads NotRequired.
    return status_;
}

// The under-age tag outranks a stored consent. The status alone cannot decide the rest, because a
// refusal also ends as Obtained; the stored choice tells the two apart.
bool ConsentInformation::CanServePersonalizedAds() const {
    if (underAge_)
        return false;
    if (status_ == ConsentStatus::NotRequired)
        return true;
    return storedChoice() == ConsentChoice::Consented;
}

// ---------------------------------------------------------------------------
// Update and form load.

void ConsentInformation::Update(const ConsentRequestParameters& parameters, UpdateCompletion onComplete) {
    Report("update");
    updateRequested_ = true;
    // An update asked for at 10.0 is due at 10.25 and completes in the first tween phase that
    // reaches that time. The parameters are copied into the entry, so the caller's need not live
    // on.
    pending_.push_back({Now() + kUpdateSeconds, [this, parameters, onComplete = std::move(onComplete)] {
                            CompleteUpdate(parameters, onComplete);
                        }});
}

void ConsentInformation::CompleteUpdate(const ConsentRequestParameters& parameters,
                                        const UpdateCompletion& onComplete) {
    // Taking the forced error clears it, so it fails one update and the next runs normally. It
    // also wins over the network error.
    std::optional<FormError> error = std::exchange(failNextUpdate_, std::nullopt);
    if (!error && !Online())
        error = FormError{FormErrorCode::kNetwork, "The consent information could not be reached."};
    // A failed update leaves the status, the form's availability and the under-age flag as they
    // were.
    if (!error) {
        underAge_ = parameters.tagForUnderAgeOfConsent;
        const DebugGeography geography = parameters.debugSettings.debugGeography;
        // A debug geography overrides the user's region: with userInEEA_ true, NotEEA still gives
        // false, and Disabled gives true.
        const bool inEEA =
            geography == DebugGeography::Disabled ? userInEEA_ : geography == DebugGeography::EEA;
        updated_ = true;
        formAvailable_ = inEEA;
        if (!inEEA)
            status_ = ConsentStatus::NotRequired;
        else
            status_ =
                storedChoice() == ConsentChoice::None ? ConsentStatus::Required : ConsentStatus::Obtained;
    }
    Report(error ? "updateFailed" : "updated");
    // The callback runs later, from the queue, and is called without a check, so it must not be
    // empty.
    Post([onComplete, error] { onComplete(error); });
}

void ConsentInformation::LoadConsentForm(LoadCompletion onComplete) {
    Report("loadForm");
    pending_.push_back(
        {Now() + kFormLoadSeconds, [this, onComplete = std::move(onComplete)] { CompleteLoad(onComplete); }});
}

// The first error found is the one reported: a forced one, then the network, then no available
// form. The callback gets either a form or an error, never both.
void ConsentInformation::CompleteLoad(const LoadCompletion& onComplete) {
    std::optional<FormError> error = std::exchange(failNextLoad_, std::nullopt);
    if (!error && !Online())
        error = FormError{FormErrorCode::kNetwork, "The consent form could not be reached."};
    if (!error && !formAvailable_)
        error = FormError{FormErrorCode::kInvalidOperation, "No consent form is available."};
    std::shared_ptr<ConsentForm> form;
    if (!error)
        form = std::make_shared<ConsentForm>(*this);
    Report(error ? "formLoadFailed" : "formLoaded");
    Post([onComplete, form, error] { onComplete(form, error); });
}

void ConsentInformation::OnTweenPhase(float) {
    if (pending_.empty())
        return;
    const double now = Now();
    // Completions may ask for more; those wait for their own time.
    std::vector<Pending> due = TakeDue(pending_, now);
    for (Pending& p : due)
        p.complete();
}

// ---------------------------------------------------------------------------
// The form on screen and the viewer.

void ConsentInformation::Show(ConsentForm& form, ConsentForm::Dismissed onDismissed) {
    Report("showForm");
    std::optional<FormError> error;
    // Tested before onScreen_, so showing the form that is up a second time reports that it was
    // shown already.
    if (form.shown_)
        error = FormError{FormErrorCode::kInvalidOperation, "The consent form was shown already."};
    else if (onScreen_)
        error = FormError{FormErrorCode::kInvalidOperation, "Another consent form is on screen."};
    if (error) {
        Report("showFailed");
        Post([onDismissed = std::move(onDismissed), error] {
            if (onDismissed)
                onDismissed(error);
        });
        return;
    }
    // Nothing here sets this back, so a dismissed form cannot be shown again either. The form must
    // be owned by a shared_ptr, as CompleteLoad makes it, for shared_from_this below to work.
    form.shown_ = true;
    form.onDismissed_ = std::move(onDismissed);
    // The SDK holds the form while it is up, whoever else lets go of it.
    onScreen_ = form.shared_from_this();
    Report("formShown");
}

bool ConsentInformation::ViewerConsent() {
    return Answer(ConsentChoice::Consented, "consented");
}

bool ConsentInformation::ViewerRefuse() {
    return Answer(ConsentChoice::Refused, "refused");
}

bool ConsentInformation::ViewerDismiss() {
    return Answer(ConsentChoice::None, "dismissed");
}

// Shared end of the three Viewer methods. Passing None closes the form and touches neither the
// store nor the status.
bool ConsentInformation::Answer(ConsentChoice choice, std::string_view event) {
    if (!onScreen_)
        return false;
    // The slot is emptied before the event is reported and the callback is posted, so either of
    // them can already show another form. The local pointer keeps this one alive meanwhile.
    std::shared_ptr<ConsentForm> form = std::move(onScreen_);
    onScreen_.reset();
    if (choice != ConsentChoice::None) {
        if (PreferenceStore::HasCurrent())
            PreferenceStore::Current().SetInt(kChoiceKey, static_cast<int>(choice));
        // Obtained means that an answer was given, whether consent or refusal.
        status_ = ConsentStatus::Obtained;
    }
    Report(event);
    // The captured pointer keeps the form, and the callback stored in it, alive until the queue
    // has run this.
    Post([form] {
        if (form->onDismissed_)
            form->onDismissed_(std::nullopt);
    });
    return true;
}

// ---------------------------------------------------------------------------
// The record and the device.

int ConsentInformation::AddCallListener(CallListener listener) {
    // Ids count up from 1 and are not reused, so a stale id cannot remove a later listener.
    const int id = nextId_++;
    callListeners_.emplace(id, std::move(listener));
    return id;
}

void ConsentInformation::RemoveCallListener(int id) {
    callListeners_.erase(id);
}

void ConsentInformation::Report(std::string_view event) {
    // Walks a copy, so a listener may add or remove listeners while it runs. One removed during
    // the walk still hears this event.
    for (auto& [id, listener] : std::map<int, CallListener>(callListeners_))
        listener(event);
}

void ConsentInformation::Post(std::function<void()> work) {
    runtime_.mainThread().Post(std::move(work));
}

bool ConsentInformation::Online() const {
    return DeviceInfo::reachability() != NetworkReachability::NotReachable;
}

// Unscaled time keeps the waits running when the game's time is slowed or paused.
double ConsentInformation::Now() const {
    return runtime_.time().unscaledTime();
}

}  // namespace velmora::ads_sdk
