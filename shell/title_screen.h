#pragma once
// The title screen: plays the title music, shows the version line, and its
// buttons go straight to the scene they name.
#include <string>

#include "platform/object.h"
#include "platform/present/label.h"

namespace tk {

class TitleScreen : public tw::Component {
 public:
  tw::Ref<tw::Label> appVersion;  // may be absent

  void openScene(const std::string& sceneName);

  static std::string versionLine(const std::string& version) { return "Tallowick - v" + version; }

 protected:
  void onStarted() override;
};

}  // namespace tk
