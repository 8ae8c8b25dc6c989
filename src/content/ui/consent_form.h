#pragma once
// The ads SDK's consent form as the player sees it: a dialog over every
// screen with a consent and a refusal button, shown while the SDK has a form
// on screen. It takes every press behind it, so the game waits for an answer.
// Built once a run and kept across scene loads.

namespace velmora {
class Runtime;
}

namespace velmora::content::ui {

inline constexpr const char kConsentFormCanvas[] = "ConsentForm";
inline constexpr const char kConsentButton[] = "ConsentButton";
inline constexpr const char kRefuseButton[] = "RefuseButton";

void BuildConsentForm(Runtime& runtime);

}  // namespace velmora::content::ui
