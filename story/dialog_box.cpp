#include "story/dialog_box.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/engine.h"
#include "story/story_links.h"

namespace tk {

namespace {

// Byte offsets where each character of a UTF-8 text starts.
std::vector<std::size_t> characterStarts(const std::string& text) {
  std::vector<std::size_t> starts;
  for (std::size_t b = 0; b < text.size(); ++b)
    if ((static_cast<unsigned char>(text[b]) & 0xC0) != 0x80) starts.push_back(b);
  return starts;
}

constexpr float kTypingStep = 0.02f;
constexpr float kPauseBeforeNext = 0.3f;
// Fewer characters than this on show and a press does not skip the page yet,
// so the press that opened the box never swallows its first words.
constexpr std::size_t kSkippableAfter = 10;

}  // namespace

std::string firstCharacters(const std::string& text, std::size_t characters) {
  const auto starts = characterStarts(text);
  return characters >= starts.size() ? text : text.substr(0, starts[characters]);
}

void DialogBox::onStarted() {
  typewriterSound = gameObject().getComponent<tw::AudioChannel>();
  anim = gameObject().getComponent<tw::Animator>();
}

// Typing steps come every 0.02 s, so a tap can land on a frame between two
// steps; it is kept until the next step looks for it.
void DialogBox::onUpdate() {
  if (engine().input().anyKeyDown()) pressed_ = true;
}

void DialogBox::showSpeaker(std::size_t page) {
  if (speakerImage) speakerImage->sprite = page < chat.speakerImage.size() ? chat.speakerImage[page] : tw::Sprite{};
  if (speakerName) {
    const std::string who = page < chat.speaker.size() ? chat.speaker[page] : std::string();
    speakerName->text = who == "player" ? story::playerName() : who;
  }
}

void DialogBox::open(const Dialog& dialog) {
  // A second request while a dialog is open waits its turn rather than
  // mixing its pages into the one on show.
  if (dialogueActive) {
    queued_.push_back(dialog);
    return;
  }
  chat = dialog;
  boardHold_ = story::holdBoard("dialog");
  showSpeaker(static_cast<std::size_t>(currentlyDisplayingText));
  if (anim) anim->play("dialog_animation");
  if (namePlate) namePlate->setActive(true);
  dialogueActive = true;
  if (dialogBox) dialogBox->setActive(true);
  typing_ = startSequence(typePage());
}

tw::Sequence DialogBox::typePage() {
  const auto page = static_cast<std::size_t>(currentlyDisplayingText);
  const std::string text = page < chat.dialog.size() ? chat.dialog[page] : std::string();
  const auto starts = characterStarts(text);
  const std::size_t length = starts.size();
  showSpeaker(page);
  pageComplete_ = false;

  for (std::size_t i = 0; i <= length; ++i) {
    const std::size_t close = i < length && text[starts[i]] == '<' ? text.find('>', starts[i]) : std::string::npos;
    if (close != std::string::npos) {
      // Jump to the tag's ">" without updating the label: the next step shows
      // the tag whole, so it never appears half-typed.
      i = static_cast<std::size_t>(std::lower_bound(starts.begin(), starts.end(), close) - starts.begin());
    } else if (pageText) {
      pageText->text = i >= length ? text : text.substr(0, starts[i]);
    }
    if (typewriterSound) {
      typewriterSound->pitch = engine().random().range(0.8f, 1.2f);
      typewriterSound->play();
    }
    pressed_ = false;
    co_await tw::seconds(kTypingStep);
    if (i > kSkippableAfter && pressed_) {
      if (pageText) pageText->text = text;
      break;
    }
  }
  pageComplete_ = true;

  co_await tw::seconds(kPauseBeforeNext);
  pressed_ = false;
  const auto pressedAgain = [this] { return pressed_; };
  co_await tw::until(pressedAgain);
  nextPage();
}

void DialogBox::nextPage() {
  if (typing_ != 0) stopSequence(std::exchange(typing_, 0));
  if (static_cast<std::size_t>(currentlyDisplayingText) + 1 < chat.dialog.size()) {
    ++currentlyDisplayingText;
    typing_ = startSequence(typePage());
    return;
  }
  close();
}

void DialogBox::close() {
  dialogueActive = false;
  if (namePlate) namePlate->setActive(false);
  currentlyDisplayingText = 0;
  if (dialogBox) dialogBox->setActive(false);
  if (pageText) pageText->text.clear();
  pageComplete_ = false;
  if (!queued_.empty()) {
    Dialog next = std::move(queued_.front());
    queued_.pop_front();
    open(next);  // the board stays held for the next dialog
    return;
  }
  boardHold_.release();
}

}  // namespace tk
