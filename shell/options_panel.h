#pragma once
// The options panel: music volume, a vibration toggle, signing in to the game
// service, wiping the player's progress, and closing. The wipe asks first and
// says afterwards what it did.
#include "platform/object.h"
#include "platform/present/audio_channel.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"

namespace tk {

class OptionsPanel : public tw::Component {
 public:
  tw::Ref<tw::Button> closeButton;
  tw::Ref<tw::Bar> volume;
  tw::Ref<tw::Toggle> vibration;  // shown; nothing reads it
  tw::Ref<tw::AudioChannel> music;
  tw::Ref<tw::Label> signInCaption;  // says who is signed in
  tw::Ref<tw::Label> wipeNote;  // says what a wipe did

  static constexpr const char* wipeQuestion =
      "Wipe your progress? Your name, level, health, gold, gems and story start over. "
      "The dungeon, feats, minions and spells stay.";
  static constexpr const char* wipeDone = "Progress wiped: a new keeper starts over. The dungeon, feats and minions stay.";

  void close();
  void volumeChanged();
  // Asks with the scene's shared question; only a yes wipes.
  void askToWipe();
  void wipe();
  // Signs in under the keeper's name as it is now (after a new name, too).
  void signIn();

 protected:
  void onStarted() override;

 private:
  void showSignIn();
};

}  // namespace tk
