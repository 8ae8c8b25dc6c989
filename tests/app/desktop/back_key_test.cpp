// Esc in the window presses the back button of the screen on show.

#include <gtest/gtest.h>

#include <string>

#include "app/desktop/back_key.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "presentation/scene_fixture.h"

namespace velmora::desktop {
namespace {

// Calls PressBack in real scenes and checks which button it chose and which canvases are on
// afterwards. Back and Click both run one frame after the press, so that panels have switched
// before a test looks at them. In gamePanels, index 0 is the game's canvas, 1 the pause canvas and
// 4 the settings.
class BackKeyTest : public testing::SceneFixture {
  protected:
    // The name of the button Esc pressed, "" for none; then one frame.
    std::string Back() {
        Button* pressed = PressBack();
        Frames(1);
        return pressed ? pressed->gameObject().name() : "";
    }
    void Click(const char* name) {
        Button* button = FindButtonByName(name);
        // A failed assertion leaves this helper but not the test that called it, so the name is
        // printed to show which click went missing.
        ASSERT_NE(button, nullptr) << name;
        button->Click();
        Frames(1);
    }
};

TEST_F(BackKeyTest, PausesPlayResumesItAndClosesTheSettings) {
    Play(testing::LevelsJson(testing::OneCarLevels(2)));
    EXPECT_EQ(Back(), "PauseButton");
    EXPECT_TRUE(ui->gamePanels[1]->enabled()) << "the pause canvas is on";
    EXPECT_EQ(Back(), "ResumeButton");
    EXPECT_TRUE(ui->gamePanels[0]->enabled()) << "the game's canvas is back";
    EXPECT_FALSE(ui->gamePanels[1]->enabled());

    Click("settingsButton");
    ASSERT_TRUE(ui->gamePanels[4]->enabled()) << "the settings are open";
    EXPECT_EQ(Back(), "CloseSettingsButton");
    EXPECT_FALSE(ui->gamePanels[4]->enabled());
    EXPECT_EQ(Back(), "PauseButton") << "then Esc pauses again";
}

TEST_F(BackKeyTest, PausesTheStartStageAndPressesNothingOnTheWinDialog) {
    Load(testing::LevelsJson(testing::OneCarLevels(2)));
    StartGameScene();
    EXPECT_EQ(Back(), "PauseButton") << "the start stage shows the pause button";
    EXPECT_EQ(Back(), "ResumeButton");

    Advance(1.6);
    // The scene was started here without Play, so the controller is looked up before ui is used.
    ui = runtime->FindObjectOfType<GameUIController>();
    ui->ShowGameCompletePanel();
    Advance(2.1);
    // Checked first, because an empty result below means something only while the dialog is really
    // up.
    ASSERT_NE(FindButtonByName("NextButton"), nullptr) << "the win dialog is up";
    EXPECT_EQ(Back(), "") << "the dialog's own buttons lead on; Esc presses none behind it";
}

}  // namespace
}  // namespace velmora::desktop
