#include "shell/options_panel.h"

#include "collection/game_service_bridge.h"
#include "hub/hub_screen.h"
#include "hub/shared_effects.h"
#include "platform/engine.h"
#include "platform/game_service/game_service.h"
#include "player/player_state.h"
#include "shell/music_player.h"
#include "story/prompt.h"

namespace tk {

void OptionsPanel::onStarted() {
  if (closeButton) {
    closeButton->onClick.clear();
    closeButton->onClick.add([this] { close(); });
  }
  if (MusicPlayer::instance()) music = MusicPlayer::instance()->audioPlayer;
  // Only shows the volume of this moment: opening during a fade must not
  // become the volume the fade returns to.
  if (volume && music) volume->setValueWithoutNotify(music->volume);
  showSignIn();
}

void OptionsPanel::signIn() {
  GameServiceBridge::signIn();
  showSignIn();
}

void OptionsPanel::showSignIn() {
  if (!signInCaption) return;
  const tw::GameService& service = tw::GameService::of(engine());
  signInCaption->text = service.signedIn() ? "Signed in: " + service.playerName() : "Sign in";
}

void OptionsPanel::close() { engine().destroy(gameObject()); }

void OptionsPanel::volumeChanged() {
  if (volume && MusicPlayer::instance()) MusicPlayer::instance()->setVolume(volume->value());
}

void OptionsPanel::askToWipe() {
  auto* effects = SharedEffects::require("the wipe question");
  // Without the question there is no asking, and no wipe without asking.
  auto* prompt = effects ? effects->openPrompt() : nullptr;
  if (!prompt) return;
  tw::Ref<OptionsPanel> self = this;
  prompt->ask([self] { if (self) self->wipe(); }, wipeQuestion, "Wipe", "Keep");
}

void OptionsPanel::wipe() {
  PlayerState::wipe();
  if (wipeNote) wipeNote->text = wipeDone;
  // The health, mana and level events alone leave the hub's name, money,
  // stat points and padlocks showing the old player.
  if (auto* hub = engine().findObjectOfType<HubScreen>()) hub->refreshAll();
}

}  // namespace tk
