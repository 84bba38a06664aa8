#pragma once
// The options panel: music volume, a vibration toggle, sign-in, wiping the
// player's progress, and closing. Only the volume and the wipe do anything.
#include "platform/object.h"
#include "platform/present/audio_channel.h"
#include "platform/present/widgets.h"

namespace tk {

class OptionsPanel : public tw::Component {
 public:
  tw::Ref<tw::Button> closeButton;
  tw::Ref<tw::Bar> volume;
  tw::Ref<tw::Toggle> vibration;  // shown; nothing reads it
  tw::Ref<tw::AudioChannel> music;

  void close();
  void volumeChanged();
  void askToWipe();
  void signIn() {}

 protected:
  void onStarted() override;
};

}  // namespace tk
