#pragma once
// The combat screen: the player's health, mana and experience, the
// adventurer's name, health, shields and status, the run's gold and best tile,
// the level-up message and the spell panel. Driven by the player and
// adventurer events; also where the player's death ends the run.
#include <array>
#include <cstdint>
#include <string>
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

namespace tk {

class AdventurerController;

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
  void onUpdate() override;
  void onDisabled() override;

 private:
  // A health pulse's second beat, due pulseSeconds after its first: a plain
  // record the frame comes back to, not a sequence started for every blow.
  // Each keeps the frame its pulse began and the time it is due, and is
  // written on the frame a wait of pulseSeconds begun then would end; the
  // player's keeps the figures of its blow, the adventurer's reads the
  // adventurer then.
  struct PulseEnd {
    std::uint64_t frame = 0;
    double at = 0.0;
    int hp = 0;
    int max = 0;
  };
  // The ends still to come, in the order their pulses began: every pulse
  // lasts as long, so that is also the order they fall due.
  struct PulseEnds {
    std::vector<PulseEnd> waiting;
    std::size_t next = 0;
    bool empty() const { return next == waiting.size(); }
    const PulseEnd* due(std::uint64_t frame, double time) const;
    void pop();
    void clear();
  };

  void beginPulse(PulseEnds& ends, int hp, int max);
  void pulsePlayerHealth(int currentHP, int maxHP);
  // The first beat on `health`, from the adventurer being fought (`fought`,
  // none without a fight); both are the caller's, looked up once a hit.
  void pulseAdventurerHealth(tw::Label* health, const AdventurerController* fought);
  // Writes the health of the adventurer being fought, if there is one.
  void showFoughtHealth(void (*write)(std::string& text, int hp, int maxHP));
  void showHighestTile();
  // A count as its label last showed it. The best tile and the run's gold
  // are shown again on every hit, and a hit seldom changes either: the label
  // is written only when the count (or the label itself) is another.
  struct ShownCount {
    const tw::Label* label = nullptr;
    int count = 0;
  };
  static void showCount(tw::Label& label, ShownCount& shown, int count);

  // The mana label's figures as last written, on the same terms.
  struct ShownFigures {
    const tw::Label* label = nullptr;
    int amount = 0;
    int max = 0;
  };

  tw::Subscription health_, mana_, xp_, enemy_;
  PulseEnds playerPulses_, adventurerPulses_;
  ShownCount highestTileShown_, runGoldShown_;
  ShownFigures manaShown_;
  int shownHealth_ = -1;  // the health last shown, to tell a blow from a refresh
};

}  // namespace tk
