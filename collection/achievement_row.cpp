/*
 * Draws one achievement record and pays out its reward on a claim. The row keeps only a place in
 * the tracker's list and looks the record up on each fill and claim. A claim runs from the
 * tracker's mark through the player's money to the bursts.
 */
#include "collection/achievement_row.h"

#include <string>

#include "collection/achievement_rules.h"
#include "collection/achievement_tracker.h"
#include "hub/shared_effects.h"
#include "platform/engine.h"
#include "player/player_state.h"

namespace tk {

namespace {

// 50 coins and 2 gems read "Reward: 50 coins and 2 gems"; a zero amount is left out, and two zeros
// give an empty text.
std::string rewardLine(const Achievement& a) {
  std::string line;
  if (a.rewardCoin != 0) line = std::to_string(a.rewardCoin) + " coins";
  if (a.rewardGem != 0) line += (line.empty() ? "" : " and ") + std::to_string(a.rewardGem) + " gems";
  if (line.empty()) return "";
  return (a.rewarded ? "Claimed: " : "Reward: ") + line;
}

const Achievement* recordOf(std::size_t index) {
  const AchievementTracker* tracker = AchievementTracker::instance();
  if (!tracker || index >= tracker->currentAchievements.size()) return nullptr;
  return &tracker->currentAchievements[index];
}

}  // namespace

void AchievementRow::fill() {
  const Achievement* a = recordOf(index);
  // With no tracker, or a place past the list's end, the row keeps what it showed.
  if (!a) return;
  if (checkMark) checkMark->setActive(a->completed);
  if (claimButton) claimButton->setActive(a->completed && !a->rewarded);
  if (bodyText) bodyText->text = rowText(*a);
  if (rewardText) rewardText->text = rewardLine(*a);
}

void AchievementRow::claimReward() {
  AchievementTracker* tracker = AchievementTracker::instance();
  const Achievement* a = recordOf(index);
  if (!tracker || !a || a->rewarded || !a->completed) return;
  const int coins = a->rewardCoin;
  const int gems = a->rewardGem;
  // The record is marked and saved before anything is paid, so a second claim finds it rewarded
  // and stops.
  if (!tracker->markClaimed(index)) return;
  if (PlayerState* player = PlayerState::instance()) {
    player->updateMoney(coins, Currency::gold, Money::earn);
    player->updateMoney(gems, Currency::gems, Money::earn);
  }
  if (claimButton) claimButton->setActive(false);

  SharedEffects* effects = SharedEffects::instance();
  if (!effects) return;
  // The bursts at the button come from where the button was: the button
  // itself is hidden now, and a burst under it would never be seen.
  auto atButton = [&](BurstLook look) {
    tw::GameObject& burst = effects->celebrate(gameObject(), look);
    if (claimButton) burst.transform.localPosition = claimButton->transform.localPosition;
  };
  if (coins != 0) effects->celebrate(BurstLook::coins);
  if (gems != 0) effects->celebrate(BurstLook::gems);
  if (gems != 0) atButton(BurstLook::gems);
  if (coins != 0) atButton(BurstLook::coins);
}

}  // namespace tk
