#include "shell/options_panel.h"

#include "hub/meta_manager.h"
#include "platform/engine.h"
#include "player/player_info.h"
#include "shell/music_controller.h"

namespace tk {

void OptionsPanel::onStarted() {
  if (closeButton) {
    closeButton->onClick.clear();
    closeButton->onClick.add([this] { CloseWindow(); });
  }
  if (musicController::mcCon) music = musicController::mcCon->audioPlayer;
  // Only shows the volume of this moment: opening during a fade must not
  // become the volume the fade returns to.
  if (volume && music) volume->setValueWithoutNotify(music->volume);
}

void OptionsPanel::CloseWindow() { engine().destroy(gameObject()); }

void OptionsPanel::MusicValueChange() {
  if (volume && musicController::mcCon) musicController::mcCon->VolumeAdjust(volume->value());
}

void OptionsPanel::WipeButton() {
  playerInfo::Wipe();
  // The health, mana and level events alone leave the hub's name, money,
  // stat points and padlocks showing the old player.
  if (auto* hub = engine().findObjectOfType<metaManager>()) hub->RefreshAll();
}

}  // namespace tk
