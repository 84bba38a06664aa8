/*
 * Takes one upgrade from purchase to reward. Gold starts a timed construction, time or gems
 * complete it, and a claim applies its bonuses and activates it; a passive upgrade then alternates
 * between waiting and collecting. The flags in the shared entry `thisUpgrade` decide what a press
 * does and what `setButtonStatus` draws. `startTime_`, `endTime_` and `currentTime_` feed the
 * countdown, so they must be set before `startCountdown`, and `finishPeriod` turns its end back
 * into flags.
 */
#include "hub/upgrade_row.h"

#include <chrono>

#include "hub/dungeon_upgrades.h"
#include "hub/hub_screen.h"
#include "hub/shared_effects.h"
#include "hub/upgrade_rules.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scoped_flag.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"
#include "story/yes_no_pop_up.h"

namespace tk {

namespace {

using namespace std::chrono_literals;

constexpr int pressSound = 0;
constexpr Duration oneDay = 24h;
// Where the gem button's label sits when the gem icon stands at its left.
constexpr float besideIcon = 18.0f;

void setText(const tw::Ref<tw::Label>& label, const std::string& text) {
  if (label) label->text = text;
}

tw::Label* captionOf(const tw::Ref<tw::Button>& button) {
  return button ? button->gameObject().getComponentInChildren<tw::Label>(true) : nullptr;
}

}  // namespace

DungeonUpgrades* UpgradeRow::list() const { return DungeonUpgrades::instance(); }

void UpgradeRow::onStarted() {
  DungeonUpgrades* upgrades = DungeonUpgrades::require("an upgrade row");
  if (!upgrades || !thisUpgrade) return;
  DungeonUpgrade& u = *thisUpgrade;
  // Set before any period is worked out, because `recordedStart` falls back on this clock.
  currentTime_ = upgrades->currentTime;
  setText(cost, std::to_string(u.value));
  setText(bodyText, u.text);
  setText(title, u.title);
  setText(timerText, buildTimeText(u.timeToComplete));
  setText(rewardText, rewardTextFor(u.type));
  setGemLabel(std::to_string(u.gemCost), true);
  if (isPassive(u.type) && u.activated) {
    waitForCollection(passivePeriod(u.type, PassiveWait::whenRowBuilt));
  } else if (u.constructionStarted && !u.completed) {
    startTime_ = recordedStart();
    endTime_ = constructionEnd(startTime_, u.timeToComplete);
    // The date test is needed because starts are times of day: 60 minutes begun at 23:30 end at
    // 24:30, an hour that the next day's clock, starting again from zero, has not reached.
    if (currentTime_ >= endTime_ || u.startDate < upgrades->today) {
      u.completed = true;
      // Found finished here rather than at the hub's start: it waits for its
      // claim all the same, and the claim will take it off the count.
      upgrades->changeNotification(CountChange::up);
    } else {
      startCountdown(Period::construction);
    }
    upgrades->saveUpgrade(u);
  }
  // Comes last because it reads `completed` and the end time settled above.
  setButtonStatus();
}

Duration UpgradeRow::recordedStart() {
  if (const auto start = readTimeOfDay(thisUpgrade->startTime)) return *start;
  // No start this row can read (a file from elsewhere): the period starts now.
  const Duration now = currentTime_ % oneDay;
  thisUpgrade->startTime = formatDuration(now);
  list()->saveUpgrade(*thisUpgrade);
  return now;
}

Duration UpgradeRow::stampStart() {
  DungeonUpgrade& u = *thisUpgrade;
  // Cut to whole seconds, then to one day: 25 h 0 min 10.7 s becomes 1 h 0 min 10 s. The row's
  // clock is set to the same value, so a period begun from this start has its whole length left.
  const Duration now = std::chrono::floor<std::chrono::seconds>(list()->timeNow()) % oneDay;
  u.startTime = formatDuration(now);
  u.startDate = list()->today;
  currentTime_ = now;
  return now;
}

// An icon number beyond the panel's images leaves the old sprite in place, while the text is
// returned either way. Without an entry the amount reads as 0.
std::string UpgradeRow::rewardTextFor(UpgradeType type) {
  const RewardLine line = rewardLine(type, thisUpgrade ? thisUpgrade->valueToAdd : 0);
  const DungeonUpgrades* upgrades = list();
  if (line.icon && rewardTypeImage && upgrades && static_cast<std::size_t>(*line.icon) < upgrades->upgradeTypeImages.size())
    rewardTypeImage->sprite = upgrades->upgradeTypeImages[static_cast<std::size_t>(*line.icon)];
  return line.text;
}

// Redraws the row from the entry's flags. The order of the tests matters: an activated upgrade is
// completed too, so the claimed case must be caught before the one that offers "Finish".
void UpgradeRow::setButtonStatus() {
  if (!thisUpgrade) return;
  const DungeonUpgrade& u = *thisUpgrade;
  const bool passive = isPassive(u.type);
  tw::Label* claimLabel = captionOf(claimButton);
  const auto claimReads = [&](const char* text) {
    if (claimLabel) claimLabel->text = text;
  };
  if (checkMark) checkMark->setActive(u.completed);
  // Undoes the growth of an earlier "Finish", which would otherwise stay after the claim.
  if (claimButton) claimButton->transform().localScale = {1.0f, 1.0f};
  if (buildingIcon) buildingIcon->setActive(u.constructionStarted && !u.completed);

  if (u.completed && u.activated) {
    if (passive) {
      claimReads("Collect");
      // Only switched on here. A press or a claim switches it off, so it stays off through a wait
      // until `finishPeriod` sets `collectionReady` and redraws.
      if (u.collectionReady && claimButton) claimButton->interactable = true;
    } else {
      claimReads("Done");
      if (claimLabel) claimLabel->color = doneColor;
      if (claimButton) claimButton->interactable = false;
    }
    if (gemButton) gemButton->interactable = false;
    setGemLabel("", false);
    if (gemButton) gemButton->gameObject().setActive(false);
    // A passive upgrade's bar shows its wait while one runs.
    if (!passive || !counting_) fillBar();
    return;
  }
  if (u.completed) {
    claimReads("Finish");
    if (claimButton) {
      claimButton->interactable = true;
      claimButton->transform().localScale = {finishScale, finishScale};
    }
    if (gemButton) gemButton->interactable = false;
    setGemLabel("", false);
    fillBar();
    return;
  }
  if (progressBar) {
    progressBar->setMinValue(0.0f);
    // The bar counts seconds, one step per tick of the countdown: 90 minutes make 5400.
    progressBar->setMaxValue(u.timeToComplete * 60.0f);
  }
  if (!u.constructionStarted) {
    claimReads("Start");
    return;
  }
  claimReads("");
  // Stays usable during a construction, when a press on it opens the gem offer.
  if (claimButton) claimButton->interactable = true;
  setGemLabel("Finish now!", false);
  setText(timerText, formatDuration(endTime_ - currentTime_));
}

// One button with four meanings, picked from the flags: an activated upgrade collects, one under
// construction offers to finish with gems, a completed one is claimed, and any other starts
// building.
void UpgradeRow::claimButtonPressed() {
  DungeonUpgrades* upgrades = list();
  if (!upgrades || !thisUpgrade) return;
  playSound(pressSound);
  DungeonUpgrade& u = *thisUpgrade;
  if (u.activated) {
    if (isPassive(u.type)) {
      if (claimButton) claimButton->interactable = false;
      if (u.collectionReady) collect();
    }
    upgrades->saveUpgrade(u);
    return;
  }
  if (u.constructionStarted && !u.completed) {
    // Returns without saving, since nothing in the entry changes until the pop-up is answered with
    // yes.
    gemButtonPressed();
    return;
  }
  if (u.completed)
    claim();
  else
    startConstruction();
  upgrades->saveUpgrade(u);
}

void UpgradeRow::claim() {
  DungeonUpgrades& upgrades = *list();
  DungeonUpgrade& u = *thisUpgrade;
  // Takes back the one added to the count when the upgrade was completed.
  upgrades.changeNotification(CountChange::down);
  upgrades.celebrate();
  upgrades.applyBonuses(u);
  u.activated = true;
  if (u.triggerID != noTrigger) {
    if (auto* player = PlayerState::require("an upgrade's claim")) player->fireTrigger(u.triggerID);
    // The hub's padlocks and story follow the trigger now, not at the next visit.
    if (auto* hub = engine().findObjectOfType<HubScreen>()) hub->refreshAll();
  }
  // Must follow `activated`, or the button would still read "Finish".
  setButtonStatus();
  // A claim never charges: an upgrade bought outright with gems is paid for.
  // A passive one bought so was never started, so its first wait starts now.
  if (!isPassive(u.type)) return;
  if (!u.constructionStarted) stampStart();
  waitForCollection(passivePeriod(u.type, PassiveWait::whenRowBuilt));
  if (claimButton) claimButton->interactable = u.collectionReady;
}

void UpgradeRow::startConstruction() {
  DungeonUpgrade& u = *thisUpgrade;
  tw::log::info("Attempting to start construction........");
  PlayerState* player = PlayerState::require("an upgrade's construction");
  // Payment comes before any change to the entry, so a refused one leaves the upgrade unstarted
  // and the button as it was.
  if (!player || !player->updateMoney(u.value, Currency::gold, Money::spend)) {
    tw::log::info("You're too poor for this.");
    return;
  }
  tw::log::info("SUCCESS: Player purchased upgrade for " + std::to_string(u.value));
  startTime_ = stampStart();
  endTime_ = constructionEnd(startTime_, u.timeToComplete);
  u.constructionStarted = true;
  startCountdown(Period::construction);
  // The row shows the construction at once: a "Start" left on it would sell
  // gems for a construction the player thinks has not begun.
  setButtonStatus();
}

void UpgradeRow::collect() {
  DungeonUpgrade& u = *thisUpgrade;
  u.collectionReady = false;
  // Stamping the start also resets the row's clock. Without that, the new wait would be measured
  // from the clock of the last one.
  startTime_ = stampStart();
  const bool gems = u.type == UpgradeType::EarnPassiveGem;
  if (auto* player = PlayerState::require("a passive collection"))
    player->updateMoney(u.valueToAdd, gems ? Currency::gems : Currency::gold, Money::earn);
  if (auto* effects = SharedEffects::instance(); effects && claimButton)
    effects->celebrate(claimButton->gameObject(), gems ? BurstLook::gems : BurstLook::coins);
  // Coins collected at 14:00 are ready again at 17:00, gems a day later.
  endTime_ = startTime_ + passivePeriod(u.type, PassiveWait::afterCollection);
  startCountdown(Period::passiveWait);
}

// Measures from the recorded start, not from now. For a one-hour wait recorded at 10:00, a row
// whose clock reads 10:40 has 20 minutes left; at 11:30 the countdown has nothing to count and
// finishes at once.
void UpgradeRow::waitForCollection(Duration period) {
  startTime_ = recordedStart();
  endTime_ = startTime_ + period;
  startCountdown(Period::passiveWait);
}

// Only opens the offer; no gems move until `buyWithGem`. Reached from the claim button as well
// while a construction runs.
void UpgradeRow::gemButtonPressed() {
  if (!thisUpgrade || thisUpgrade->activated) return;
  const DungeonUpgrade& u = *thisUpgrade;
  auto* hub = engine().findObjectOfType<HubScreen>();
  if (!hub || !hub->popup) return;
  auto* popUp = engine().instantiate(hub->popup).getComponent<YesNoPopUp>();
  if (!popUp) return;
  int charge = u.gemCost;
  std::string heading = "Buy with Gems";
  std::string yes = "Buy with " + std::to_string(u.gemCost);
  if (u.constructionStarted && !u.completed) {
    // The price is fixed when the pop-up opens, so the amount on its button is the amount charged:
    // a gem cost of 100 becomes 75 during a construction.
    charge = finishEarlyPrice(u.gemCost);
    heading = "Finish sooner with Gems";
    yes = "Finish now with " + std::to_string(charge);
  }
  setText(popUp->titleText, heading);
  setText(popUp->yesText, yes);
  playSound(pressSound);
  setText(popUp->bodyText, u.text);
  // Holds a `Ref` and tests it, because the row may be gone by the time the pop-up is answered.
  if (popUp->yesButton) popUp->yesButton->onClick.add([row = tw::Ref<UpgradeRow>(this), charge] {
    if (row) row->buyWithGem(charge);
  });
}

void UpgradeRow::buyWithGem(int charge) {
  DungeonUpgrades* upgrades = list();
  if (!upgrades || !thisUpgrade) return;
  DungeonUpgrade& u = *thisUpgrade;
  // The construction may have finished while the pop-up was open: then there
  // is nothing left to buy, and no gems go.
  if (u.completed) return;
  PlayerState* player = PlayerState::require("a purchase with gems");
  if (!player || !player->updateMoney(charge, Currency::gems, Money::spend)) return;
  // `constructionStarted` is left as it is: false marks an outright purchase, which `claim` relies
  // on for a passive upgrade's first wait. A running countdown notices `completed` after its
  // current second and ends.
  u.completed = true;
  upgrades->changeNotification(CountChange::up);
  setButtonStatus();
  upgrades->saveUpgrade(u);
}

void UpgradeRow::startCountdown(Period period) {
  // One countdown per row: a new period replaces the one under way, so the
  // row's clock never runs at twice the speed of time.
  if (countdown_) stopSequence(countdown_);
  countdown_ = startSequence(countdown(period));
}

tw::Sequence UpgradeRow::countdown(Period period) {
  const tw::ScopedFlag mark(counting_);
  const float range = secondsOf(endTime_ - startTime_);
  // Taken once before the loop, since `currentTime_` moves with every tick. From 10:00 to 11:00
  // with the clock at 10:15, the range is 3600, 2700 seconds are left and the bar begins at 900.
  // With zero or less left, the loop is skipped and the period finishes immediately.
  const std::int64_t left = wholeSeconds(endTime_ - currentTime_);
  if (progressBar) {
    progressBar->setMinValue(0.0f);
    progressBar->setMaxValue(range);
    progressBar->setValue(range - static_cast<float>(left));
  }
  for (std::int64_t tick = 0; tick < left; ++tick) {
    // The label is a second ahead of the wait: with three seconds left it shows two, one and zero,
    // each for one second.
    setText(timerText, formatDuration(endTime_ - (currentTime_ + 1s)));
    currentTime_ += 1s;
    if (progressBar) progressBar->setValue(progressBar->value() + 1.0f);
    co_await tw::seconds(1.0f);
    // Tested for constructions only, because an upgrade in its passive wait is already completed
    // and would stop at the first tick.
    if (period == Period::construction && thisUpgrade->completed) {
      // Finished with gems meanwhile.
      fillBar();
      setText(timerText, "");
      break;
    }
  }
  finishPeriod();
}

void UpgradeRow::finishPeriod() {
  DungeonUpgrade& u = *thisUpgrade;
  // After a gem purchase `completed` is already set and counted, so the notification is not raised
  // twice.
  if (!u.completed) {
    u.completed = true;
    if (!u.activated) list()->changeNotification(CountChange::up);
  }
  // A passive upgrade whose construction has just ended is not activated yet, so it must be
  // claimed before anything can be collected.
  if (isPassive(u.type) && u.activated) u.collectionReady = true;
  list()->saveUpgrade(u);
  // The mark is still set while this runs: the bar is full because the wait is over.
  counting_ = false;
  setButtonStatus();
}

void UpgradeRow::setGemLabel(const std::string& text, bool withIcon) {
  // The icon never stands beside an empty label. The caption moves right only when the icon is
  // really shown, and otherwise returns to 0.
  const bool icon = withIcon && !text.empty() && gemIcon;
  if (gemIcon) gemIcon->setActive(icon);
  if (tw::Label* caption = captionOf(gemButton)) {
    caption->text = text;
    caption->transform().localPosition.x = icon ? besideIcon : 0.0f;
  }
}

void UpgradeRow::fillBar() {
  if (progressBar) progressBar->setValue(progressBar->maxValue());
}

}  // namespace tk
