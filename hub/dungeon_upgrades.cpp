#include "hub/dungeon_upgrades.h"

#include <chrono>
#include <string>

#include "collection/service_reporter.h"
#include "hub/hub_screen.h"
#include "hub/server_clock.h"
#include "hub/upgrade_row.h"
#include "hub/upgrade_rules.h"
#include "platform/data_folder.h"
#include "platform/log.h"
#include "platform/scoped_flag.h"
#include "platform/present/widgets.h"
#include "player/player_state.h"
#include "player/save/save_kinds.h"
#include "player/save/save_system.h"
#include "player/story_triggers.h"
#include "shell/sound_effects.h"
#include "story/warning_message.h"

namespace tk {

namespace {

constexpr int celebrationSound = 2;
constexpr int noConnectionSound = 5;
constexpr int panelSound = 9;
constexpr float firstLookSeconds = 0.2f;
constexpr float checkingSeconds = 2.0f;
// How long the panel waits for a fresh time before it opens with the last one.
constexpr double freshTimeSeconds = 1.0;
constexpr float rowGap = 14.0f;

int dateNow() { return ServerClock::instance() ? ServerClock::instance()->getCurrentDateNow() : 0; }

}  // namespace

void DungeonUpgrades::onStarted() {
  if (!anim) anim = gameObject().getComponent<tw::Animator>();
  if (const auto* clock = ServerClock::instance()) today = clock->storedDate;
  loadList();
  // At the start the time of day is not known yet, so only the day test can
  // finish an upgrade here; the rows test the time when the panel opens.
  markFinished(currentUpgrades, today, currentTime);
  countWaitingClaims();
  refreshAuthoredFields(currentUpgrades, allUpgrades);
}

void DungeonUpgrades::loadList() {
  PlayerState* state = PlayerState::instance();
  const bool written = state && state->player.triggers[trigger::upgradesWritten];
  if (!written || resetValues) {
    SaveSystem::saveUpgrades(allUpgrades);
    if (state) {
      // Set directly: this trigger has no effect to apply.
      state->player.triggers[trigger::upgradesWritten] = true;
      state->savePlayer();
    }
  }
  // The list was written once, so a file missing now (or one that cannot be
  // read, which the load moves aside) has taken the player's progress with
  // it; starting again from the plans beats a dungeon with no upgrades.
  const auto rebuild = [this] {
    tw::log::warning("The upgrade list is gone; the dungeon starts again from its plans.");
    SaveSystem::saveUpgrades(allUpgrades);
  };
  if (!tw::DataFolder::current().exists(save::saveFileInfo(save::SaveKind::upgrade).literal)) rebuild();
  std::optional<UpgradeSlots> saved = SaveSystem::loadUpgrades();
  if (!saved) {
    rebuild();
    saved = UpgradeSlots(allUpgrades.begin(), allUpgrades.end());
  }
  FollowedTable followed = followTable(*saved, allUpgrades);
  if (followed.newUpgrades != 0) tw::log::info("detected " + std::to_string(followed.newUpgrades) + " new upgrades.");
  if (followed.rewrite) SaveSystem::saveUpgrades(followed.list);
  currentUpgrades = std::move(followed.list);
}

void DungeonUpgrades::countWaitingClaims() {
  for (int i = waitingClaims(currentUpgrades); i > 0; --i) changeNotification(CountChange::up);
}

void DungeonUpgrades::changeNotification(CountChange change) {
  notifications += change == CountChange::up ? 1 : -1;
  waitingChanged.raise(change);
}

void DungeonUpgrades::saveUpgrade(const DungeonUpgrade& item) {
  for (const DungeonUpgrade& entry : currentUpgrades) {
    if (entry.id != item.id) continue;
    service::reportUpgrade(entry);
    break;
  }
  SaveSystem::saveUpgrades(currentUpgrades);
}

void DungeonUpgrades::applyBonuses(const DungeonUpgrade& upgrade) {
  PlayerState* state = PlayerState::require("the dungeon upgrades' claims");
  if (!state) return;
  applyClaim(state->player, upgrade);
  state->savePlayer();
}

void DungeonUpgrades::celebrate() {
  if (celebration) engine().instantiate(celebration);
  playSound(celebrationSound);
}

void DungeonUpgrades::openPanel() {
  if (opening_ || panelOpen()) return;
  if (!PlayerState::isTriggerSet(trigger::upgradesOpen)) return;
  startSequence(openingSequence());
}

tw::Sequence DungeonUpgrades::openingSequence() {
  const tw::ScopedFlag mark(opening_);
  if (today == 0) {
    today = dateNow();
    co_await tw::seconds(firstLookSeconds);
    if (today == 0) {
      tw::Ref<WarningMessage> warning;
      if (auto* hub = engine().findObjectOfType<HubScreen>(); hub && hub->connectionWarning)
        warning = engine().instantiate(hub->connectionWarning).getComponent<WarningMessage>();
      if (warning) warning->setText("Checking Time...");
      co_await tw::seconds(checkingSeconds);
      today = dateNow();
      if (today == 0) {
        if (warning) warning->setText("WARNING: No connection detected. Try again later.");
        playSound(noConnectionSound);
        co_await tw::nextFrame();
      } else if (warning) {
        // The time came in: the check is over, and its line would sit on the panel.
        engine().destroy(warning->gameObject());
      }
    }
  }
  // Without a date no panel opens, so the panel's sound would be a false
  // promise, and it would cut the warning's sound after a single frame.
  if (today == 0) co_return;
  // The clock's last answer may be as old as the last visit to the panel, and
  // timers read from it would be off by as long: ask again, and wait a moment
  // for the answer. Should none come, the last good time is all there is.
  startSequence(askTheTime());
  const double giveUp = engine().clock().timeExact() + freshTimeSeconds;
  const auto answered = [this, giveUp] { return !asking_ || engine().clock().timeExact() >= giveUp; };
  co_await tw::until(answered);
  ServerClock* clock = ServerClock::instance();
  if (clock && clock->connectionFound) today = clock->splitDate();
  playSound(panelSound);
  currentTime = readTimeOfDay(clock ? clock->currentTime.value_or("") : "").value_or(Duration::zero());
  openedAt_ = engine().clock().timeExact();
  buildRows();
  if (anim) anim->play("openShop");
  if (menu) menu->setActive(true);
}

tw::Sequence DungeonUpgrades::askTheTime() {
  const tw::ScopedFlag mark(asking_);
  if (ServerClock* clock = ServerClock::instance()) co_await clock->getTime();
}

Duration DungeonUpgrades::timeNow() const {
  const double open = engine().clock().timeExact() - openedAt_;
  return currentTime + std::chrono::duration_cast<Duration>(std::chrono::duration<double>(open));
}

void DungeonUpgrades::buildRows() {
  if (!container || !spawnPoint) return;
  auto* list = spawnPoint->getComponent<tw::ScrollContent>();
  const float top = spawnPoint->transform.size.y / 2.0f;
  float y = top;
  const int n = static_cast<int>(currentUpgrades.size());
  for (int i = 0; i < n; ++i) {
    DungeonUpgrade* entry = nullptr;
    for (DungeonUpgrade& candidate : currentUpgrades)
      if (candidate.id == i) {
        entry = &candidate;
        break;
      }
    if (!entry) continue;
    tw::GameObject& row = engine().instantiate(container, spawnPoint.get());
    // The rows stack down the list from its top edge.
    const float height = row.transform.size.y;
    row.transform.localPosition = {0.0f, y - height / 2.0f, 0.0f};
    y -= height + rowGap;
    entry->gemCost = gemPrice(entry->value);
    containers.emplace_back(&row);
    // Named by the upgrade's ID, so a script presses a row's buttons by name.
    const std::string id = std::to_string(i);
    row.name = "UpgradeRow" + id;
    if (auto* item = row.getComponent<UpgradeRow>()) {
      item->thisUpgrade = entry;
      if (item->claimButton) item->claimButton->gameObject().name = "ClaimButton" + id;
      if (item->gemButton) item->gemButton->gameObject().name = "GemButton" + id;
    }
  }
  if (list) {
    list->contentSize = {spawnPoint->transform.size.x, top - y};
    list->scroll = {};
  }
}

void DungeonUpgrades::closePanel() {
  for (auto& row : containers) engine().destroy(row.get());
  containers.clear();
  if (menu) menu->setActive(false);
}

UpgradeRow* DungeonUpgrades::rowFor(const DungeonUpgrade& entry) const {
  for (const auto& row : containers) {
    if (!row) continue;
    auto* item = row->getComponent<UpgradeRow>();
    if (item && item->thisUpgrade == &entry) return item;
  }
  return nullptr;
}

}  // namespace tk
