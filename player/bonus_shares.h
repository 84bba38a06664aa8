#pragma once
// The three bonus fields of the player record hold what two sources lend the
// keeper: the active minion's health, mana and damage, and the day's prize of
// the daily reward. Each source changes only its own share, so choosing
// another minion keeps today's prize and a new day's window keeps the minion's
// loan. The record has no field for either share alone: the day's share is
// what the fields hold beyond the minion's loan.
#include "player/player_record.h"

namespace tk {

struct BonusShare {
  int hp = 0;
  int mp = 0;
  int dmg = 0;
  bool operator==(const BonusShare&) const = default;
};

constexpr BonusShare operator+(BonusShare a, BonusShare b) { return {a.hp + b.hp, a.mp + b.mp, a.dmg + b.dmg}; }

// What the bonus fields hold beyond `minionLoan`. A field that holds less than
// the loan (a record from before the two were kept apart, whose prize took the
// minion's share away) has no day's share in it.
BonusShare dayShare(const Player& player, const BonusShare& minionLoan);

}  // namespace tk
