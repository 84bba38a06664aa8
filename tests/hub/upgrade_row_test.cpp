// The rows of the open dungeon panel: building, waiting, paying with gems,
// claiming and collecting.
#include <gtest/gtest.h>

#include "story/yes_no_pop_up.h"
#include "tests/hub/upgrade_fixture.h"

namespace tktest {
namespace {

using namespace upgrade;

class UpgradeRowTest : public UpgradeTest {
 protected:
  tk::YesNoPopUp* popUp() { return engine().findObjectOfType<tk::YesNoPopUp>(); }
  // The filled share of a row's bar, from 0 to 1. The panel must be open, since row() needs a row
  // to return.
  float barShare(int id) {
    const tw::Bar& bar = *row(id).progressBar;
    return bar.value() / bar.maxValue();
  }
};

TEST_F(UpgradeRowTest, AThirtyMinuteRowOpenedTwentyMinutesInCountsDownTheRestAndThenOffersItsClaim) {
  // Twenty of the thirty minutes have passed, so ten are left, and the countdown's first second
  // has gone by the time the panel is open: 00:09:59.
  startHub("2024-01-01/10:20:00", keeper(), fileWith({started(manaWell, "10:00:00", 20240101)}));
  openPanel();
  EXPECT_EQ(row(manaWell).timerText->text, "00:09:59");
  EXPECT_FLOAT_EQ(row(manaWell).progressBar->maxValue(), 1800.0f);
  // 1200 of 1800 seconds, with a tolerance wide enough for the second already counted (1201/1800
  // differs by about 0.0006).
  EXPECT_NEAR(barShare(manaWell), 2.0f / 3.0f, 0.001f);
  EXPECT_EQ(caption(row(manaWell).claimButton), "") << "under way, the claim button offers the early finish";
  EXPECT_EQ(caption(row(manaWell).gemButton), "Finish now!");
  // The half second keeps the check clear of a tick: 299 ticks take 599 seconds to 300, and the
  // next 300 take them to 0.
  play("wait 299.5");
  EXPECT_EQ(row(manaWell).timerText->text, "00:05:00");
  play("wait 300");
  EXPECT_EQ(row(manaWell).timerText->text, "00:00:00");
  // Reaching zero does not finish the upgrade yet; that follows within the next two seconds.
  EXPECT_FALSE(entry(manaWell).completed);
  play("wait 2");
  EXPECT_TRUE(entry(manaWell).completed);
  EXPECT_EQ(row(manaWell).timerText->text, "00:00:00");
  EXPECT_EQ(caption(row(manaWell).claimButton), "Finish");
  EXPECT_EQ(row(manaWell).claimButton->transform().localScale.x, tk::UpgradeRow::finishScale);
  EXPECT_TRUE(row(manaWell).checkMark->activeSelf());
  EXPECT_FLOAT_EQ(barShare(manaWell), 1.0f);
  EXPECT_TRUE(tk::SaveSystem::loadUpgrades()->at(manaWell)->completed);
}

TEST_F(UpgradeRowTest, AConstructionOfYesterdayIsDoneWhenItsRowIsBuiltWhateverTheTime) {
  // Fifteen minutes of thirty have passed, but the start date 20240101 is before today's 20240102
  // and that alone finishes it.
  startHub("2024-01-02/00:05:00", keeper(), fileWith({started(manaWell, "23:50:00", 20240101)}));
  // The hub's start already found it by its date; it waits for its claim.
  openPanel();
  EXPECT_EQ(caption(row(manaWell).claimButton), "Finish");
  EXPECT_FALSE(row(manaWell).countingDown());
}

TEST_F(UpgradeRowTest, StartingPaysTheGoldAndShowsTheConstructionAtOnce) {
  startHub("2024-01-01/09:00:00", keeper(1000));
  openPanel();
  play("click ClaimButton0");
  EXPECT_EQ(player().gold, 960);
  EXPECT_TRUE(log_.contains("Attempting to start construction........"));
  EXPECT_TRUE(log_.contains("SUCCESS: Player purchased upgrade for 40"));
  const tk::DungeonUpgrade& u = entry(buildersYard);
  EXPECT_TRUE(u.constructionStarted);
  // The start is stamped with the service's moment, and the file read at the end shows that the
  // stamp was saved at once.
  EXPECT_EQ(u.startTime, "09:00:00");
  EXPECT_EQ(u.startDate, 20240101);
  EXPECT_EQ(caption(row(buildersYard).claimButton), "") << "not a second \"Start\"";
  EXPECT_TRUE(row(buildersYard).buildingIcon->activeSelf());
  EXPECT_EQ(caption(row(buildersYard).gemButton), "Finish now!");
  EXPECT_EQ(row(buildersYard).timerText->text, "00:01:59");
  EXPECT_EQ(tk::SaveSystem::loadUpgrades()->at(buildersYard)->startTime, "09:00:00");
}

TEST_F(UpgradeRowTest, StartingWithoutTheGoldChangesNothing) {
  // One gold short of the yard's 40.
  startHub("2024-01-01/09:00:00", keeper(39));
  openPanel();
  play("click ClaimButton0");
  EXPECT_TRUE(log_.contains("You're too poor for this."));
  EXPECT_EQ(player().gold, 39);
  EXPECT_FALSE(entry(buildersYard).constructionStarted);
  EXPECT_EQ(caption(row(buildersYard).claimButton), "Start");
  EXPECT_FALSE(row(buildersYard).countingDown());
}

// The pop-up's offer and charge: the gem price outright, three quarters of it
// for a construction under way (10 gems: 7.5 rounds to the even 8).
TEST_F(UpgradeRowTest, GemsBuyOutrightOrFinishEarlyAtTheirPrice) {
  const struct {
    const char* name;
    bool startFirst;
    const char* press;
    const char* title;
    const char* yes;
    int gemsLeft;
  } cases[] = {
      {"outright", false, "click GemButton0", "Buy with Gems", "Buy with 10", 90},
      {"early, by the gem button", true, "click GemButton0", "Finish sooner with Gems", "Finish now with 8", 92},
      {"early, by the claim button", true, "click ClaimButton0", "Finish sooner with Gems", "Finish now with 8", 92},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share an engine. Starting the hub without an upgrade list leaves trigger 5 unset,
    // so the upgrade bought in the case before is for sale again.
    startHub("2024-01-01/09:00:00", keeper(1000, 100));
    openPanel();
    if (c.startFirst) play("click ClaimButton0");
    play(c.press);
    ASSERT_NE(popUp(), nullptr);
    EXPECT_EQ(popUp()->titleText->text, c.title);
    EXPECT_EQ(popUp()->yesText->text, c.yes);
    EXPECT_EQ(popUp()->bodyText->text, entry(buildersYard).text);
    play("click PopUpYes");
    EXPECT_EQ(player().gems, c.gemsLeft);
    EXPECT_TRUE(entry(buildersYard).completed);
    EXPECT_EQ(caption(row(buildersYard).claimButton), "Finish");
    EXPECT_FALSE(row(buildersYard).gemButton->interactable);
    play("frames 1");
    EXPECT_EQ(popUp(), nullptr);
    // Two seconds give a countdown that was cut short the time to wake and clear its label; a row
    // bought outright had no countdown and still shows 2m.
    play("wait 2");
    EXPECT_EQ(row(buildersYard).timerText->text, c.startFirst ? "" : "2m") << "a cut-short countdown clears its label";
    EXPECT_FALSE(row(buildersYard).countingDown());
  }
}

TEST_F(UpgradeRowTest, TooFewGemsOrAPopUpOutlivedByTheConstructionChargeNothing) {
  startHub("2024-01-01/09:00:00", keeper(1000, 7));
  openPanel();
  play("click ClaimButton0");
  play("click GemButton0");
  play("click PopUpYes");
  EXPECT_EQ(player().gems, 7) << "8 asked, 7 in hand";
  EXPECT_FALSE(entry(buildersYard).completed);
  // A pop-up left open while the two minutes run out.
  play("click GemButton0");
  // With 50 gems the price of 8 is covered, so it is the finished construction alone that stops
  // the charge.
  player().gems = 50;
  play("wait 121");
  EXPECT_TRUE(entry(buildersYard).completed);
  play("click PopUpYes");
  EXPECT_EQ(player().gems, 50);
  EXPECT_EQ(upgrades().notifications, 1) << "finished once, counted once";
}

TEST_F(UpgradeRowTest, AClaimOfAnUpgradeBoughtOutrightChargesNoGoldAndStartsNothing) {
  startHub("2024-01-01/09:00:00", keeper(1000, 100));
  openPanel();
  play("click GemButton1");
  play("click PopUpYes");
  // Taken after the gems are paid, so the comparison covers the claim by itself.
  const int gold = player().gold;
  play("click ClaimButton1");
  EXPECT_EQ(player().gold, gold);
  EXPECT_FALSE(log_.contains("Attempting to start construction........"));
  EXPECT_EQ(player().bonusDamage, 1);
  EXPECT_TRUE(entry(whetstone).activated);
  EXPECT_FALSE(entry(whetstone).constructionStarted);
  EXPECT_EQ(caption(row(whetstone).claimButton), "Done");
  EXPECT_EQ(row(whetstone).claimButton->gameObject().getComponentInChildren<tw::Label>()->color, tk::UpgradeRow::doneColor);
  EXPECT_FALSE(row(whetstone).gemButton->gameObject().activeSelf());
  EXPECT_FALSE(row(whetstone).countingDown());
}

TEST_F(UpgradeRowTest, APassiveUpgradeBoughtOutrightPaysItsFirstGoldAPeriodAfterItsClaim) {
  startHub("2024-01-01/09:00:00", keeper(1000, 100));
  openPanel();
  play("click GemButton2");
  play("click PopUpYes");
  // Ten seconds between purchase and claim tell the two apart: the period is counted from the
  // claim at 09:00:10.
  play("wait 10");
  const int gold = player().gold;
  play("click ClaimButton2");
  EXPECT_EQ(player().gold, gold);
  EXPECT_EQ(entry(coinDrip).startTime, "09:00:10");
  EXPECT_EQ(entry(coinDrip).startDate, 20240101);
  EXPECT_EQ(caption(row(coinDrip).claimButton), "Collect");
  EXPECT_FALSE(row(coinDrip).claimButton->interactable);
  EXPECT_EQ(row(coinDrip).timerText->text, "00:59:59");
  play("click CloseUpgrades");
  // The hour passes with the panel closed; opening it again asks for a fresh time, which finds the
  // first period over.
  play("clock +1h");
  openPanel();
  EXPECT_TRUE(entry(coinDrip).collectionReady);
  ASSERT_TRUE(row(coinDrip).claimButton->interactable);
  play("click ClaimButton2");
  EXPECT_EQ(player().gold, gold + 20);
  EXPECT_FALSE(entry(coinDrip).collectionReady);
  EXPECT_FALSE(row(coinDrip).claimButton->interactable);
  ASSERT_NE(row(coinDrip).claimButton->gameObject().find("CoinBurst"), nullptr) << "a burst of coins at the button";
  // The wait after a collection is three hours, against one hour before the first.
  EXPECT_EQ(row(coinDrip).timerText->text, "02:59:59");
}

// The passive waits, measured from the last start or collection by the time
// of day alone.
TEST_F(UpgradeRowTest, PassiveRowsWaitTheirPeriodsFromTheirLastCollection) {
  // Gold is ready an hour after its start: 13:30 is past 13:00, while 12:20 leaves forty minutes.
  // Gems take a day, and at 11:00 two dates later the time of day counts one hour since 10:00,
  // leaving 23. Timers show a second less, and a null timer skips that check.
  const struct {
    const char* name;
    int id;
    const char* startTime;
    const char* opened;
    bool ready;
    const char* timer;
  } cases[] = {
      {"gold, an hour after its start", coinDrip, "12:00:00", "2024-01-01/13:30:00", true, nullptr},
      {"gold, within its hour", coinDrip, "12:00:00", "2024-01-01/12:20:00", false, "00:39:59"},
      {"gems, a day from the time of day", gemSeam, "10:00:00", "2024-01-03/11:00:00", false, "22:59:59"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto u = started(c.id, c.startTime, 20240101);
    // A passive row collects once its construction is done and claimed, so both flags are set by
    // hand.
    u.completed = u.activated = true;
    startHub(c.opened, keeper(), fileWith({u}));
    openPanel();
    EXPECT_EQ(entry(c.id).collectionReady, c.ready);
    EXPECT_EQ(row(c.id).claimButton->interactable, true) << "a passive row's button keeps its state until pressed";
    if (c.timer) {
      EXPECT_EQ(row(c.id).timerText->text, c.timer);
    }
  }
}

TEST_F(UpgradeRowTest, ACollectionStartsThreeHoursAndTheRowsClockKeepsTime) {
  // Ready from a wait that ended while the panel was open; its one-hour wait
  // from 23:30 runs past midnight, so building the row starts a countdown too.
  auto u = started(coinDrip, "23:30:00", 20240101);
  // With collectionReady set the row can be pressed although its countdown is running.
  u.completed = u.activated = u.collectionReady = true;
  startHub("2024-01-02/03:00:00", keeper(0), fileWith({u}));
  openPanel();
  ASSERT_TRUE(row(coinDrip).countingDown());
  play("click ClaimButton2");
  EXPECT_EQ(player().gold, 20);
  EXPECT_EQ(entry(coinDrip).startTime, "03:00:00");
  EXPECT_EQ(entry(coinDrip).startDate, 20240102);
  // The press restarts the count at 10800 seconds and takes the first at once; ten more in 10.5
  // seconds leave 10789, or 02:59:49. A countdown surviving from before the press would make the
  // label run too fast.
  play("wait 10.5");
  EXPECT_EQ(row(coinDrip).timerText->text, "02:59:49") << "one countdown, one second a second";
  // Eleven seconds gone of 10800. One second is about 0.000093 of the bar, so the tolerance of
  // 0.00001 catches a single tick too many.
  EXPECT_NEAR(barShare(coinDrip), 11.0f / 10800.0f, 1e-5f);
}

TEST_F(UpgradeRowTest, ClaimingReleasesTheTriggerItCarriesAndNoneWithout) {
  auto yard = started(buildersYard, "08:00:00", 20240101);
  auto pits = started(spikePits, "07:00:00", 20240101);
  // Both are saved as finished, so a single press claims them.
  yard.completed = pits.completed = true;
  startHub("2024-01-01/09:00:00", keeper(), fileWith({yard, pits}));
  openPanel();
  // A copy taken before the first claim, so a change to any trigger shows.
  const auto triggersBefore = player().triggers;
  play("click ClaimButton6");
  EXPECT_EQ(player().triggers, triggersBefore) << "the spike pits carry no trigger";
  EXPECT_EQ(player().slowEnemyAmount, 1);
  play("click ClaimButton0");
  EXPECT_TRUE(player().triggers[11]);
  EXPECT_EQ(player().slowEnemyAmount, 2) << "the yard's trigger 11 adds one";
  EXPECT_EQ(sounds().clip, "sfx/2");
  EXPECT_NE(engine().findByName("Celebration"), nullptr);
}

}  // namespace
}  // namespace tktest
