// The consent flow over the simulated SDK: the form shown while consent is
// required and again after a dismissal, the answer kept across a restart, what
// the ad server may serve before and after it, and the failures that stop the
// flow with an error in the log.

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/user_consent_info.h"
#include "ads_fixture.h"
#include "platform/ads_sdk/consent_info.h"
#include "support/log_recorder.h"

namespace velmora {
namespace {

using ads_sdk::ConsentInformation;
using ads_sdk::ConsentStatus;
using ads_sdk::FormError;

// Keeps the names of the consent events in order, so a test can count how often a form was loaded,
// shown or refused.
class ConsentTest : public testing::AdsFixture {
  protected:
    ConsentTest() {
        consent().AddCallListener([this](std::string_view event) { consentCalls.emplace_back(event); });
    }

    ConsentInformation& consent() { return runtime->Get<ConsentInformation>(); }
    // The flow starts by itself once its component exists; the one frame lets it begin, and the
    // tests then advance time for the update and the form.
    UserConsent_Info& StartFlow() {
        auto& flow = runtime->CreateObject("UserConsent_Info")->AddComponent<UserConsent_Info>();
        Frames(1);
        return flow;
    }
    int Count(const std::string& event) const {
        return static_cast<int>(std::count(consentCalls.begin(), consentCalls.end(), event));
    }
    // Whether the last interstitial load asked for personalised ads.
    std::optional<bool> LoadPersonalized() {
        // Stays empty if no load is reported, and an empty value equals neither true nor false, so
        // a missing call fails the comparison too.
        std::optional<bool> personalized;
        const int id = sdk().AddCallListener([&](const ads_sdk::AdsSdk::Call& c) {
            if (c.event == "load")
                personalized = c.personalized;
        });
        sdk().Load(ads_sdk::AdFormat::Interstitial, "unit", {}, [](auto, auto) {});
        // The listener holds a reference to a local variable, so it has to be gone before this
        // function returns.
        sdk().RemoveCallListener(id);
        return personalized;
    }
    // Ends this run with the store saved, and starts the next on the same data directory.
    void Restart() {
        // Saved before the runtime and the store go, because the next run knows only what it reads
        // back from the directory.
        prefs->Save();
        consentCalls.clear();
        // The runtime goes while its store is still the current one, and the new runtime is made
        // after the reopened store has taken that place. The listener went with the old runtime,
        // so it is added again at the end.
        runtime.reset();
        PreferenceStore::SetCurrent(nullptr);
        prefs = std::make_unique<PreferenceStore>(dir);
        PreferenceStore::SetCurrent(prefs.get());
        runtime = std::make_unique<Runtime>();
        consent().AddCallListener([this](std::string_view event) { consentCalls.emplace_back(event); });
    }

    std::vector<std::string> consentCalls;
};

TEST_F(ConsentTest, AFormDismissedWhileConsentIsRequiredIsShownAgainUntilAnswered) {
    UserConsent_Info& flow = StartFlow();
    Advance(1.0);
    ASSERT_NE(consent().formOnScreen(), nullptr);
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Required);
    EXPECT_EQ(flow._consentForm.get(), consent().formOnScreen());
    EXPECT_EQ(LoadPersonalized(), false);

    ASSERT_TRUE(consent().ViewerDismiss());
    // One frame handles the dismissal, but the next form needs longer to load, so the screen is
    // empty in between.
    Frames(1);
    EXPECT_EQ(consent().formOnScreen(), nullptr);
    Advance(1.0);
    ASSERT_NE(consent().formOnScreen(), nullptr) << "still required: a fresh form shows";
    EXPECT_EQ(Count("loadForm"), 2);
    EXPECT_EQ(Count("formShown"), 2);

    ASSERT_TRUE(consent().ViewerConsent());
    Advance(1.0);
    EXPECT_EQ(consent().formOnScreen(), nullptr);
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained);
    // The first load came at the start, the second after the dismissal and the third after the
    // consent, since an answer closes the form as well.
    EXPECT_EQ(Count("loadForm"), 3) << "a fresh form is loaded after every dismissal";
    EXPECT_EQ(Count("formShown"), 2) << "and kept, not shown, once consent is obtained";
    EXPECT_NE(flow._consentForm, nullptr);
    EXPECT_EQ(LoadPersonalized(), true);
}

// consents picks the viewer's answer, personalized is what later loads must then ask for, and name
// labels the case in the test output.
struct AnswerCase {
    const char* name;
    bool consents;
    bool personalized;
};

// ConsentTest is a test fixture already, so the parameter comes through WithParamInterface;
// TestWithParam would bring in a second Test base.
class ConsentAnswerTest : public ConsentTest, public ::testing::WithParamInterface<AnswerCase> {};

TEST_P(ConsentAnswerTest, TheAnswerIsKeptAcrossARestartAndGovernsWhatIsServed) {
    const AnswerCase& c = GetParam();
    StartFlow();
    Advance(1.0);
    ASSERT_TRUE(c.consents ? consent().ViewerConsent() : consent().ViewerRefuse());
    Advance(1.0);
    EXPECT_EQ(LoadPersonalized(), c.personalized);

    Restart();
    // Checked before the flow starts, so the status can only come from the store. A refusal counts
    // as Obtained too; the two answers differ only in personalisation.
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Obtained) << "known before this run's update";
    EXPECT_EQ(LoadPersonalized(), c.personalized);
    StartFlow();
    Advance(2.0);
    EXPECT_EQ(consent().formOnScreen(), nullptr);
    // Restart cleared the record, so these counts belong to the second run alone: a form is loaded
    // and kept ready, but not shown.
    EXPECT_EQ(Count("formLoaded"), 1);
    EXPECT_EQ(Count("showForm"), 0);
    EXPECT_EQ(LoadPersonalized(), c.personalized);
}

INSTANTIATE_TEST_SUITE_P(Answers, ConsentAnswerTest,
                         ::testing::Values(AnswerCase{"Consent", true, true},
                                           AnswerCase{"Refusal", false, false}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(ConsentTest, AnOfflineUpdateIsLoggedAsAnErrorAndLoadsNoForm) {
    testing::LogRecorder log;
    SetOnline(false);
    StartFlow();
    Advance(2.0);
    EXPECT_EQ(Count("updateFailed"), 1);
    // The flow stops at the failed update, so the status is still Unknown and no form is asked
    // for.
    EXPECT_EQ(Count("loadForm"), 0);
    EXPECT_NE(log.Find(LogLevel::Error, {"Code: 2"}), "");
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::Unknown);
    EXPECT_EQ(LoadPersonalized(), false) << "no consent, no personalised ads";
}

TEST_F(ConsentTest, AFailedFormLoadIsLoggedAndKeepsTheFormBefore) {
    testing::LogRecorder log;
    UserConsent_Info& flow = StartFlow();
    Advance(1.0);
    const ads_sdk::ConsentForm* first = flow._consentForm.get();
    ASSERT_NE(first, nullptr);
    // Set once the first form is up, so the failure strikes the load that follows the dismissal.
    consent().FailNextFormLoad(FormError{ads_sdk::FormErrorCode::kTimeout, "Timed out."});
    consent().ViewerDismiss();
    Advance(1.0);
    // The flow still holds the dismissed form: a failed load does not replace it with null.
    EXPECT_EQ(flow._consentForm.get(), first);
    EXPECT_EQ(consent().formOnScreen(), nullptr) << "no reload after a failed load";
    EXPECT_EQ(log.Find(LogLevel::Error, {"Code: 4, Message: Timed out."}), "Code: 4, Message: Timed out.");
}

TEST_F(ConsentTest, AFormShownTwiceReportsAnErrorToItsCallbackAndIsNotReloaded) {
    testing::LogRecorder log;
    UserConsent_Info& flow = StartFlow();
    Advance(1.0);
    consent().ViewerDismiss();
    // Handles the dismissal but leaves the new form still loading, so _consentForm is the one
    // already shown.
    Frames(1);
    // The dismissed form once more, before the fresh one has loaded.
    flow._consentForm->Show([&flow](std::optional<FormError> e) { flow.OnShowForm(e); });
    Frames(2);
    EXPECT_EQ(Count("showFailed"), 1);
    EXPECT_NE(log.Find(LogLevel::Error, {"shown already"}), "");
}

TEST_F(ConsentTest, OutsideTheRegionNoFormIsAvailableAndAdsMayBePersonalised) {
    // Drives the consent SDK directly, without the flow component, so that the request can carry a
    // region of its own.
    ads_sdk::ConsentRequestParameters request;
    request.debugSettings.debugGeography = ads_sdk::DebugGeography::NotEEA;
    // The outer optional tells whether the callback ran and the inner one whether it brought an
    // error. A set outer value holding an empty inner one is success.
    std::optional<std::optional<FormError>> result;
    consent().Update(request, [&](std::optional<FormError> e) { result = e; });
    Advance(0.5);
    ASSERT_TRUE(result);
    EXPECT_FALSE(*result);
    EXPECT_FALSE(consent().IsConsentFormAvailable());
    EXPECT_EQ(consent().consentStatus(), ConsentStatus::NotRequired);
    // No answer was given here; NotRequired alone is enough for personalised ads, while Unknown
    // and Required in the tests above are not.
    EXPECT_EQ(LoadPersonalized(), true);
}

}  // namespace
}  // namespace velmora
