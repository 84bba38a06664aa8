#pragma once
// A yes/no pop-up. Either answer removes it; the caller adds its own yes action
// after the pop-up has added its removal, so a yes click closes and then acts.
#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"

namespace tk {

class YesNoPopUp : public tw::Shared<YesNoPopUp, tw::Sharing::latest> {
 public:
  tw::Ref<tw::Button> yesButton;
  tw::Ref<tw::Button> noButton;
  tw::Ref<tw::Label> yesText;
  tw::Ref<tw::Label> noText;
  tw::Ref<tw::Label> bodyText;
  tw::Ref<tw::Label> titleText;
  tw::Ref<tw::GameObject> parentObject;

  void close();

 protected:
  void onEnabled() override;
  void onDisabled() override;
};

}  // namespace tk
