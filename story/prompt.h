#pragma once
// A question with two answers and an optional third; answering removes it.
#include <functional>
#include <string>

#include "platform/object.h"
#include "platform/present/label.h"

namespace tk {

using buttonClick = std::function<void()>;

class Prompt : public tw::Component {
 public:
  tw::Ref<tw::Label> questionText;
  tw::Ref<tw::Label> positiveButtonText;
  tw::Ref<tw::Label> negativeButtonText;
  buttonClick positiveClick;
  buttonClick negativeClick;
  buttonClick thirdOption;
  tw::Ref<tw::GameObject> thirdOptionButton;
  tw::Ref<tw::Label> thirdOptionText;

  void SetValues(buttonClick pc, const std::string& question, const std::string& positive, const std::string& negative,
                 buttonClick nc = {}, buttonClick opt = {}, const std::string& optText = {});
  void PositiveClickEvent();
  void NegativeClickEvent();
  void ThirdOptionClickEvent();

  bool answered() const { return answered_; }

 private:
  void answer(const buttonClick& action);
  bool answered_ = false;
};

}  // namespace tk
