/*
 * Checks the spell figures without a scene: damage and healing as plain calculations, then the
 * spell book read from packaged resources and from broken text.
 */
#include <gtest/gtest.h>

#include "combat/spell_book.h"
#include "combat/spell_rules.h"
#include "platform/resources.h"

namespace tk {
namespace {

TEST(SpellRules, FireballTakesAShareOfMaximumHealth) {
  Adventurer regular;
  regular.maxHP = 400;
  EXPECT_EQ(spellRules::fireballDamage(regular), 52);
  Adventurer boss;
  boss.maxHP = 1000;
  boss.isBoss = true;
  EXPECT_EQ(spellRules::fireballDamage(boss), 80);
}

TEST(SpellRules, HealIsAQuarterOfBaseHealth) {
  EXPECT_EQ(spellRules::healAmount(180), 45);
  // Ties go to the even neighbour, so 45.5 goes up and 46.5 goes down; rounding halves up would
  // give 47 for 186.
  EXPECT_EQ(spellRules::healAmount(182), 46);  // 45.5 rounds to even
  EXPECT_EQ(spellRules::healAmount(186), 46);  // 46.5 rounds to even
}

TEST(SpellBook, PackagedBookHoldsTheThreeCastsLockedByIndex) {
  tw::Resources resources;
  const auto book = builtInSpellBook(resources);
  ASSERT_GE(book.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    // Position, id and type must agree, since one number serves as all three.
    EXPECT_EQ(book[static_cast<std::size_t>(i)].id, i);
    EXPECT_EQ(book[static_cast<std::size_t>(i)].type, static_cast<SpellType>(i));
    EXPECT_FALSE(book[static_cast<std::size_t>(i)].unlocked);
  }
}

TEST(SpellBook, UnreadableTextGivesNothing) { EXPECT_TRUE(parseSpellBook("{ nope").empty()); }

}  // namespace
}  // namespace tk
