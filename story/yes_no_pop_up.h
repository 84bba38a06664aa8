#pragma once
// A yes/no pop-up. Either answer removes it; the caller adds its own yes action
// after the pop-up has added its removal, so a yes click closes and then acts.
#include "platform/object.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"

namespace tk {

class YesNoPopUp : public tw::Component {
 public:
  tw::Ref<tw::Button> yesButton;
  tw::Ref<tw::Button> noButton;
  tw::Ref<tw::Label> yesText;
  tw::Ref<tw::Label> noText;
  tw::Ref<tw::Label> bodyText;
  tw::Ref<tw::Label> titleText;
  static inline YesNoPopUp* pu = nullptr;
  tw::Ref<tw::GameObject> parentObject;

  void close();

 protected:
  void onStarted() override;
  void onEnabled() override;
  void onDisabled() override;
  void onDestroyed() override;
};

}  // namespace tk
