#pragma once
// The options button: opens a fresh options panel each time it is pressed.
#include "platform/engine.h"
#include "platform/object.h"

namespace tk {

// Authored with the scene; nothing reads or writes it.
struct OptionItems {
  float currentVolume = 1.0f;
  float maxVolume = 1.0f;
  bool vibration = false;
};

class Options : public tw::Component {
 public:
  tw::Template optionPanel;
  tw::Ref<tw::GameObject> panel;  // the panel last created
  OptionItems currentOptions;

  void OptionsButtonClick();
};

}  // namespace tk
