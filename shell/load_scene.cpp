/*
 * Sets the title music and the version label at the start, and answers a button with a sound
 * before loading the scene it names; a missing controller or label is passed over.
 */
#include "shell/load_scene.h"

#include "platform/engine.h"
#include "shell/music_controller.h"
#include "shell/sfx_controller.h"

namespace tk {

namespace {
constexpr int titleTrack = 19;
constexpr int buttonSound = 6;
}  // namespace

void loadScene::onStarted() {
  if (musicController::mcCon) musicController::mcCon->SwitchTrack(titleTrack, true);
  if (appVersion) appVersion->text = versionLine(engine().version());
}

void loadScene::buttonClick(const std::string& sceneName) {
  if (sfxController::sfxCon) sfxController::sfxCon->SwitchTrack(buttonSound);
  engine().loadScene(sceneName);
}

}  // namespace tk
