#pragma once
// The combat screen: the player's health, mana and experience, the
// adventurer's name, health, shields and status, the run's gold and best tile,
// the level-up message and the spell panel. Driven by the player and
// adventurer events; also where the player's death ends the run.
#include <array>
#include <vector>

#include "combat/adventurer_record.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "platform/sequence.h"

namespace tk {

class CombatDisplay : public tw::Shared<CombatDisplay, tw::Sharing::latest> {
 public:
  static constexpr float pulseSeconds = 0.25f;

  // Player side.
  tw::Ref<tw::Bar> playerSlider;
  tw::Ref<tw::Label> playerHPDisplay;
  tw::Ref<tw::Bar> playerManaSlider;
  tw::Ref<tw::Label> playerManaDisplay;
  tw::Ref<tw::Bar> playerXPBar;
  tw::Ref<tw::Label> playerName;
  tw::Ref<tw::Animator> playerAnimator;
  tw::Ref<tw::Animator> fightAnimator;  // the fight and board together: "shake" when the keeper is struck
  tw::Template levelUpMessage;
  tw::Ref<tw::GameObject> spellPanel;

  // Adventurer side.
  tw::Ref<tw::Bar> enemySlider;
  tw::Ref<tw::Label> enemyHPDisplay;
  tw::Ref<tw::Label> enemyName;
  tw::Ref<tw::Image> enemyStatusEffect;
  std::array<tw::Sprite, 3> statusEffects;  // fire, poison, freeze
  tw::Template shield;
  tw::Ref<tw::GameObject> enemyShieldHolder;
  std::vector<tw::Ref<tw::GameObject>> shieldIcons;

  // Run.
  tw::Ref<tw::Label> runGoldLabel;
  tw::Ref<tw::Label> highestTileLabel;
  tw::Template gameOverCanvas;
  tw::Template floatingText;

  void updateHealth(int hp, int max, bool heal);
  void updateMana(int currentAmount, int max, bool added);
  void updateExperienceBar(int currentXP, int toNextLevel, bool leveledUp);
  void updateAdventurer(const Adventurer& currentAdventurer);

 protected:
  void onEnabled() override;
  void onStarted() override;
  void onDisabled() override;

 private:
  tw::Sequence pulsePlayerHealth(int currentHP, int maxHP);
  tw::Sequence pulseAdventurerHealth();
  void showHighestTile();

  tw::Subscription health_, mana_, xp_, enemy_;
  int shownHealth_ = -1;  // the health last shown, to tell a blow from a refresh
};

}  // namespace tk
