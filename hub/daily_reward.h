#pragma once
// The daily reward: once per day of the time service, the hub offers a window
// of prize pictures. The first tap sets the pictures cycling, five a second;
// the second stops them and wins the prize showing; the third closes the
// window. The day is the server clock's date number, never the device's.
//
// The window checks the day 2 seconds into the hub. With no date known it
// warns and goes; the very first check only records the day; the same day
// again leaves at once. A bonus prize lasts until the next day's window opens.
#include <cstdint>
#include <vector>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/resources.h"
#include "platform/sequence.h"

namespace tk {

class DailyReward : public tw::Component {
 public:
  // Set with the scene.
  std::vector<tw::Sprite> prizePictures;  // by prize index: the table's order
  tw::Ref<tw::GameObject> window;         // what opens; hidden while the day is checked
  tw::Ref<tw::Image> picture;             // the picture showing
  tw::Ref<tw::Label> title;               // the prize line
  tw::Ref<tw::Label> hint;                // what the next tap does
  // States "dailyReward" (opens), "dailyRewardWin" (a prize is won) and "CloseWindow".
  tw::Ref<tw::Animator> animator;
  tw::Ref<tw::Animator> veilFade;         // "in" and "out"
  tw::Ref<tw::Animator> pictureMotion;    // "change" with each new picture, "win" on the prize
  // Opens the window at once, without the day check, and takes taps at once.
  bool testing = false;

  // The window's tap target.
  void tap();

  bool isOpen() const { return acceptInput_ || testing; }
  bool cycling() const { return cycleStarted_ && !rewarded_; }
  bool rewarded() const { return rewarded_; }
  bool closing() const { return closing_; }
  int rewardIndex() const { return rewardIndex_; }

 protected:
  void onStarted() override;

 private:
  tw::Sequence checkDay();
  void openWindow(int day);
  void showNextPicture();
  void givePrize();
  tw::Sequence closeWindow();
  void warnNoConnection();
  void showHint(const char* text);

  bool cycleStarted_ = false;
  bool rewarded_ = false;
  bool acceptInput_ = false;
  bool closing_ = false;
  int rewardIndex_ = 0;
  int day_ = 0;  // the date the window opened for
  std::uint64_t cycle_ = 0;
};

// Adds the "daily" section to the headless dump.
void registerDailyRewardDump(tw::Engine& engine);

}  // namespace tk
