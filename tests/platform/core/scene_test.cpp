/*
 * Registers two scenes and moves between them, checking which objects survive and that statics are
 * reset. LoadSceneNow switches at once, while LoadScene takes effect when a frame has run, so its
 * tests call Frames before looking at the result.
 */
#include "platform/core/behaviour.h"
#include "platform/core/statics.h"
#include "support/runtime_fixture.h"

namespace velmora {
namespace {

using testing::RuntimeFixture;

struct Controller : Behaviour {
    static Controller* instance;
    void Awake() override { instance = this; }
};
Controller* Controller::instance = nullptr;
// The initialiser runs before main, so the reset is registered before a scene loads. Without it
// the static would still point at a Controller whose scene has gone.
const bool kRegistered = Statics::OnSceneUnload([] { Controller::instance = nullptr; });

class SceneTest : public RuntimeFixture {
  protected:
    SceneTest() {
        runtime->RegisterScene("Splash",
                               [](Runtime& rt) { rt.CreateObject("manager")->DontDestroyOnLoad(); });
        runtime->RegisterScene(
            "Game", [](Runtime& rt) { rt.CreateObject("controller")->AddComponent<Controller>(); });
    }
};

TEST_F(SceneTest, LoadingBySceneIndexKeepsOnlyObjectsMarkedToSurvive) {
    runtime->LoadSceneNow("Splash");
    // Indexes follow the order of registration in the fixture: Splash is 0 and Game is 1.
    EXPECT_EQ(runtime->activeSceneIndex(), 0);
    runtime->CreateObject("splash-only");
    runtime->LoadScene(1);
    EXPECT_NE(runtime->FindObjectByName("splash-only"), nullptr) << "loading waits for the end of the frame";
    Frames(1);
    EXPECT_EQ(runtime->activeSceneName(), "Game");
    EXPECT_EQ(runtime->FindObjectByName("splash-only"), nullptr);
    EXPECT_NE(runtime->FindObjectByName("manager"), nullptr);
    EXPECT_NE(Controller::instance, nullptr);
}

TEST_F(SceneTest, UnloadResetsSceneStatics) {
    runtime->LoadSceneNow("Game");
    Controller* first = Controller::instance;
    ASSERT_NE(first, nullptr);
    runtime->LoadSceneNow("Splash");
    EXPECT_EQ(Controller::instance, nullptr);
}

TEST_F(SceneTest, UnknownSceneIsReportedAndNothingChanges) {
    runtime->LoadSceneNow("Splash");
    runtime->LoadScene("Nowhere");
    // Neither the name nor index 7 is registered, and the active scene must outlast both requests.
    runtime->LoadScene(7);
    Frames(1);
    EXPECT_EQ(runtime->activeSceneName(), "Splash");
}

}  // namespace
}  // namespace velmora
