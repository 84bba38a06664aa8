/*
 * ask() stores the texts and actions, and the three answer methods hand the stored action to one
 * private answer(), which runs it at most once and then destroys the object.
 */
#pragma once
// A question with two answers and an optional third; answering removes it.
#include <functional>
#include <string>

#include "platform/object.h"
#include "platform/present/label.h"

namespace tk {

using ButtonAction = std::function<void()>;

class Prompt : public tw::Component {
 public:
  tw::Ref<tw::Label> questionText;
  tw::Ref<tw::Label> positiveButtonText;
  tw::Ref<tw::Label> negativeButtonText;
  ButtonAction positiveClick;
  ButtonAction negativeClick;
  ButtonAction thirdOption;
  tw::Ref<tw::GameObject> thirdOptionButton;
  tw::Ref<tw::Label> thirdOptionText;

  void ask(ButtonAction pc, const std::string& question, const std::string& positive, const std::string& negative,
                 ButtonAction nc = {}, ButtonAction opt = {}, const std::string& optText = {});
  void answerPositive();
  void answerNegative();
  void answerThird();

  bool answered() const { return answered_; }

 private:
  void answer(const ButtonAction& action);
  // Set before the action runs and never reset, not even by ask(), so one Prompt object takes a
  // single answer.
  bool answered_ = false;
};

}  // namespace tk
