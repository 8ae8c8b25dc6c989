#pragma once
// Drives the ads SDK's user-consent flow: when it starts it asks for the
// user's consent information, loads the consent form when one is available,
// and shows it while consent is required. Every dismissal loads a fresh form,
// which shows again only while consent is still required.

#include <memory>

#include "platform/ads_sdk/consent_info.h"
#include "platform/core/behaviour.h"

namespace velmora {

class UserConsent_Info : public Behaviour {
  public:
    std::shared_ptr<ads_sdk::ConsentForm> _consentForm;

    void OnConsentInfoUpdated(const std::optional<ads_sdk::FormError>& error);
    void LoadConsentForm();
    void OnLoadConsentForm(std::shared_ptr<ads_sdk::ConsentForm> form,
                           const std::optional<ads_sdk::FormError>& error);
    void OnShowForm(const std::optional<ads_sdk::FormError>& error);

  protected:
    void Start() override;
};

}  // namespace velmora
