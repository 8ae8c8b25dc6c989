#pragma once
// The simulated ads SDK's user-consent side: the consent information update,
// the consent form (load, show, and the viewer's answer on it), and what the
// answer lets the ad server serve. Until the user has consented, every ad
// request is served non-personalised.
//
// The answer is the SDK's own stored state: it is kept in the preference store
// under kChoiceKey, so it survives a restart, and a later update finds consent
// obtained and shows no form.
//
// One per runtime (a runtime service). The update and the form load take a
// little unscaled time and need the network; every completion and the form's
// dismissal run on the main thread, in the frame's main-thread drain.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/service.h"

namespace velmora {
class Runtime;
}

namespace velmora::ads_sdk {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
// "Unknown", "NotRequired", "Required", "Obtained".
std::string_view ConsentStatusName(ConsentStatus status);

// Where the user is taken to be, for testing the form outside the region that needs it.
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2 };

struct ConsentDebugSettings {
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentRequestParameters {
    // An under-age user is never served personalised ads.
    bool tagForUnderAgeOfConsent = false;
    ConsentDebugSettings debugSettings;
};

struct FormError {
    int errorCode = 0;
    std::string message;
    // "Code: 2, Message: ..."
    std::string ToString() const;
};

namespace FormErrorCode {
inline constexpr int kInternal = 1;
inline constexpr int kNetwork = 2;
inline constexpr int kInvalidOperation = 3;
inline constexpr int kTimeout = 4;
}  // namespace FormErrorCode

// The user's answer on the form.
enum class ConsentChoice { None = 0, Consented = 1, Refused = 2 };

class ConsentInformation;

// One loaded consent form. It shows once; a fresh one is loaded for the next show.
class ConsentForm : public std::enable_shared_from_this<ConsentForm> {
  public:
    using Dismissed = std::function<void(std::optional<FormError>)>;

    explicit ConsentForm(ConsentInformation& owner) : owner_(owner) {}
    ConsentForm(const ConsentForm&) = delete;
    ConsentForm& operator=(const ConsentForm&) = delete;

    // `onDismissed` runs when the viewer has answered or closed the form, or
    // at once (next drain) with an error when it cannot show.
    void Show(Dismissed onDismissed);
    bool shown() const { return shown_; }

  private:
    friend class ConsentInformation;

    ConsentInformation& owner_;
    Dismissed onDismissed_;
    bool shown_ = false;
};

class ConsentInformation : public Service {
  public:
    static constexpr const char* kChoiceKey = "ads_sdk_consent_choice";
    static constexpr double kUpdateSeconds = 0.25;
    static constexpr double kFormLoadSeconds = 0.25;

    using UpdateCompletion = std::function<void(std::optional<FormError>)>;
    using LoadCompletion = std::function<void(std::shared_ptr<ConsentForm>, std::optional<FormError>)>;
    // One line of the record: a call the app made or an event raised.
    using CallListener = std::function<void(std::string_view event)>;

    explicit ConsentInformation(Runtime& runtime);

    static ConsentInformation& Current();

    void Update(const ConsentRequestParameters& parameters, UpdateCompletion onComplete);
    // Whether the app has asked for the consent information in this run.
    bool updateRequested() const { return updateRequested_; }
    // After a successful update: a form is there to load for this user.
    bool IsConsentFormAvailable() const { return formAvailable_; }
    ConsentStatus consentStatus() const;
    void LoadConsentForm(LoadCompletion onComplete);

    // What the ad server may serve now.
    bool CanServePersonalizedAds() const;
    ConsentChoice storedChoice() const;

    // The simulation's controls. The user's region when no debug geography is set.
    void SetUserInEEA(bool inEEA) { userInEEA_ = inEEA; }
    void FailNextUpdate(FormError error) { failNextUpdate_ = std::move(error); }
    void FailNextFormLoad(FormError error) { failNextLoad_ = std::move(error); }

    // The viewer's part: the form on screen, or null, and the answers to it.
    // Each is false when no form is on screen.
    const ConsentForm* formOnScreen() const { return onScreen_.get(); }
    bool ViewerConsent();
    bool ViewerRefuse();
    // Closes the form without an answer: the status stays as it was.
    bool ViewerDismiss();

    int AddCallListener(CallListener listener);
    void RemoveCallListener(int id);

    void OnTweenPhase(float scaledDelta) override;

  private:
    friend class ConsentForm;

    struct Pending {
        double due;
        std::function<void()> complete;
    };

    void Show(ConsentForm& form, ConsentForm::Dismissed onDismissed);
    bool Answer(ConsentChoice choice, std::string_view event);
    void CompleteUpdate(const ConsentRequestParameters& parameters, const UpdateCompletion& onComplete);
    void CompleteLoad(const LoadCompletion& onComplete);
    void Post(std::function<void()> work);
    void Report(std::string_view event);
    bool Online() const;
    double Now() const;

    Runtime& runtime_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    bool formAvailable_ = false;
    bool updateRequested_ = false;
    bool updated_ = false;
    bool underAge_ = false;
    bool userInEEA_ = false;
    std::optional<FormError> failNextUpdate_;
    std::optional<FormError> failNextLoad_;
    std::vector<Pending> pending_;
    std::shared_ptr<ConsentForm> onScreen_;
    int nextId_ = 1;
    std::map<int, CallListener> callListeners_;
};

}  // namespace velmora::ads_sdk
