#pragma once
// The dialog box: pages typed out character by character with a click per
// step, a speaker name and portrait per page, the board paused while it is open.
#include <cstdint>
#include <deque>
#include <string>

#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/present/animator.h"
#include "platform/present/audio_channel.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "board/board_controller.h"
#include "story/dialog.h"

namespace tk {

class DialogBox : public tw::Shared<DialogBox, tw::Sharing::latest> {
 public:

  tw::Ref<tw::GameObject> dialogBox;
  tw::Ref<tw::Label> pageText;
  bool dialogueActive = false;
  std::int32_t currentlyDisplayingText = 0;
  tw::Ref<tw::AudioChannel> typewriterSound;
  tw::Ref<tw::GameObject> namePlate;
  tw::Ref<tw::Label> speakerName;
  tw::Ref<tw::Animator> anim;
  tw::Ref<tw::Image> speakerImage;
  Dialog chat;

  void open(const Dialog& dialog);
  tw::Sequence typePage();
  void nextPage();

  // Dialogs asked for while another is open, shown one after the other.
  std::size_t queuedDialogs() const { return queued_.size(); }
  // Whether the page on show is typed out in full.
  bool pageComplete() const { return pageComplete_; }

 protected:
  void onStarted() override;
  void onUpdate() override;

 private:
  void showSpeaker(std::size_t page);
  void close();

  std::uint64_t typing_ = 0;
  bool pressed_ = false;  // a key or touch went down since the last typing step
  bool pageComplete_ = false;
  std::deque<Dialog> queued_;
  BoardController::Hold boardHold_;
};

// The page's text cut after `characters` characters (code points), never
// inside a character.
std::string firstCharacters(const std::string& text, std::size_t characters);

}  // namespace tk
