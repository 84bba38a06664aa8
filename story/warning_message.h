#pragma once
// A warning line and its flashing copy, both showing the same text.
#include <string>

#include "platform/object.h"
#include "platform/present/label.h"

namespace tk {

class WarningMessage : public tw::Component {
 public:
  tw::Ref<tw::Label> message;
  tw::Ref<tw::Label> messageFlash;

  void setText(const std::string& warningMessage) {
    if (message) message->text = warningMessage;
    if (messageFlash) messageFlash->text = warningMessage;
  }
};

}  // namespace tk
