// The daily reward's prize table, the order of its pictures, and how the
// bonus fields keep the day's prize apart from the minion's loan.
#include <gtest/gtest.h>

#include "hub/daily_prize.h"
#include "player/bonus_shares.h"

namespace tktest {
namespace {

struct PrizeCase {
  int index;
  int level, bonusDamage, maxMana, maxHP;
  tk::PrizeKind kind;
  int amount;
  const char* line;
};

class DailyPrizeTable : public ::testing::TestWithParam<PrizeCase> {};

TEST_P(DailyPrizeTable, PaysTheRowOfThePictureShowing) {
  const PrizeCase& c = GetParam();
  tk::Player keeper;
  keeper.expLevel = c.level;
  keeper.bonusDamage = c.bonusDamage;
  keeper.maxMana = c.maxMana;
  keeper.maxHP = c.maxHP;
  EXPECT_EQ(tk::prizeFor(c.index, keeper), (tk::DailyPrize{c.kind, c.amount, c.line}));
}

using K = tk::PrizeKind;
INSTANTIATE_TEST_SUITE_P(
    Rows, DailyPrizeTable,
    ::testing::Values(
        // Gold doubles from level 10.
        PrizeCase{0, 9, 0, 10, 180, K::gold, 50, "50 coins!"}, PrizeCase{0, 10, 0, 10, 180, K::gold, 100, "100 coins!"},
        PrizeCase{1, 9, 0, 10, 180, K::gold, 25, "25 coins!"}, PrizeCase{1, 10, 0, 10, 180, K::gold, 50, "50 coins!"},
        PrizeCase{2, 30, 0, 10, 180, K::gems, 2, "2 Gems!"},
        // Products in single precision, halves to even, and never less than 2 damage.
        PrizeCase{3, 1, 0, 10, 180, K::bonusDamage, 2, "2 bonus damage!"},
        PrizeCase{3, 1, 10, 10, 180, K::bonusDamage, 2, "2 bonus damage!"},   // 1.5 rounds to 2
        PrizeCase{3, 1, 30, 10, 180, K::bonusDamage, 4, "4 bonus damage!"},   // 4.5 rounds to 4
        PrizeCase{3, 1, 40, 10, 180, K::bonusDamage, 6, "6 bonus damage!"},
        PrizeCase{4, 1, 0, 10, 180, K::bonusMana, 2, "2 bonus MP!"},          // 2.5 rounds to 2
        PrizeCase{4, 1, 0, 15, 180, K::bonusMana, 4, "4 bonus MP!"},          // 3.75
        PrizeCase{5, 1, 0, 10, 110, K::bonusHealth, 28, "28 bonus HP!"},      // 27.5 rounds to 28
        PrizeCase{5, 1, 0, 10, 180, K::bonusHealth, 45, "45 bonus HP!"},
        // A picture the table has no row for wins nothing.
        PrizeCase{6, 1, 0, 10, 180, K::none, 0, ""}, PrizeCase{-1, 1, 0, 10, 180, K::none, 0, ""}));

TEST(DailyPrizeBonus, OnlyTheBonusPrizesAddToTheirOwnField) {
  EXPECT_EQ(tk::bonusOf({K::bonusHealth, 28, ""}), (tk::BonusShare{28, 0, 0}));
  EXPECT_EQ(tk::bonusOf({K::bonusMana, 3, ""}), (tk::BonusShare{0, 3, 0}));
  EXPECT_EQ(tk::bonusOf({K::bonusDamage, 6, ""}), (tk::BonusShare{0, 0, 6}));
  EXPECT_EQ(tk::bonusOf({K::gold, 50, ""}), tk::BonusShare{});
  EXPECT_EQ(tk::bonusOf({K::gems, 2, ""}), tk::BonusShare{});
}

TEST(DailyPrizePictures, CycleThroughEveryPictureAndBackToTheFirst) {
  struct Step {
    int index, pictures, next;
  };
  for (const Step s : {Step{0, 6, 1}, Step{4, 6, 5}, Step{5, 6, 0}, Step{3, 4, 0}, Step{0, 1, 0}})
    EXPECT_EQ(tk::nextPicture(s.index, s.pictures), s.next) << s.index << " of " << s.pictures;
}

TEST(BonusShares, TheDayShareIsWhatTheFieldsHoldBeyondTheMinionsLoan) {
  tk::Player p;
  p.bonusHP = 58;
  p.bonusMP = 5;
  p.bonusDMG = 3;
  EXPECT_EQ(tk::dayShare(p, {30, 5, 3}), (tk::BonusShare{28, 0, 0}));
  EXPECT_EQ(tk::dayShare(p, {}), (tk::BonusShare{58, 5, 3}));
  // A record whose prize took the minion's share away has no day's share left.
  EXPECT_EQ(tk::dayShare(p, {70, 8, 1}), (tk::BonusShare{0, 0, 2}));
}

}  // namespace
}  // namespace tktest
