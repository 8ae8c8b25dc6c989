#include "presentation/game_ui_controller.h"

#include "platform/core/statics.h"

namespace velmora {

bool GameUIController::isFinish = false;
bool GameUIController::isLevelFail = false;

namespace {
const bool kStaticsRegistered = Statics::OnSceneUnload([] {
    GameUIController::isFinish = false;
    GameUIController::isLevelFail = false;
});
}  // namespace

}  // namespace velmora
