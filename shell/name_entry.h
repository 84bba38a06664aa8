#pragma once
// The name entry the hub shows on the first visit. The name is kept exactly as
// typed; any limit on it is the input field's own setting.
#include "platform/object.h"
#include "platform/present/widgets.h"

namespace tk {

class NameEntry : public tw::Component {
 public:
  tw::Ref<tw::TextInput> nameInput;

  // Confirms the typed name; an empty field keeps the entry open.
  void confirm();
};

}  // namespace tk
