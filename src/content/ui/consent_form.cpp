#include "content/ui/consent_form.h"

#include "content/ui/ui_kit.h"
#include "platform/ads_sdk/consent_info.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/ui/canvas.h"

namespace velmora::content::ui {
namespace {

// Over the menus and the popup; under the black fade and the full-screen ads.
constexpr int kSortingOrder = 900;

// Lines broken for the dialog's 760 units.
constexpr const char kMessage[] =
    "We and our partners use data from this\n"
    "device to choose the ads you see.\n"
    "\n"
    "With your consent the ads can be chosen\n"
    "for you; without it you still see ads,\n"
    "only not chosen for you.\n"
    "\n"
    "The game plays the same either way.";

// Shows the canvas while the SDK's form is on screen. It follows the SDK at
// the end of the frame, after the SDK's callbacks have run.
class ConsentFormView : public Behaviour {
  public:
    Canvas* canvas = nullptr;

  protected:
    void LateUpdate() override {
        const bool onScreen = ads_sdk::ConsentInformation::Current().formOnScreen() != nullptr;
        if (canvas->enabled() != onScreen)
            canvas->SetEnabled(onScreen);
    }
};

}  // namespace

void BuildConsentForm(Runtime& runtime) {
    if (runtime.FindObjectByName(kConsentFormCanvas))
        return;
    Canvas& canvas = MakeCanvas(runtime, kConsentFormCanvas, kSortingOrder);
    GameObject& root = canvas.gameObject();
    root.DontDestroyOnLoad();
    canvas.SetEnabled(false);
    root.AddComponent<ConsentFormView>().canvas = &canvas;

    GameObject& box = Dialog(root, "YOUR DATA", {900, 1100});
    Caption(box, "ConsentText", Place::Centre({0, 130}, {760, 460}), kMessage, 42, palette::kInk);
    PrimaryButton(
        box, kConsentButton, Place::Centre({0, -220}, kWideButton), "CONSENT",
        [] { ads_sdk::ConsentInformation::Current().ViewerConsent(); }, icon::kNext);
    SecondaryButton(box, kRefuseButton, Place::Centre({0, -410}, kWideButton), "DO NOT CONSENT",
                    [] { ads_sdk::ConsentInformation::Current().ViewerRefuse(); });
}

}  // namespace velmora::content::ui
