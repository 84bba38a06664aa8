#pragma once
// The options button: opens a fresh options panel each time it is pressed.
#include "platform/engine.h"
#include "platform/object.h"

namespace tk {

// Authored with the scene; nothing reads or writes it.
struct OptionSettings {
  float currentVolume = 1.0f;
  float maxVolume = 1.0f;
  bool vibration = false;
};

class OptionsButton : public tw::Component {
 public:
  tw::Template optionPanel;
  tw::Ref<tw::GameObject> panel;  // the panel last created
  OptionSettings currentOptions;

  void openPanel();
};

}  // namespace tk
