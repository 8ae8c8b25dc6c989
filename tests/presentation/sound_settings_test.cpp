// The sound settings: the first-run default and its persistence, a slider
// change applied and saved at once, the master volume, the music keeper and
// the music switch, and the two-picture toggle's events.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "level/stored_keys.h"
#include "platform/core/game_object.h"
#include "platform/kit/audio_facility.h"
#include "platform/kit/audio_source.h"
#include "platform/ui/event_system.h"
#include "platform/ui/slider.h"
#include "presentation/music_switch.h"
#include "presentation/remove_duplicate_audio.h"
#include "presentation/sound_manager.h"
#include "presentation/tamberlock_toggle.h"
#include "presentation/volume_settings_panel.h"
#include "scene_fixture.h"

namespace velmora {
namespace {

// Checks how a volume set by a slider or held in the preferences reaches the audio facility, the
// audio sources and the saved file. SetUp only loads two one-car levels; a test that needs the
// scene prepares its objects and preferences first and then starts it. The preferences carry a
// value from one start to the next, so a second StartGameSceneAtMenu stands for a later run.
// SavedFile reads the file itself, to tell a value written to disk from one still held in memory.
class SoundSettingsTest : public testing::SceneFixture {
  protected:
    void SetUp() override { Load(testing::LevelsJson(testing::OneCarLevels(2))); }

    std::string SavedFile() const {
        std::ifstream in(dir / "prefs.json");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // The menu's settings and the in-game settings both have a soundVolumeSlider, so a name alone
    // is ambiguous; skipping sliders hidden by a canvas picks the one on show. Returns null when
    // none is visible.
    Slider* SliderNamed(const std::string& name) {
        for (Slider* s : runtime->FindObjectsOfType<Slider>())
            if (s->gameObject().name() == name && !IsHiddenByCanvas(s->gameObject()))
                return s;
        return nullptr;
    }
};

// The second start must not put the default back: kIsOnce is 1 by then, and the 0.8 stored between
// the two starts survives.
TEST_F(SoundSettingsTest, TheFirstRunStoresHalfVolumeOnceAndALaterRunReadsItBack) {
    StartGameSceneAtMenu();
    EXPECT_EQ(prefs().GetFloat(StoredKeys::kSoundVolume), 0.5f);
    EXPECT_EQ(prefs().GetInt(StoredKeys::kIsOnce), 1);
    EXPECT_EQ(AudioFacility::Instance().volume(), 0.5f);
    for (SoundManager* sound : runtime->FindObjectsOfType<SoundManager>()) {
        EXPECT_EQ(sound->soundVolume, 0.5f);
        EXPECT_EQ(sound->soundVolumeSlider->value(), 0.5f);
    }
    // Not written on the main thread at start: the automatic save or the save
    // on exit takes it.
    EXPECT_EQ(prefs().savesWritten(), 0);
    EXPECT_TRUE(prefs().dirty());
    prefs().SaveIfChanged();
    EXPECT_NE(SavedFile().find("\"SoundVolume\": 0.5"), std::string::npos) << SavedFile();

    prefs().SetFloat(StoredKeys::kSoundVolume, 0.8f);
    StartGameSceneAtMenu();
    EXPECT_EQ(prefs().GetFloat(StoredKeys::kSoundVolume), 0.8f);
    EXPECT_EQ(AudioFacility::Instance().volume(), 0.8f);
}

TEST_F(SoundSettingsTest, MovingTheSoundSliderToZeroSilencesTaggedSourcesAndSavesAtOnce) {
    GameObject& tagged = *runtime->CreateObject("Engine");
    tagged.SetTag(SoundManager::kSoundTag);
    auto& engine = tagged.AddComponent<AudioSource>();
    GameObject& other = *runtime->CreateObject("Ambience");
    auto& ambience = other.AddComponent<AudioSource>();
    // Both objects are made before the scene starts and have to outlast its loading, or there
    // would be no engine left for the slider to silence.
    tagged.DontDestroyOnLoad();
    other.DontDestroyOnLoad();
    StartGameSceneAtMenu();
    MenuManager::instance->ShowSettingsCanvas();
    Slider* slider = SliderNamed("soundVolumeSlider");
    ASSERT_NE(slider, nullptr);

    slider->SetValue(0);
    // Only the source on the tagged object follows the slider down to 0; the untagged one keeps
    // its volume of 1.
    EXPECT_EQ(engine.volume(), 0.0f);
    EXPECT_EQ(ambience.volume(), 1.0f);
    EXPECT_EQ(AudioFacility::Instance().volume(), 0.0f);
    // On disk before any automatic save could have run.
    EXPECT_NE(SavedFile().find("\"SoundVolume\": 0.0"), std::string::npos) << SavedFile();
    // The in-game settings show the same value.
    Frames(1);
    MenuManager::instance->ShowGamePlayCanvas();
    runtime->FindObjectOfType<GameUIController>()->ShowSettingPanel();
    Frames(1);
    ASSERT_NE(SliderNamed("soundVolumeSlider"), nullptr);
    EXPECT_EQ(SliderNamed("soundVolumeSlider")->value(), 0.0f);
}

TEST_F(SoundSettingsTest, TheMasterVolumeIsTheListenersAndComesBackOnTheNextStart) {
    StartGameSceneAtMenu();
    MenuManager::instance->ShowSettingsCanvas();
    SliderNamed("volumeSlider")->SetValue(0.25f);
    EXPECT_EQ(AudioFacility::Instance().listenerVolume(), 0.25f);
    EXPECT_EQ(prefs().GetFloat(StoredKeys::kVolume), 0.25f);
    // Set back to 1 between the starts, so that the 0.25 seen after the second one can only come
    // from the stored value.
    AudioFacility::Instance().SetListenerVolume(1);
    StartGameSceneAtMenu();
    EXPECT_EQ(AudioFacility::Instance().listenerVolume(), 0.25f);
}

// The first source begins with City_new and ends with the clip of the sixth track, index 5, at the
// stored volume of 0.4. Of the two sources with the clip bounce_spawn, the first stays enabled and
// the second is switched off.
TEST_F(SoundSettingsTest, TheKeeperPlaysTheSixthTrackOnTheFirstMusicSourceAndSwitchesOffASecond) {
    GameObject& music = *runtime->CreateObject("Music");
    auto& first = music.AddComponent<AudioSource>();
    first.SetClip("City_new");
    first.loop = true;
    auto& second = music.AddComponent<AudioSource>();
    second.SetClip("music");
    second.loop = true;
    second.Play();
    auto& bounceA = music.AddComponent<AudioSource>();
    bounceA.SetClip("bounce_spawn");
    auto& bounceB = music.AddComponent<AudioSource>();
    bounceB.SetClip("bounce_spawn");
    auto& keeper = music.AddComponent<RemoveDuplicateAudio>();
    GameObject& tracks = *runtime->CreateObject("Tracks");
    for (const char* clip : {"a", "b", "c", "d", "e", "music"}) {
        auto& track = tracks.AddComponent<AudioSource>();
        track.SetClip(clip);
        keeper.MusicClips.push_back(&track);
    }
    prefs().SetFloat(StoredKeys::kSoundVolume, 0.4f);
    Frames(1);
    // The two waits bracket the keeper's delay: nothing plays after about 0.65 s, and the music is
    // audible after about 0.75 s.
    Advance(0.65);
    EXPECT_FALSE(first.isPlaying());
    Advance(0.1);
    EXPECT_TRUE(first.isAudible());
    EXPECT_EQ(first.clip(), "music");
    EXPECT_EQ(first.volume(), 0.4f);
    EXPECT_FALSE(second.enabled());
    EXPECT_TRUE(bounceA.enabled());
    EXPECT_FALSE(bounceB.enabled());

    // Switching off makes the music inaudible but leaves it playing, so switching on again needs
    // no new Play.
    MusicSwitch::SetOn(false);
    EXPECT_FALSE(first.isAudible());
    EXPECT_TRUE(first.isPlaying());
    MusicSwitch::SetOn(true);
    EXPECT_TRUE(first.isAudible());
}

// One row of the toggle table: the set-up, whether the change comes by click or from code, and the
// events and final value expected.
struct ToggleCase {
    bool clickOnly;
    bool interactable;
    bool byClick;
    int events;
    bool value;
};

TEST_F(SoundSettingsTest, TheToggleFiresOncePerClickAndForCodeOnlyWithoutClickOnly) {
    // With clickOnly, SetValue(true) still changes the value but sends no event, so the fourth row
    // expects 0 and true. A toggle that isn't interactable ignores the click altogether: 0 and
    // false.
    const ToggleCase cases[] = {
        {false, true, true, 1, true}, {true, true, true, 1, true},    {false, true, false, 1, true},
        {true, true, false, 0, true}, {false, false, true, 0, false}, {true, false, true, 0, false},
    };
    for (const ToggleCase& c : cases) {
        GameObject& object = *runtime->CreateObject("Toggle");
        auto& toggle = object.AddComponent<TamberlockToggle>();
        toggle.clickOnly = c.clickOnly;
        toggle.interactable = c.interactable;
        int events = 0;
        bool last = false;
        // The listener holds references to locals of this pass, so it must not be called once the
        // pass is over.
        toggle.onValueChange.AddListener([&](bool v) {
            ++events;
            last = v;
        });
        if (c.byClick)
            toggle.OnPointerClick(PointerEventData{});
        else
            toggle.SetValue(true);
        EXPECT_EQ(events, c.events) << c.clickOnly << c.interactable << c.byClick;
        EXPECT_EQ(toggle.Value(), c.value) << c.clickOnly << c.interactable << c.byClick;
        if (events) {
            EXPECT_EQ(last, c.value);
        }
        Destroy(&object);
    }
}

}  // namespace
}  // namespace velmora
