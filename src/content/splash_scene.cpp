#include "content/splash_scene.h"

#include "ads/user_consent_info.h"
#include "content/ui/consent_form.h"
#include "content/ui/privacy_text.h"
#include "content/ui/ui_kit.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/runtime.h"
#include "platform/kit/audio_source.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
#include "platform/ui/scrollbar.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/layout_fixers.h"
#include "presentation/loading_manager.h"
#include "presentation/music_switch.h"
#include "presentation/privacy_script.h"
#include "presentation/remove_duplicate_audio.h"
#include "presentation/sound_manager.h"
#include "presentation/spin_effects.h"

namespace velmora::content {
namespace {

constexpr const char kMusicObject[] = "Music";
constexpr const char kConsentObject[] = "UserConsent_Info";

// Opens the game scene at once.
class SplashLoader : public Behaviour {
  protected:
    void Start() override { gameObject().runtime().LoadScene(LoadingManager::kGameScene); }
};

// The music, made once per run and kept across scene loads (the scene is
// loaded again by the menu's reload): one looping source that the keeper
// holds to the chosen track, and the tracks it chooses from.
void BuildMusic(Runtime& runtime) {
    if (runtime.FindObjectByName(kMusicObject))
        return;
    GameObject& music = *runtime.CreateObject(kMusicObject);
    music.DontDestroyOnLoad();
    // The sound volume applies to it at once.
    music.SetTag(SoundManager::kSoundTag);
    auto& source = music.AddComponent<AudioSource>();
    source.SetClip("music");
    source.loop = true;
    source.playOnAwake = true;
    auto& keeper = music.AddComponent<RemoveDuplicateAudio>();
    GameObject& tracks = *runtime.CreateObject("MusicTracks", &music.transform());
    tracks.SetActive(false);
    for (const char* clip : {"City_new", "dessrt_new", "Christmas_new", "Beach-new", "menu_music", "music"}) {
        auto& track = tracks.AddComponent<AudioSource>();
        track.SetClip(clip);
        keeper.MusicClips.push_back(&track);
    }
    MusicSwitch::Apply();
}

// The consent flow runs once a run, from the first start, and its form stays
// over whatever screen is up until the player answers.
void BuildConsent(Runtime& runtime) {
    ui::BuildConsentForm(runtime);
    if (runtime.FindObjectByName(kConsentObject))
        return;
    GameObject& consent = *runtime.CreateObject(kConsentObject);
    consent.DontDestroyOnLoad();
    consent.AddComponent<UserConsent_Info>();
}

void BuildGate(Runtime& runtime) {
    using namespace ui;
    Canvas& canvas = MakeCanvas(runtime, "SplashCanvas", 0);
    GameObject& root = canvas.gameObject();
    MakeImage(root, "Background", Place::Fill(), palette::kInk);

    // The loading bar lives on the canvas, so that it is there before either panel shows.
    auto& loading = root.AddComponent<LoadingManager>();

    GameObject& loadingPanel = MakeRect(root, "loading_panel", Place::Fill());
    Title(loadingPanel, "Title", Place::Centre({0, 420}, {1000, 220}), "VELMORA", 170, palette::kCoin);
    Icon(loadingPanel, "Wheel", Place::Centre({0, 60}, {180, 180}), icon::kSettings, palette::kOnPlate)
        .gameObject()
        .AddComponent<RotateAnticlockwise>()
        .rotationSpeed = -120;
    Image& track =
        MakeImage(loadingPanel, "loadingSlider", Place::Centre({0, -200}, {760, 56}), palette::kMutedInk);
    track.shape = ImageShape::RoundedRectangle;
    track.cornerRadius = 28;
    auto& bar = track.gameObject().AddComponent<Slider>();
    bar.interactable = false;
    loading.loadingSlider = &bar;
    loading.loadingText =
        &Words(loadingPanel, "loadingText", Place::Centre({0, -300}, {300, 90}), "0", 60, palette::kOnPlate);

    GameObject& privacyPanel = MakeRect(root, "privacy_panel", Place::Fill());
    GameObject& box = Dialog(privacyPanel, "YOUR PRIVACY", {960, 1200});
    Caption(box, "PolicyText", Place::Centre({-20, 60}, {820, 620}), kPrivacyPolicyText, 40, palette::kInk);
    // The whole policy fits: its scroll bar stays at the top.
    Image& rail = MakeImage(box, "PolicyScrollbar", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {-40, 60}, {22, 620}},
                            palette::kMutedInk);
    rail.shape = ImageShape::RoundedRectangle;
    rail.cornerRadius = 11;
    auto& scrollbar = rail.gameObject().AddComponent<Scrollbar>();
    scrollbar.direction = ScrollbarDirection::BottomToTop;
    scrollbar.SetSize(1);
    scrollbar.SetValueWithoutNotify(1);
    rail.gameObject().AddComponent<ScrollbarController>();

    GameObject& gateObject = *runtime.CreateObject("privacy_script");
    auto& gate = gateObject.AddComponent<privacy_script>();
    gate.privacy_panel = &privacyPanel;
    gate.loading_panel = &loadingPanel;
    privacy_script* g = &gate;
    PrimaryButton(
        box, "accept_privacy", Place::Centre({0, -440}, kWideButton), "ACCEPT", [g] { g->accept_privacy(); },
        icon::kNext);
}

}  // namespace

void BuildSplash(Runtime& runtime, bool skipSplash) {
    BuildMusic(runtime);
    if (skipSplash) {
        runtime.CreateObject("SplashLoader")->AddComponent<SplashLoader>();
        return;
    }
    BuildConsent(runtime);
    BuildGate(runtime);
}

}  // namespace velmora::content
