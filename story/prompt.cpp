#include "story/prompt.h"

#include "platform/engine.h"

namespace tk {

void Prompt::ask(ButtonAction pc, const std::string& question, const std::string& positive,
                       const std::string& negative, ButtonAction nc, ButtonAction opt, const std::string& optText) {
  positiveClick = std::move(pc);
  negativeClick = std::move(nc);
  thirdOption = std::move(opt);
  if (thirdOptionButton) thirdOptionButton->setActive(static_cast<bool>(thirdOption));
  if (questionText) questionText->text = question;
  if (positiveButtonText) positiveButtonText->text = positive;
  if (negativeButtonText) negativeButtonText->text = negative;
  if (thirdOptionText) thirdOptionText->text = optText;
}

// The prompt is gone only at the end of the frame; a second press before then
// must not run an answer twice.
void Prompt::answer(const ButtonAction& action) {
  if (answered_) return;
  answered_ = true;
  if (action) action();
  engine().destroy(gameObject());
}

void Prompt::answerPositive() { answer(positiveClick); }
void Prompt::answerNegative() { answer(negativeClick); }
void Prompt::answerThird() {
  if (thirdOption) answer(thirdOption);
}

}  // namespace tk
