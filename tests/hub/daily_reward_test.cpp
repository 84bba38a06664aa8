// The daily reward in the hub: the day check, the window's three taps, the
// prizes, and the bonuses it shares with the active minion.
#include <gtest/gtest.h>

#include <vector>

#include "hub/daily_reward.h"
#include "hub/server_clock.h"
#include "platform/log.h"
#include "platform/present/particle_emitter.h"
#include "shell/sound_effects.h"
#include "story/warning_message.h"
#include "tests/collection/minion_hub_fixture.h"

namespace tktest {
namespace {

// Plays the daily reward from the day check to the closed window and compares the live player with
// the saved one. A test sets the last rewarded date and the server clock's date, runs the frames
// up to the check, and then taps: the first tap spins, the second wins and the third closes. Dates
// are plain integers in year, month, day order. The bonus fields are shared between the prize and
// the active minion's loan, so several tests start with a loan in place and check that only the
// prize's share moves.
constexpr int yesterday = 20240101;
constexpr int today = 20240102;
// Two seconds are 120 frames at 60 a second; the one more makes sure the check has run.
constexpr int checkFrames = 121;  // the day is checked 2 seconds into the hub

class DailyRewardTest : public MinionHubTest {
 protected:
  // A keeper who was last rewarded yesterday.
  static tk::Player rewardedYesterday() {
    tk::Player p = keeper(10);
    p.lastRewardDate = yesterday;
    return p;
  }

  // Opens the hub with the server clock on `date` (the test's clock has no
  // service to ask, so the date it holds is the last good one).
  void openOn(int date, const tk::Player& p, const std::vector<Owned>& owned = {}) {
    // The hub is opened first and the date set afterwards; this works because no frame of the
    // two-second wait has to pass in between.
    openWith(p, owned);
    tk::ServerClock::instance()->storedDate = date;
  }
  // The same, with the window wanting no day check.
  void openTesting(const tk::Player& p) {
    tk::SaveSystem::saveData(p);
    engine().loadSceneNow("warRoom");
    // Set after the scene is loaded, when the window exists, and before the first frame, so that
    // the window starts with it.
    daily()->testing = true;
    frames(1);
  }
  void openNewDay(const tk::Player& p = rewardedYesterday(), const std::vector<Owned>& owned = {}) {
    openOn(today, p, owned);
    frames(checkFrames);
    // A failed ASSERT leaves only this helper, not the test that called it, so the test's own
    // lines still run.
    ASSERT_NE(daily(), nullptr);
    ASSERT_TRUE(daily()->isOpen());
  }

  // Looked up afresh at each call, because the window's object goes away when it closes or has
  // nothing to give; null then means no window.
  tk::DailyReward* daily() { return engine().findObjectOfType<tk::DailyReward>(); }
  void tapWindow() { click("DailyRewardButton"); }
  // Spins and taps again when `index` shows.
  void stopOn(int index) {
    tapWindow();
    // The limit turns a picture that never comes into a failure instead of an endless loop. At 12
    // frames a picture, 600 frames are 50 changes, over eight rounds of six.
    for (int i = 0; i < 600 && daily()->rewardIndex() != index; ++i) frames(1);
    ASSERT_EQ(daily()->rewardIndex(), index);
    tapWindow();
  }
  std::string lastSound() { return tk::SoundEffects::instance()->sfxTrack->clip; }
  // The order is health, mana, damage, the same as in the BonusShare literals of the tests.
  tk::BonusShare bonuses() { return {player().bonusHP, player().bonusMP, player().bonusDMG}; }
};

TEST_F(DailyRewardTest, TheFirstCheckOnlyRecordsTheDay) {
  openOn(today, keeper());
  frames(60);
  ASSERT_NE(daily(), nullptr);
  EXPECT_FALSE(shown("DailyRewardButton")) << "nothing opens while the day is checked";
  frames(checkFrames - 60);
  EXPECT_EQ(daily(), nullptr);
  EXPECT_EQ(player().lastRewardDate, today);
  // The live player and the saved record are checked apart, since a date held only in memory would
  // be lost at the next load.
  EXPECT_EQ(tk::SaveSystem::loadPlayer().lastRewardDate, today);
}

TEST_F(DailyRewardTest, OnTheSameDayNoWindowOpensAndTheDaysPrizeStays) {
  tk::Player p = keeper(10);
  p.lastRewardDate = today;
  p.bonusHP = 28;
  openOn(today, p);
  frames(checkFrames);
  EXPECT_EQ(daily(), nullptr);
  const tk::Player saved = tk::SaveSystem::loadPlayer();
  EXPECT_EQ(saved.lastRewardDate, today);
  EXPECT_EQ(saved.bonusHP, 28);
  EXPECT_EQ(saved.gold, 10);
}

TEST_F(DailyRewardTest, WithoutADateItWarnsForAWhileAndOpensNothing) {
  // A stored date of 0 stands for no date at all, which must not be taken for a new day.
  openOn(0, rewardedYesterday());
  frames(checkFrames);
  EXPECT_EQ(daily(), nullptr);
  auto* warning = engine().findObjectOfType<tk::WarningMessage>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->message->text, "cannot find a connection for daily reward!");
  EXPECT_EQ(warning->messageFlash->text, "cannot find a connection for daily reward!");
  EXPECT_EQ(player().lastRewardDate, yesterday);
  frames(6 * 60);
  EXPECT_EQ(engine().findObjectOfType<tk::WarningMessage>(), nullptr);
}

// Yesterday's prize ends as today's window opens; the minion's loan is not
// the window's to take.
TEST_F(DailyRewardTest, ANewDayOpensTheWindowWhichEndsYesterdaysPrizeButKeepsTheMinionsLoan) {
  // Built from the same name, number and flag as the roster entry given to openOn below, so the
  // bonus fields start as exactly this loan plus 28 health from yesterday.
  const tk::BonusShare loan = tk::lentBy(tk::ownedAt(inCatalogue("Cinder"), 2, true));
  tk::Player p = rewardedYesterday();
  p.bonusHP = loan.hp + 28;
  p.bonusMP = loan.mp;
  p.bonusDMG = loan.dmg;
  openOn(today, p, {{"Cinder", 2, true}});
  frames(60);
  // One second in, the window exists but is not open yet, so this tap must not count as the first
  // of the three.
  daily()->tap();
  frames(checkFrames - 60);
  ASSERT_NE(daily(), nullptr);
  EXPECT_FALSE(daily()->cycling()) << "a tap before the window opened did nothing";
  EXPECT_TRUE(shown("DailyRewardButton"));
  EXPECT_EQ(lastSound(), "sfx/11");
  EXPECT_EQ(daily()->animator->currentState(), "dailyReward");
  EXPECT_EQ(daily()->hint->text, "Tap to spin!");
  EXPECT_EQ(bonuses(), loan);
  EXPECT_EQ(tk::SaveSystem::loadPlayer().bonusHP, loan.hp);
  EXPECT_EQ(player().lastRewardDate, yesterday) << "the day is used only by a prize";
}

TEST_F(DailyRewardTest, TheTestingSettingOpensAtOnceAndTakesTaps) {
  openTesting(keeper());
  EXPECT_TRUE(shown("DailyRewardButton"));
  tapWindow();
  EXPECT_TRUE(daily()->cycling());
}

TEST_F(DailyRewardTest, ThePicturesChangeFiveTimesASecondEachWithItsTick) {
  openNewDay();
  tapWindow();
  EXPECT_TRUE(daily()->cycling());
  EXPECT_EQ(daily()->hint->text, "Tap to stop!");
  // The tap itself already moves on to picture 1, so the list starts there and not at 0.
  std::vector<int> shownIndices{daily()->rewardIndex()};
  // 84 frames at 12 a picture give 7 changes, which with the starting picture make the 8 entries
  // expected below.
  for (int i = 0; i < 7 * 12; ++i) {
    frames(1);
    if (daily()->rewardIndex() != shownIndices.back()) {
      shownIndices.push_back(daily()->rewardIndex());
      EXPECT_EQ(lastSound(), "sfx/13");
      EXPECT_EQ(daily()->picture->sprite, daily()->prizePictures[static_cast<std::size_t>(daily()->rewardIndex())]);
    }
  }
  EXPECT_EQ(shownIndices, (std::vector<int>{1, 2, 3, 4, 5, 0, 1, 2}));
}

TEST_F(DailyRewardTest, WithFourPicturesTheLastTwoPrizesCanNeverBeWon) {
  openOn(today, rewardedYesterday());
  // Cut down before the day check, so the window opens with four pictures. After index 3 comes 0,
  // and the table's rows 4 and 5 are never reached.
  daily()->prizePictures.resize(4);
  frames(checkFrames);
  tapWindow();
  std::vector<int> shownIndices{daily()->rewardIndex()};
  for (int i = 0; i < 9 * 12; ++i) {
    frames(1);
    if (daily()->rewardIndex() != shownIndices.back()) shownIndices.push_back(daily()->rewardIndex());
  }
  EXPECT_EQ(shownIndices, (std::vector<int>{1, 2, 3, 0, 1, 2, 3, 0, 1, 2}));
}

// Gold and gems are the totals after the prize, not the prize itself: the keeper starts with 10
// gold, so 50 coins make 60.
struct WonCase {
  int index;
  int gold, gems;
  tk::BonusShare bonus;
  const char* line;
  const char* burst;  // the first sprite of the burst's particles, or none
};

class DailyRewardPrize : public DailyRewardTest, public ::testing::WithParamInterface<WonCase> {};

TEST_P(DailyRewardPrize, TheSecondTapWinsThePictureShowingAndSavesTheDay) {
  const WonCase& c = GetParam();
  tk::Player p = rewardedYesterday();
  // These values fix the amounts: level 9 is the last before gold doubles, 110 health gives 27.5
  // and so 28, and 30 damage gives 4.5, which rounds to the even 4.
  p.expLevel = 9;
  p.maxHP = 110;
  p.bonusDamage = 30;
  openNewDay(p);
  stopOn(c.index);
  EXPECT_TRUE(daily()->rewarded());
  EXPECT_FALSE(daily()->cycling());
  EXPECT_EQ(daily()->title->text, c.line);
  EXPECT_EQ(daily()->hint->text, "Tap to close");
  EXPECT_EQ(daily()->animator->currentState(), "dailyRewardWin");
  EXPECT_EQ(lastSound(), "sfx/2");
  EXPECT_EQ(player().gold, c.gold);
  EXPECT_EQ(player().gems, c.gems);
  EXPECT_EQ(text(hub().gold), std::to_string(c.gold));
  EXPECT_EQ(bonuses(), c.bonus);
  const tk::Player saved = tk::SaveSystem::loadPlayer();
  EXPECT_EQ(saved.lastRewardDate, today);
  EXPECT_EQ(saved.bonusHP, c.bonus.hp);
  auto* burst = engine().findByName("CoinBurst");
  if (c.burst == nullptr) {
    EXPECT_EQ(burst, nullptr);
  } else {
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->getComponent<tw::ParticleEmitter>()->sheet.texture, c.burst);
  }
  // Were the pictures still turning, the 60 frames that follow would change them five times. Six
  // pictures would not be back at the same one.
  const int index = daily()->rewardIndex();
  frames(60);
  EXPECT_EQ(daily()->rewardIndex(), index) << "the pictures stopped";
}

INSTANTIATE_TEST_SUITE_P(Rows, DailyRewardPrize,
                         ::testing::Values(WonCase{0, 60, 0, {}, "50 coins!", "icons/coin"},
                                           WonCase{1, 35, 0, {}, "25 coins!", "icons/coin"},
                                           WonCase{2, 10, 2, {}, "2 Gems!", "icons/gem"},
                                           WonCase{3, 10, 0, {0, 0, 4}, "4 bonus damage!", nullptr},
                                           WonCase{4, 10, 0, {0, 2, 0}, "2 bonus MP!", nullptr},
                                           WonCase{5, 10, 0, {28, 0, 0}, "28 bonus HP!", nullptr}));

TEST_F(DailyRewardTest, AHealthPrizeShowsOnTheHubInTheBonusColour) {
  tk::Player p = rewardedYesterday();
  p.maxHP = 110;
  openNewDay(p);
  EXPECT_EQ(hub().hp->color, tk::HubScreen::normalColor);
  stopOn(5);
  // 110 health and the prize of 28. The mana label keeps its normal colour because that prize
  // leaves mana alone.
  EXPECT_EQ(text(hub().hp), "138");
  EXPECT_EQ(hub().hp->color, tk::HubScreen::bonusColor);
  EXPECT_EQ(hub().mp->color, tk::HubScreen::normalColor);
}

TEST_F(DailyRewardTest, TheThirdTapClosesTheWindowOnceAndItGoes) {
  openNewDay();
  stopOn(2);
  tapWindow();
  EXPECT_TRUE(daily()->closing());
  EXPECT_EQ(daily()->animator->currentState(), "CloseWindow");
  EXPECT_EQ(lastSound(), "sfx/11");
  frames(10);
  // The time into the closing animation is kept because the state's name alone would not show a
  // restart; starting again would put the time back below this value.
  const float into = daily()->animator->stateTime();
  daily()->tap();
  EXPECT_EQ(daily()->animator->currentState(), "CloseWindow");
  EXPECT_GE(daily()->animator->stateTime(), into) << "a further tap does not start the close again";
  EXPECT_EQ(player().gems, 2) << "nor win again";
  frames(30);
  EXPECT_EQ(daily(), nullptr);
}

TEST_F(DailyRewardTest, LeavingTheHubBeforeTheEndKeepsTheDateAndTheWindowComesBack) {
  openNewDay();
  tapWindow();
  // The window is left while spinning, before a prize is won. The date is written only with the
  // prize, so the next visit must still find a new day.
  engine().loadScene("title");
  frames(2);
  EXPECT_EQ(player().lastRewardDate, yesterday);
  EXPECT_EQ(tk::SaveSystem::loadPlayer().lastRewardDate, yesterday);
  engine().loadScene("warRoom");
  // One frame for the scene change, then the full wait for the check.
  frames(1 + checkFrames);
  ASSERT_NE(daily(), nullptr);
  EXPECT_TRUE(daily()->isOpen());
  EXPECT_FALSE(daily()->cycling());
}

// A fetch may move the clock past midnight while the window is open; the
// prize belongs to the day the window opened for, so the next day still has one.
TEST_F(DailyRewardTest, ThePrizeIsForTheDayTheWindowOpenedOn) {
  openNewDay();
  tapWindow();
  // The date moves on after the window has opened and before the prize is won, so a window that
  // read the clock at the win would record 20240103.
  tk::ServerClock::instance()->storedDate = today + 1;
  stopOn(1);
  EXPECT_EQ(player().lastRewardDate, today);
}

TEST_F(DailyRewardTest, APictureTheTableLacksWinsNothingAndSaysSo) {
  openOn(today, rewardedYesterday());
  // A seventh picture at index 6, one past the table's last row, added before the window opens.
  daily()->prizePictures.push_back(daily()->prizePictures.front());
  frames(checkFrames);
  // The capture has to exist before the winning tap, because the warning is logged during it.
  tw::log::Capture log;
  stopOn(6);
  EXPECT_TRUE(log.contains(tw::log::Level::warning, "Not sure what this reward is supposed to be..."));
  EXPECT_EQ(daily()->title->text, "A prize for today!");
  EXPECT_EQ(player().gold, 10);
  EXPECT_EQ(bonuses(), tk::BonusShare{});
  // The day is used up even though nothing was won.
  EXPECT_EQ(player().lastRewardDate, today);
}

// Each source of the bonuses changes only its own share: the prize keeps the
// minion's loan, the prize's news of the roster's first minion takes nothing,
// and choosing another minion keeps the prize.
TEST_F(DailyRewardTest, TheDaysPrizeAndTheMinionsLoanAddUpAndNeitherWipesTheOther) {
  tk::Player p = rewardedYesterday();
  p.maxHP = 110;
  // Pip is the roster's first record, the one the prize announces.
  const tk::Minion pip = tk::ownedAt(inCatalogue("Pip"), 1, true);
  // The bonus fields start as Pip's loan and nothing more, so all that the prize adds can be told
  // apart from it.
  p.bonusHP = pip.hp;
  p.bonusMP = pip.mp;
  p.bonusDMG = pip.dmg;
  openNewDay(p, {{"Pip", 1, true}, {"Cinder", 2}});
  ASSERT_EQ(roster().minions().front().name, "Pip");
  stopOn(5);
  EXPECT_EQ(bonuses(), (tk::BonusShare{pip.hp + 28, pip.mp, pip.dmg}));
  EXPECT_EQ(text(hub().hp), std::to_string(110 + pip.hp + 28));
  tapWindow();
  // Enough frames for the closing window to go, so that it is out of the way before the minion
  // panel is used.
  frames(40);
  ASSERT_EQ(daily(), nullptr);

  openPanel();
  tapRow("Cinder");
  const tk::Minion cinder = live("Cinder");
  // Pip's share is taken out and Cinder's put in, while the prize's 28 health stays through the
  // change.
  EXPECT_EQ(bonuses(), (tk::BonusShare{cinder.hp + 28, cinder.mp, cinder.dmg}));
  const tk::Player saved = tk::SaveSystem::loadPlayer();
  EXPECT_EQ(saved.bonusHP, cinder.hp + 28);
  EXPECT_EQ(saved.bonusDMG, cinder.dmg);
}

}  // namespace
}  // namespace tktest
