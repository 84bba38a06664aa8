/*
 * Cuts straight to the title music and fills in the version label if there is one; a button's
 * sound is started before its scene is loaded.
 */
#include "shell/title_screen.h"

#include "platform/engine.h"
#include "shell/music_player.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {
constexpr int titleTrack = 19;
constexpr int buttonSound = 6;
}  // namespace

void TitleScreen::onStarted() {
  if (MusicPlayer::instance()) MusicPlayer::instance()->switchTrack(titleTrack, TrackChange::hardCut);
  if (appVersion) appVersion->text = versionLine(engine().version());
}

void TitleScreen::openScene(const std::string& sceneName) {
  playSound(buttonSound);
  engine().loadScene(sceneName);
}

}  // namespace tk
