/*
 * Checks the two spendable resources, mana and money, each through its one entry point, changeMana
 * and updateMoney. The two treat a refusal differently: a refused mana spend still raises its
 * event, while a refused money spend raises none and writes a log line instead. Accepted money
 * changes are also compared with the file as loaded back.
 */
#include <gtest/gtest.h>

#include "platform/log.h"
#include "player_fixture.h"
#include "player/save/save_system.h"

namespace {

using tktest::PlayerTest;
using Mana = PlayerTest;
using Money = PlayerTest;

TEST_F(Mana, AddsUpToTheEffectiveMaximumAndRefusesOverspending) {
  struct Case {
    int start;
    int amount;
    tk::Mana how;
    bool ok;
    int end;
    std::string event;
  } cases[] = {
      {4, 5, tk::Mana::spend, false, 4, "mana 4/12"},  // refused: nothing changes, the event still tells
      {4, 4, tk::Mana::spend, true, 0, "mana 0/12"},
      {8, 5, tk::Mana::add, true, 12, "mana 12/12 add"},
      {15, 0, tk::Mana::add, true, 12, "mana 12/12 add"},  // adding nothing clamps to the maximum
  };
  // Raises the maximum from 10 to 12, so 8 + 5 = 13 is cut to 12.
  p().bonusMP = 2;
  for (const auto& c : cases) {
    // Written directly, so a row can start above the maximum, as the one with 15 does.
    p().currentMana = c.start;
    events.clear();
    EXPECT_EQ(info->changeMana(c.amount, c.how), c.ok) << c.start << " / " << c.amount;
    EXPECT_EQ(p().currentMana, c.end) << c.start << " / " << c.amount;
    EXPECT_EQ(events, (std::vector<std::string>{c.event}));
  }
}

TEST_F(Money, RefusedSpendsChangeNothingAndSayWhy) {
  struct Case {
    tk::Currency currency;
    std::string line;
  } cases[] = {{tk::Currency::gold, "Player tried to spend coin they didn't have."},
               {tk::Currency::gems, "Player tried to spend gems they didn't have."}};
  for (const auto& c : cases) {
    // One short of the price in both currencies, so neither can cover for the other.
    p().gold = 9;
    p().gems = 9;
    events.clear();
    tw::log::Capture cap;
    EXPECT_FALSE(info->updateMoney(10, c.currency, tk::Money::spend));
    EXPECT_TRUE(cap.contains(c.line));
    EXPECT_EQ(p().gold, 9);
    EXPECT_EQ(p().gems, 9);
    EXPECT_TRUE(events.empty());
  }
}

TEST_F(Money, SpendsAndEarningsMoveTheTotalsAndSave) {
  p().gold = 20;
  p().gems = 5;
  p().lifetimeGold = 20;
  p().lifetimeGems = 5;
  // The rows build on each other: gold goes 20, 13, 17 and gems 5, 2, 8. Spending leaves the
  // lifetime totals alone; earning raises them, to 24 and 11. Reordering the rows changes every
  // expected event.
  struct Case {
    int value;
    tk::Currency currency;
    tk::Money how;
    std::string event;
  } cases[] = {
      {7, tk::Currency::gold, tk::Money::spend, "money 13 5 20 5 7 spent coins"},
      {3, tk::Currency::gems, tk::Money::spend, "money 13 2 20 5 3 spent gems"},
      {4, tk::Currency::gold, tk::Money::earn, "money 17 2 24 5 4 earned coins"},
      {6, tk::Currency::gems, tk::Money::earn, "money 17 8 24 11 6 earned gems"},
  };
  for (const auto& c : cases) {
    events.clear();
    tw::log::Capture cap;
    EXPECT_TRUE(info->updateMoney(c.value, c.currency, c.how));
    EXPECT_EQ(events, (std::vector<std::string>{c.event}));
    // Compares the whole record, so the save must come after all totals are updated.
    EXPECT_EQ(tk::SaveSystem::loadPlayer(), p()) << c.event;
    EXPECT_EQ(cap.contains("Player spent 3 gems."), c.currency == tk::Currency::gems && c.how == tk::Money::spend) << c.event;
  }
}

TEST_F(Money, EarningNothingStillAnnouncesAndSaves) {
  p().gold = 7;  // written past the rules, as the hub's stat buttons do
  events.clear();
  EXPECT_TRUE(info->updateMoney(0, tk::Currency::gold, tk::Money::earn));
  // The lifetime total stays 0, because the 7 gold were set directly and never earned. The save
  // stores them all the same.
  EXPECT_EQ(events, (std::vector<std::string>{"money 7 0 0 0 0 earned coins"}));
  EXPECT_EQ(tk::SaveSystem::loadPlayer().gold, 7);
}

}  // namespace
