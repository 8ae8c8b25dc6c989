/*
 * Walks the consent steps as a chain of SDK callbacks, with each handler starting the next step:
 * update, load, show, then load again. The chain stops at an error, when no form is available, or
 * when a loaded form is not required.
 */
#include "ads/user_consent_info.h"

#include <utility>

#include "platform/core/game_object.h"
#include "platform/core/log.h"

namespace velmora {

using ads_sdk::ConsentInformation;
using ads_sdk::FormError;

namespace {

// The SDK calls back on the main thread; a handler whose object has gone does nothing.
template <typename F>
auto WhileAlive(UserConsent_Info& self, F handler) {
    // Holds a raw pointer beside the token, so the token must be tested first. The generic
    // arguments let one helper serve handlers that take an error alone and those that take a form
    // too.
    return [token = self.gameObject().aliveToken(), self = &self, handler](auto&&... args) {
        if (!token.expired())
            (self->*handler)(std::forward<decltype(args)>(args)...);
    };
}

}  // namespace

void UserConsent_Info::Start() {
    ads_sdk::ConsentDebugSettings debugSettings;
    debugSettings.debugGeography = ads_sdk::DebugGeography::EEA;
    debugSettings.testDeviceHashedIds = {};
    ads_sdk::ConsentRequestParameters request;
    request.tagForUnderAgeOfConsent = false;
    request.debugSettings = debugSettings;
    ConsentInformation::Current().Update(request, WhileAlive(*this, &UserConsent_Info::OnConsentInfoUpdated));
}

void UserConsent_Info::OnConsentInfoUpdated(const std::optional<FormError>& error) {
    if (error) {
        Log::Error(error->ToString());
        return;
    }
    if (ConsentInformation::Current().IsConsentFormAvailable())
        LoadConsentForm();
}

void UserConsent_Info::LoadConsentForm() {
    ConsentInformation::Current().LoadConsentForm(WhileAlive(*this, &UserConsent_Info::OnLoadConsentForm));
}

void UserConsent_Info::OnLoadConsentForm(std::shared_ptr<ads_sdk::ConsentForm> form,
                                         const std::optional<FormError>& error) {
    if (error) {
        Log::Error(error->ToString());
        return;
    }
    // Stored before showing, so the form outlives this callback; one that is not required stays
    // here unshown.
    _consentForm = std::move(form);
    if (ConsentInformation::Current().consentStatus() == ads_sdk::ConsentStatus::Required)
        _consentForm->Show(WhileAlive(*this, &UserConsent_Info::OnShowForm));
}

void UserConsent_Info::OnShowForm(const std::optional<FormError>& error) {
    if (error) {
        Log::Error(error->ToString());
        return;
    }
    // Consent status is looked at again only after this load, which is what ends the loop.
    LoadConsentForm();
}

}  // namespace velmora
