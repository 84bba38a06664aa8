#pragma once
// One row of the open dungeon panel: shows an upgrade's title, description,
// price, build time, reward line and icon, a bar, a countdown and a check
// mark, and offers the claim button (start, claim, collect, done) and the gem
// button (buy outright, or finish early). It changes the live entry the panel
// hands it and saves the list after every change. Rows live only while the
// panel is open; their countdowns stop with them.
#include <cstdint>
#include <string>

#include "hub/duration.h"
#include "hub/dungeon_upgrade_record.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "platform/sequence.h"

namespace tk {

class DungeonUpgrades;

class UpgradeRow : public tw::Component {
 public:
  // The claim button's label once an upgrade is claimed for good.
  static constexpr tw::Color doneColor = tw::Color::rgb8(183, 165, 148, 255);
  // A claim button that reads "Finish" grows to draw the eye.
  static constexpr float finishScale = 1.2f;

  tw::Ref<tw::GameObject> checkMark;
  tw::Ref<tw::Label> bodyText;
  DungeonUpgrade* thisUpgrade = nullptr;  // set by the panel before the row starts
  tw::Ref<tw::Button> claimButton;
  tw::Ref<tw::GameObject> buildingIcon;  // on the claim button, which has no label while a construction is under way
  tw::Ref<tw::Bar> progressBar;
  tw::Ref<tw::Label> timerText;
  tw::Ref<tw::Label> cost;
  tw::Ref<tw::Button> gemButton;
  tw::Ref<tw::GameObject> gemIcon;  // beside the gem price on the gem button
  tw::Ref<tw::Label> title;
  tw::Ref<tw::Label> rewardText;
  tw::Ref<tw::Image> rewardTypeImage;

  void claimButtonPressed();
  void gemButtonPressed();
  // The gem pop-up's yes: pays `charge` gems and finishes the upgrade.
  void buyWithGem(int charge);
  void setButtonStatus();
  // The reward line of `type` for this row's amount; sets the icon.
  std::string rewardTextFor(UpgradeType type);

  Duration startTime() const { return startTime_; }
  Duration endTime() const { return endTime_; }
  Duration currentTime() const { return currentTime_; }
  bool countingDown() const { return counting_; }

 protected:
  void onStarted() override;

 private:
  // What a countdown measures: a construction, which finishing with gems
  // cuts short, or the wait before a passive collection.
  enum class Period { construction, passiveWait };

  DungeonUpgrades* list() const;
  // The entry's start as a time of day; one it cannot read becomes now.
  Duration recordedStart();
  // Records now (the panel's time of day, to the second, and today) as the
  // entry's start, and sets the row's clock to it.
  Duration stampStart();
  void startConstruction();
  void claim();
  void collect();
  void waitForCollection(Duration period);
  void startCountdown(Period period);
  tw::Sequence countdown(Period period);
  void finishPeriod();
  void setGemLabel(const std::string& text, bool withIcon);
  void fillBar();

  Duration startTime_{};
  Duration endTime_{};
  Duration currentTime_{};
  std::uint64_t countdown_ = 0;
  bool counting_ = false;
};

}  // namespace tk
