#pragma once
// The game's own achievements: the live list, its progress from the
// adventurer, experience and money events, the celebration when a goal is
// met, the hub's badge of unclaimed rewards, and the panel of rows where
// rewards are claimed. Kept across scenes; it restores its list from the meta
// file only when it is first created.
#include <cstddef>
#include <vector>

#include "collection/achievement_record.h"
#include "combat/adventurer_record.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/present/widgets.h"
#include "platform/shared_instance.h"

namespace tk {

class AchievementRow;

// The pieces of an opened panel the tracker works with (set by the panel's template).
class AchievementPanelParts : public tw::Component {
 public:
  tw::Ref<tw::GameObject> spawnPoint;  // rows go here; it scrolls
  tw::Ref<tw::Animator> anim;          // plays "openShop"
  tw::Ref<tw::Button> closeButton;
  float rowHeight = 120.0f;
};

class AchievementTracker : public tw::Shared<AchievementTracker, tw::Sharing::keptFirst> {
 public:
  static constexpr int openSound = 9;
  static constexpr int closeSound = 5;
  static constexpr int celebrationSound = 2;
  static constexpr float celebrationDelay = 2.0f;

  std::vector<Achievement> allAchievements;      // the authored catalogue, set with the scene
  std::vector<Achievement> currentAchievements;  // the live list
  tw::Template panel;        // carries an AchievementPanelParts
  tw::Template row;          // carries an AchievementRow
  tw::Template celebration;  // a label named "Detail" among its children shows the achievement

  // The badge number: completed achievements whose reward is not claimed.
  int unclaimed() const { return unclaimed_; }
  // Counts the badge again from the list and shows it on the hub, if there is one.
  void refreshBadge();

  void openPanel();
  void closePanel();
  bool panelOpen() const { return static_cast<bool>(menu_); }
  const std::vector<tw::Ref<AchievementRow>>& rows() const { return containers_; }

  // Marks a claimed reward and writes the list; false when it was claimed already.
  bool markClaimed(std::size_t index);

 protected:
  void onCreated() override;
  void onEnabled() override;
  void onDisabled() override;

 private:
  void restoreList();
  // What the three events tell, heard straight from their raise.
  void hearAdventurer(const Adventurer& a);
  void hearExperience(int currentXP, int toNextLevel, bool levelUp);
  void hearMoney(int gold, int gems, int lifetimeGold, int lifetimeGems, int value, bool spent, bool isGem);
  void defeated(int level);
  void leveledUp();
  void completedLater(const std::vector<std::size_t>& done);
  void save();
  tw::GameObject& showCelebration(std::size_t index);
  tw::Sequence celebrate(std::size_t index);

  int unclaimed_ = 0;
  tw::Ref<tw::GameObject> menu_;
  std::vector<tw::Ref<AchievementRow>> containers_;
  tw::Subscription adventurerSub_, experienceSub_, moneySub_;
};

// Adds the "achievements" section to the headless dump.
void registerAchievementDump(tw::Engine& engine);

}  // namespace tk
