#include "hub/daily_reward.h"

#include "collection/minion_roster.h"
#include "collection/minion_rules.h"
#include "hub/daily_prize.h"
#include "hub/hub_screen.h"
#include "hub/server_clock.h"
#include "hub/shared_effects.h"
#include "platform/headless/dump_sections.h"
#include "platform/log.h"
#include "player/bonus_shares.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"
#include "story/warning_message.h"

namespace tk {

namespace {

constexpr float checkSeconds = 2.0f;
constexpr float pictureSeconds = 0.2f;  // five pictures a second
constexpr float closeSeconds = 0.5f;
constexpr int windowSound = 11;
constexpr int pictureSound = 13;
constexpr int prizeSound = 2;

constexpr const char* spinHint = "Tap to spin!";
constexpr const char* stopHint = "Tap to stop!";
constexpr const char* closeHint = "Tap to close";

// What the bonuses hold for the active minion.
BonusShare activeMinionLoan() {
  const MinionRoster* roster = MinionRoster::instance();
  const Minion* active = roster ? roster->activeMinion() : nullptr;
  return active ? lentBy(*active) : BonusShare{};
}

void setBonuses(PlayerState& keeper, const BonusShare& bonuses) {
  keeper.changeBonuses(bonuses.hp, bonuses.mp, bonuses.dmg, Bonus::set);
}

int storedDate() { return ServerClock::instance() ? ServerClock::instance()->storedDate : 0; }

}  // namespace

void DailyReward::onStarted() {
  if (window) window->setActive(testing);
  if (testing) {
    if (animator) animator->play("dailyReward");
    showHint(spinHint);
    return;
  }
  // A fresh date, so a day that has turned since the last fetch is noticed
  // without starting the game again. Should the fetch fail, the last good
  // date still counts.
  if (ServerClock* clock = ServerClock::instance(); clock && clock->fetchesInFlight() == 0) clock->startFetch();
  startSequence(checkDay());
}

tw::Sequence DailyReward::checkDay() {
  co_await tw::seconds(checkSeconds);
  // A date fetched at any moment since the game started counts: the clock
  // keeps its last good one.
  const int today = storedDate();
  PlayerState* keeper = PlayerState::instance();
  if (today == 0 || !keeper) {
    if (today == 0) warnNoConnection();
    engine().destroy(gameObject());
    co_return;
  }
  const int last = keeper->player.lastRewardDate;
  if (last != today && last != 0) {
    openWindow(today);
    co_return;
  }
  // The very first check only records the day: the first prize comes with
  // the next date.
  keeper->player.lastRewardDate = today;
  keeper->savePlayer();
  engine().destroy(gameObject());
}

void DailyReward::warnNoConnection() {
  const HubScreen* hub = engine().findObjectOfType<HubScreen>();
  if (!hub || !hub->connectionWarning) return;
  // The warning goes by itself after a while.
  tw::GameObject& warning = engine().instantiate(hub->connectionWarning);
  if (auto* message = warning.getComponent<WarningMessage>()) message->setText("cannot find a connection for daily reward!");
}

void DailyReward::openWindow(int day) {
  day_ = day;
  if (window) window->setActive(true);
  if (animator) animator->play("dailyReward");
  playSound(windowSound);
  // Yesterday's prize ends as today's window opens; the minion's loan stays.
  if (PlayerState* keeper = PlayerState::instance()) setBonuses(*keeper, activeMinionLoan());
  showHint(spinHint);
  acceptInput_ = true;
}

void DailyReward::tap() {
  if (!acceptInput_ && !testing) return;
  // The window is already on its way out; a second close would start its
  // animation over.
  if (closing_) return;
  if (rewarded_) {
    closing_ = true;
    startSequence(closeWindow());
    return;
  }
  if (cycleStarted_) {
    rewarded_ = true;
    cancelInvoke(cycle_);
    givePrize();
    playSound(prizeSound);
    showHint(closeHint);
    return;
  }
  cycleStarted_ = true;
  showNextPicture();
  cycle_ = invokeRepeating([this] { showNextPicture(); }, pictureSeconds, pictureSeconds);
  showHint(stopHint);
}

// No draw: the prize is whichever picture shows when the player taps.
void DailyReward::showNextPicture() {
  if (prizePictures.empty()) return;
  rewardIndex_ = nextPicture(rewardIndex_, static_cast<int>(prizePictures.size()));
  if (picture) picture->sprite = prizePictures[static_cast<std::size_t>(rewardIndex_)];
  if (pictureMotion) pictureMotion->play("change");
  playSound(pictureSound);
}

void DailyReward::givePrize() {
  if (animator) animator->play("dailyRewardWin");
  if (pictureMotion) pictureMotion->play("win");
  PlayerState* keeper = PlayerState::instance();
  if (!keeper) return;
  const DailyPrize prize = prizeFor(rewardIndex_, keeper->player);
  // Today's prize takes the day's share of the bonuses; gold and gems leave it empty.
  setBonuses(*keeper, activeMinionLoan() + bonusOf(prize));
  SharedEffects* effects = SharedEffects::instance();
  switch (prize.kind) {
    case PrizeKind::gold:
      if (effects) effects->celebrate(BurstLook::coins);
      keeper->updateMoney(prize.amount, Currency::gold, Money::earn);
      break;
    case PrizeKind::gems:
      if (effects) effects->celebrate(BurstLook::gems);
      keeper->updateMoney(prize.amount, Currency::gems, Money::earn);
      break;
    case PrizeKind::none: tw::log::warning("Not sure what this reward is supposed to be..."); break;
    default: break;
  }
  if (title && !prize.line.empty()) title->text = prize.line;
  if (auto* hub = engine().findObjectOfType<HubScreen>()) hub->colorBonusLabels();
  // The day the window opened for: a fetch that has since moved the clock
  // past midnight must not use up the next day's prize as well.
  keeper->player.lastRewardDate = day_ != 0 ? day_ : storedDate();
  keeper->savePlayer();
  if (MinionRoster* roster = MinionRoster::instance(); roster && !roster->minions().empty())
    roster->updateMinion(roster->minions().front());
}

tw::Sequence DailyReward::closeWindow() {
  if (animator) animator->play("CloseWindow");
  if (veilFade) veilFade->play("out");
  playSound(windowSound);
  co_await tw::seconds(closeSeconds);
  engine().destroy(gameObject());
}

void DailyReward::showHint(const char* text) {
  if (hint) hint->text = text;
}

void registerDailyRewardDump(tw::Engine& engine) {
  engine.extension<tw::DumpSections>().add("daily", [](tw::Engine& e, nlohmann::json& out) {
    if (!e.findObjectOfType<HubScreen>()) return;
    const DailyReward* daily = e.findObjectOfType<DailyReward>();
    if (!daily || daily->gameObject().pendingDestroy()) {
      out["daily"] = nullptr;
      return;
    }
    out["daily"] = {
        {"open", daily->isOpen()},
        {"cycling", daily->cycling()},
        {"index", daily->rewardIndex()},
        {"rewarded", daily->rewarded()},
        {"closing", daily->closing()},
        {"prize", daily->title ? nlohmann::json(daily->title->text) : nlohmann::json(nullptr)},
    };
  });
}

}  // namespace tk
