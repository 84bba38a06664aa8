/*
 * Works out prizes without touching the keeper: prizeFor turns a picture index into a kind, amount
 * and line, and bonusOf turns that into shares the caller can apply. The case numbers follow the
 * order of the pictures, so reordering one means reordering the other.
 */
#include "hub/daily_prize.h"

#include "platform/rounding.h"

namespace tk {

namespace {

// Gold doubles once the keeper has reached level 10.
constexpr int richerFromLevel = 10;
constexpr float damageShare = 0.15f;
constexpr float manaShare = 0.25f;
constexpr float healthShare = 0.25f;
// A keeper with little damage of their own still gets a bonus worth having.
constexpr int leastDamageBonus = 2;

}  // namespace

DailyPrize prizeFor(int index, const Player& keeper) {
  const bool richer = keeper.expLevel >= richerFromLevel;
  auto coins = [](int a) { return DailyPrize{PrizeKind::gold, a, std::to_string(a) + " coins!"}; };
  switch (index) {
    case 0: return coins(richer ? 100 : 50);
    case 1: return coins(richer ? 50 : 25);
    case 2: return {PrizeKind::gems, 2, "2 Gems!"};
    case 3: {
      int a = tw::roundedProduct(keeper.bonusDamage, damageShare);
      // Bonus damage of 0 gives 0 and is raised to 2, while 100 gives 15 and stays.
      if (a <= leastDamageBonus) a = leastDamageBonus;
      return {PrizeKind::bonusDamage, a, std::to_string(a) + " bonus damage!"};
    }
    case 4: {
      // No minimum applies here: 40 mana gives 10, and 0 gives a prize of 0.
      const int a = tw::roundedProduct(keeper.maxMana, manaShare);
      return {PrizeKind::bonusMana, a, std::to_string(a) + " bonus MP!"};
    }
    case 5: {
      const int a = tw::roundedProduct(keeper.maxHP, healthShare);
      return {PrizeKind::bonusHealth, a, std::to_string(a) + " bonus HP!"};
    }
    default: return {};
  }
}

BonusShare bonusOf(const DailyPrize& prize) {
  switch (prize.kind) {
    // The places are health, mana, damage, in that order.
    case PrizeKind::bonusHealth: return {prize.amount, 0, 0};
    case PrizeKind::bonusMana: return {0, prize.amount, 0};
    case PrizeKind::bonusDamage: return {0, 0, prize.amount};
    default: return {};
  }
}

// With five pictures, 2 leads to 3 and 4 back to 0. An index past the end also returns to 0.
int nextPicture(int index, int pictures) { return index >= pictures - 1 ? 0 : index + 1; }

}  // namespace tk
