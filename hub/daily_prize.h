#pragma once
// The daily reward's prizes, by the picture showing when the player stops the
// cycle: gold (two heaps), two gems, or a bonus to damage, mana or health that
// lasts until the next day's window opens. The amounts grow with the keeper.
#include <string>

#include "player/bonus_shares.h"
#include "player/player_record.h"

namespace tk {

enum class PrizeKind { gold, gems, bonusDamage, bonusMana, bonusHealth, none };

struct DailyPrize {
  PrizeKind kind = PrizeKind::none;
  int amount = 0;
  std::string line;  // what the window says was won; empty for no prize
  bool operator==(const DailyPrize&) const = default;
};

// The prize of picture `index` for this keeper; `none` for an index the table
// does not have.
DailyPrize prizeFor(int index, const Player& keeper);

// What a bonus prize adds to the bonus fields; nothing for gold and gems.
BonusShare bonusOf(const DailyPrize& prize);

// The picture after `index` in a cycle of `pictures`: the next one, or the
// first after the last.
int nextPicture(int index, int pictures);

}  // namespace tk
