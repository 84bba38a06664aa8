#pragma once
// The hub's controller: shows the player's name, level, health and mana
// maximums, damage, gold and gems; spends stat points; keeps the achievement
// and upgrade badges and the padlocks; runs the first visit (opening dialog,
// name entry, welcome dialog); and plays the transition out of the hub.
#include <string>

#include "hub/dungeon_upgrades.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "platform/sequence.h"

namespace tk {

class HubScreen : public tw::Component {
 public:
  // Labels use this colour while the bonus behind them is non-zero.
  static constexpr tw::Color bonusColor = tw::Color::rgb8(91, 180, 17, 255);
  static constexpr tw::Color normalColor = tw::Color::rgb8(0, 0, 0, 255);

  HubScreen() { ++made_; }
  ~HubScreen() override { --made_; }
  HubScreen(const HubScreen&) = delete;
  HubScreen& operator=(const HubScreen&) = delete;
  // Whether any hub exists at all: where none does (the board), a search
  // for one walks every object of the scene to find nothing.
  static bool anyMade() { return made_ > 0; }

  tw::Ref<tw::Label> hp;
  tw::Ref<tw::Label> mp;
  tw::Ref<tw::Label> level;
  tw::Ref<tw::Label> gold;
  tw::Ref<tw::Label> damage;
  tw::Ref<tw::Label> playerName;
  tw::Ref<tw::GameObject> hpPlus;
  tw::Ref<tw::GameObject> mpPlus;
  tw::Ref<tw::GameObject> dmgPlus;
  tw::Template buttonFX;
  tw::Ref<tw::Label> titleText;  // its parent object is the stat-point banner
  tw::Template newName;
  tw::Ref<tw::Animator> transitionAnim;
  tw::Ref<tw::Button> achievementsButton;
  tw::Ref<tw::Label> gemCount;
  tw::Template popup;
  tw::Template connectionWarning;
  tw::Ref<tw::GameObject> lockImage;
  tw::Ref<tw::GameObject> achievementBadge;
  tw::Ref<tw::GameObject> upgradeBadge;
  tw::Ref<tw::GameObject> minionButton;

  // Hub buttons.
  void hpPlusButton();
  void mpPlusButton();
  void dmgPlusButton();
  void openAchievements();
  void showLeaderboard();
  void openMinions();
  void leaveFor(std::string sceneName);

  // Called by other components.
  void updateAchievementBadge(int unclaimed);
  // The dungeon upgrades' count of finished, unclaimed upgrades moved.
  void updateUpgradeBadge(CountChange change);
  void colorBonusLabels();
  void updateDisplay();
  // Everything the hub shows from the player record, again; after a wipe.
  void refreshAll();

  // The padlock copy on the minion button, if there is one.
  tw::GameObject* lockedMinion() const { return lockedMinionButton.get(); }

 protected:
  void onEnabled() override;
  void onDisabled() override;
  void onStarted() override;

 private:
  void updateHealth(int hpNum, int max, bool heal);
  void updateExperienceBar(int current, int toNext, bool levelUp);
  void updateMana(int current, int max, bool add);
  void updateMoneyLabels(int currentGold, int currentGems, int lifetimeGold, int lifetimeGems, int value, bool spent,
                   bool isGem);
  void hidePlusButtons(tw::GameObject& placement);
  void showRecord();
  void showProgress();
  void showStatPoints();
  void showMinionLock();
  tw::Sequence waitOnDialog();
  tw::Sequence transition(std::string sceneName);

  tw::Ref<tw::GameObject> lockedMinionButton;
  bool leaving_ = false;
  tw::Subscription healthSub_, xpSub_, manaSub_, moneySub_, upgradesSub_;
  static inline int made_ = 0;  // hubs alive, counted by their own making and ending
};

// The number label among a badge's children.
tw::Label* badgeNumber(tw::GameObject& badge);

}  // namespace tk
