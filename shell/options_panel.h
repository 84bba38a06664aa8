#pragma once
// The options panel: music volume, a vibration toggle, signing in to the game
// service, wiping the player's progress, and closing.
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

  void close();
  void volumeChanged();
  void askToWipe();
  // Signs in under the keeper's name as it is now (after a new name, too).
  void signIn();

 protected:
  void onStarted() override;

 private:
  void showSignIn();
};

}  // namespace tk
