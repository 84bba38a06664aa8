#pragma once
// The dungeon upgrades of the hub: keeps the live list in step with the
// authored table and the upgrade file, counts the finished upgrades that wait
// for their claim (the hub's badge), opens the panel once the time service
// has given a date, applies claimed effects, and saves the list after every
// change a row makes. One per hub scene; the rows reach it as `instance()`.
#include <cstdint>
#include <vector>

#include "hub/duration.h"
#include "hub/dungeon_upgrade_record.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/present/animator.h"
#include "platform/resources.h"
#include "platform/sequence.h"
#include "platform/shared_instance.h"

namespace tk {

class UpgradeRow;

// Which way the count of upgrades waiting for their claim moved.
enum class CountChange { up, down };

class DungeonUpgrades : public tw::Shared<DungeonUpgrades, tw::Sharing::latest> {
 public:
  using WaitingChange = void(CountChange change);
  // Raised after every change of `notifications`; the hub's badge listens.
  static inline tw::Event<WaitingChange> waitingChanged;

  bool resetValues = false;      // scene setting: the file becomes the table at every hub start
  tw::Template container;        // one panel row (UpgradeRow)
  tw::Ref<tw::GameObject> menu;  // the panel
  std::vector<tw::Ref<tw::GameObject>> containers;  // the rows of the open panel
  tw::Ref<tw::Animator> anim;    // on this component's own object; "openShop" opens the panel
  std::vector<DungeonUpgrade> allUpgrades;      // the authored table
  std::vector<DungeonUpgrade> currentUpgrades;  // the live list; rows hold its entries
  tw::Template celebration;      // a claim's celebration
  tw::Ref<tw::GameObject> spawnPoint;  // the panel's list: the rows' parent
  int today = 0;                 // date number of the day; 0 until the time service gave one
  Duration currentTime{};        // time of day when the panel was last opened
  int notifications = 0;         // finished upgrades waiting for their claim
  std::vector<tw::Sprite> upgradeTypeImages;  // reward icons by the index of the reward line

  // The hub's Dungeon button: checks the time, then opens the panel. Nothing
  // while an earlier request is still checking, while the panel is open, or
  // before the dungeon is unlocked (trigger 10).
  void openPanel();
  // The panel's close control: removes the rows and hides the panel.
  void closePanel();
  bool panelOpen() const { return menu && menu->activeSelf(); }
  bool checkingTime() const { return opening_; }

  // The time of day now, while the panel is open: the time the panel opened
  // with, moved on by the time it has been open. What rows record as a start.
  Duration timeNow() const;

  void changeNotification(CountChange change);
  // Saves the whole list after a row changed `item` (an entry of the list).
  void saveUpgrade(const DungeonUpgrade& item);
  // A claim's effect on the player record, then the player is saved and
  // every display hears it.
  void applyBonuses(const DungeonUpgrade& upgrade);
  void celebrate();

  // The row shown for an entry, if the panel is open and shows it.
  UpgradeRow* rowFor(const DungeonUpgrade& entry) const;

 protected:
  void onStarted() override;

 private:
  void loadList();
  void countWaitingClaims();
  tw::Sequence openingSequence();
  tw::Sequence askTheTime();
  void buildRows();

  bool opening_ = false;   // the opening sequence runs
  bool asking_ = false;    // a fetch of the opening waits for its answer
  double openedAt_ = 0.0;  // game time when the panel took its time
};

// Adds the "upgrades" section to the headless dump.
void registerUpgradeDump(tw::Engine& engine);

}  // namespace tk
