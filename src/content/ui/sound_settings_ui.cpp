/*
 * Builds the sound block of a settings box and joins its controls to the scripts that act on them.
 * A change by the player travels from a slider or toggle through its event listener to the sound
 * manager, the volume panel, the music switch or the audio facility. The way back is a refresh
 * behaviour on the same block, which reads the current settings every frame and sets the controls
 * quietly. The listeners hold plain pointers to scripts on the block, so those scripts must live
 * as long as the controls.
 */
#include "content/ui/sound_settings_ui.h"

#include "content/ui/ui_kit.h"
#include "level/stored_keys.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/kit/audio_facility.h"
#include "platform/store/preference_store.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "presentation/app_links.h"
#include "presentation/music_switch.h"
#include "presentation/share_app_link.h"
#include "presentation/sound_manager.h"
#include "presentation/tamberlock_toggle.h"
#include "presentation/volume_settings_panel.h"

namespace velmora::content::ui {
namespace {

// Shows the stored settings on the block's controls every frame, without
// running their events: the other settings screen, or a first-run default,
// may have changed them.
class SoundSettingsRefresh : public Behaviour {
  public:
    // Filled in by BuildSoundSettings once the component exists; none is owned here, and Update
    // skips one that is null.
    SoundManager* sound = nullptr;
    Slider* master = nullptr;
    TamberlockToggle* music = nullptr;
    TamberlockToggle* vibration = nullptr;

  protected:
    void Update() override {
        PreferenceStore& prefs = PreferenceStore::Current();
        // Until a volume has been stored the slider keeps the value it has, since reading a
        // missing key would put a default in its place.
        if (sound && sound->soundVolumeSlider && prefs.HasKey(StoredKeys::kSoundVolume)) {
            const float stored = prefs.GetFloat(StoredKeys::kSoundVolume);
            sound->soundVolume = stored;
            // A notifying set would run OnSoundVolumeChanged on every frame, as if the player were
            // dragging the slider.
            sound->soundVolumeSlider->SetValueWithoutNotify(stored);
        }
        // The master volume is read from the live listener volume, not from the preference store,
        // so it needs no key check.
        if (master)
            master->SetValueWithoutNotify(AudioFacility::Instance().listenerVolume());
        // The toggles fire only for clicks, so setting them here runs nothing.
        if (music && music->Value() != MusicSwitch::IsOn())
            music->SetValue(MusicSwitch::IsOn());
        if (vibration && vibration->Value() != AudioFacility::Instance().vibrationEnabled())
            vibration->SetValue(AudioFacility::Instance().vibrationEnabled());
    }
};

constexpr float kLabelWidth = 260;
constexpr float kRowHeight = 110;

// The row is 720 wide. The label ends at 260 and the track starts 20 further on; stretched over
// the row with 280 taken off its width, the track is 440 wide. The row's object takes the suffix
// "Row", which leaves the bare name to the object that carries the slider.
Slider& SliderRow(GameObject& box, const char* name, const char* label, const char* glyph, float y) {
    GameObject& row = MakeRect(box, std::string(name) + "Row", Place::Centre({0, y}, {720, kRowHeight}));
    Icon(row, "Icon", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {80, 80}}, glyph, palette::kInk);
    Caption(row, "Label", {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {95, 0}, {kLabelWidth - 95, 70}}, label, 44,
            palette::kInk)
        .alignment = TextAnchor::MiddleLeft;
    Image& track = MakeImage(
        row, name, {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {kLabelWidth + 20, 0}, {-(kLabelWidth + 20), 70}},
        palette::kMutedInk);
    track.shape = ImageShape::RoundedRectangle;
    track.cornerRadius = 35;
    return track.gameObject().AddComponent<Slider>();
}

// The toggle sits on the round face, while its image is the glyph inside, so the on and off icons
// belong to the glyph and not to the disc. In the 340-wide cell the label starts at 125, past the
// 110-wide face, and has 215 left.
TamberlockToggle& ToggleButton(GameObject& box, const char* name, const char* label, const char* on,
                               const char* off, float x, float y) {
    GameObject& cell = MakeRect(box, std::string(name) + "Cell", Place::Centre({x, y}, {340, kRowHeight}));
    Image& face =
        MakeImage(cell, name, {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {0, 0}, {110, 110}}, palette::kIconFace);
    face.shape = ImageShape::Ellipse;
    face.shadow = {{0, -8}, 2, palette::kIconLip};
    Image& glyph = Icon(face.gameObject(), "Icon", Place::Centre({0, 0}, {66, 66}), on, palette::kInk);
    Caption(cell, "Label", {{0, 0.5f}, {1, 0.5f}, {0, 0.5f}, {125, 0}, {-125, 70}}, label, 44, palette::kInk)
        .alignment = TextAnchor::MiddleLeft;
    auto& toggle = face.gameObject().AddComponent<TamberlockToggle>();
    toggle.trueSprite = on;
    toggle.falseSprite = off;
    toggle.clickOnly = true;
    // A starting value only, matching the `on` glyph drawn above; the refresh corrects it if the
    // setting is off.
    toggle.value = true;
    toggle.image = &glyph;
    return toggle;
}

}  // namespace

void BuildSoundSettings(GameObject& box, const AppLinks& links, float top, float bottom) {
    // Five equal bands, with the rows at their middles. From 400 down to -600 the step is 200,
    // which puts the sliders at 300 and 100, the toggles at -100 and the share button at -300. A
    // step below kRowHeight, 110, would make the rows overlap.
    const float step = (top - bottom) / 5.0f;
    GameObject& block = MakeRect(box, "SoundSettings", Place::Fill());

    auto& sound = block.AddComponent<SoundManager>();
    Slider& soundSlider = SliderRow(block, "soundVolumeSlider", "SOUND", icon::kSoundOn, top - step * 0.5f);
    sound.soundVolumeSlider = &soundSlider;
    SoundManager* s = &sound;
    // The handler is not given the new value, unlike UpdateVolume below, so the manager has to
    // know its slider, which is set just before.
    soundSlider.onValueChanged.AddListener([s](float) { s->OnSoundVolumeChanged(); });

    auto& masterPanel = block.AddComponent<VolumeSettingsPanel>();
    Slider& masterSlider = SliderRow(block, "volumeSlider", "VOLUME", icon::kSoundOn, top - step * 1.5f);
    masterPanel.volumeSlider = &masterSlider;
    VolumeSettingsPanel* m = &masterPanel;
    masterSlider.onValueChanged.AddListener([m](float value) { m->UpdateVolume(value); });

    const float toggles = top - step * 2.5f;
    TamberlockToggle& music =
        ToggleButton(block, "MusicToggle", "MUSIC", icon::kMusic, icon::kMusicOff, -180, toggles);
    music.onValueChange.AddListener([](bool on) { MusicSwitch::SetOn(on); });
    TamberlockToggle& vibration =
        ToggleButton(block, "VibrationToggle", "VIBRATE", icon::kVibration, icon::kClose, 180, toggles);
    vibration.onValueChange.AddListener([](bool on) { AudioFacility::Instance().SetVibrationEnabled(on); });

    auto& share = block.AddComponent<ShareAppLink>();
    share.subject = links.shareSubject;
    share.body = links.shareBody;
    ShareAppLink* sh = &share;
    SecondaryButton(
        block, "shareText", Place::Centre({0, top - step * 3.5f}, {440, 100}), "SHARE",
        [sh] { sh->shareText(); }, icon::kNext);
    share.statusText =
        &Caption(block, "ShareStatus", Place::Centre({0, top - step * 4.4f}, {720, 50}), "", 36);

    // Added last, as it needs both sliders' scripts and both toggles to be built.
    auto& refresh = block.AddComponent<SoundSettingsRefresh>();
    refresh.sound = &sound;
    refresh.master = &masterSlider;
    refresh.music = &music;
    refresh.vibration = &vibration;
}

}  // namespace velmora::content::ui
