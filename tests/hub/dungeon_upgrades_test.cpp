// The dungeon upgrades at the hub's start, on the badge, and when the panel
// is asked for.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/data_folder.h"
#include "player/save/record_mapping.h"
#include "story/warning_message.h"
#include "tests/platform/net/test_http.h"
#include "tests/hub/upgrade_fixture.h"

namespace tktest {
namespace {

using namespace upgrade;

// Runs the dungeon upgrades from the hub's start through claiming and the opening of the panel.
// Most tests give startHub a clock reading, a player and at times a saved list, then act through
// scripted clicks and waits and read the live list, the file, the badge and the rows. Trigger 5
// records that the list has been written, so a start with it off is a first visit and a start with
// it on expects a file. The last tests replace the time service with one that is off or late,
// because the panel needs a date to open.
TEST_F(UpgradeTest, FirstHubStartWritesTheTableAndSetsItsTriggerWithNothingFinished) {
  startHub("2024-01-01/09:00:00", keeper());
  EXPECT_TRUE(player().triggers[5]);
  EXPECT_TRUE(tk::SaveSystem::loadPlayer().triggers[5]) << "the player is saved with it";
  const auto file = tk::SaveSystem::loadUpgrades();
  const auto authored = table();
  ASSERT_TRUE(file);
  EXPECT_EQ(*file, tk::UpgradeSlots(authored.begin(), authored.end()));
  EXPECT_EQ(upgrades().currentUpgrades, authored);
  EXPECT_EQ(upgrades().today, 20240101);
  EXPECT_EQ(upgrades().notifications, 0);
  EXPECT_EQ(badge(), "hidden");
}

TEST_F(UpgradeTest, AGrownTableIsAppendedAndTheSavedEntriesKeepTheirProgress) {
  auto saved = table();
  // The saved list is cut to five entries, so the start has to append the rest of the table. Entry
  // 6, checked below, is one of those.
  saved.resize(5);
  saved[1].completed = saved[1].activated = saved[1].constructionStarted = true;
  // A stale title shows which side wins: progress flags come from the file, titles from the table.
  saved[1].title = "an old name";
  startHub("2024-01-01/09:00:00", keeper(), saved);
  EXPECT_TRUE(log_.contains(tw::log::Level::info, "detected " + std::to_string(table().size() - 5) + " new upgrades."));
  ASSERT_EQ(upgrades().currentUpgrades.size(), table().size());
  EXPECT_TRUE(entry(whetstone).activated);
  EXPECT_EQ(entry(whetstone).title, table()[whetstone].title) << "authored fields follow the table";
  EXPECT_EQ(entry(6), table()[6]);
  EXPECT_EQ(tk::SaveSystem::loadUpgrades()->size(), table().size()) << "the grown list is written back";
}

TEST_F(UpgradeTest, YesterdaysConstructionIsFinishedAtTheStartAndItsClaimHidesTheBadge) {
  // Started at 23:50 the day before, so the change of date has to be seen; the time of day alone,
  // 08:00 against 23:50, would look like no time passed.
  startHub("2024-01-02/08:00:00", keeper(), fileWith({started(infirmary, "23:50:00", 20240101)}));
  EXPECT_TRUE(entry(infirmary).completed);
  EXPECT_EQ(upgrades().notifications, 1);
  EXPECT_EQ(badge(), "1");
  openPanel();
  EXPECT_EQ(caption(row(infirmary).claimButton), "Finish");
  play("click ClaimButton3");
  EXPECT_EQ(upgrades().notifications, 0);
  EXPECT_EQ(badge(), "hidden");
}

TEST_F(UpgradeTest, AClaimIsAppliedOnceAcrossHubStarts) {
  auto built = started(infirmary, "08:00:00", 20240101);
  // Marked completed in the file, so the claim is ready at once and no building time has to pass.
  built.completed = true;
  startHub("2024-01-01/09:00:00", keeper(), fileWith({built}));
  openPanel();
  play("click ClaimButton3");
  EXPECT_EQ(player().maxHP, 200) << "10 from the upgrade, 10 from its trigger 7";
  EXPECT_TRUE(player().triggers[7]);
  // Each visit starts the hub again from what was saved. A claim applied a second time would push
  // the health above 200.
  for (int visit = 0; visit < 2; ++visit) {
    returnToHub();
    openPanel();
    EXPECT_EQ(caption(row(infirmary).claimButton), "Done");
    EXPECT_FALSE(row(infirmary).claimButton->interactable);
    play("click CloseUpgrades");
  }
  EXPECT_EQ(player().maxHP, 200);
  EXPECT_EQ(tk::SaveSystem::loadPlayer().maxHP, 200);
  EXPECT_EQ(badge(), "hidden");
}

// A badge that counted only what the hub's start found would fall below the
// upgrades still waiting once one that finished in the open panel is claimed.
TEST_F(UpgradeTest, AnUpgradeFinishedInTheOpenPanelCountsUntilItIsClaimed) {
  auto waiting = started(whetstone, "07:00:00", 20231231);  // finished by the day test
  startHub("2024-01-01/09:00:00", keeper(), fileWith({waiting}));
  EXPECT_EQ(badge(), "1");
  openPanel();
  play("click ClaimButton0");  // the builders' yard: two minutes
  // One second past the builders' yard's two minutes, with the panel left open so that the upgrade
  // finishes there.
  play("wait 121");
  EXPECT_EQ(caption(row(buildersYard).claimButton), "Finish");
  // One found finished at the start and one finished in the open panel; the claim below takes off
  // only one.
  EXPECT_EQ(upgrades().notifications, 2);
  play("click ClaimButton0");
  play("click CloseUpgrades");
  EXPECT_EQ(badge(), "1") << "the whetstone still waits";
}

TEST_F(UpgradeTest, AMissingFileWhileItsTriggerIsSetIsRebuiltFromTheTable) {
  tk::Player p = keeper();
  // The trigger says a list was written, but none is given to startHub. That is what sets this
  // case apart from a first visit, which writes the table without a warning.
  p.triggers[5] = true;
  startHub("2024-01-01/09:00:00", p);
  EXPECT_TRUE(log_.contains(tw::log::Level::warning, "The upgrade list is gone; the dungeon starts again from its plans."));
  EXPECT_FALSE(log_.contains(tw::log::Level::error, "cannot find previous upgrade list."));
  EXPECT_EQ(upgrades().currentUpgrades, table());
  EXPECT_TRUE(tk::SaveSystem::loadUpgrades());
}

TEST_F(UpgradeTest, ANullEntryTakesTheAuthoredEntryOfItsPlace) {
  tk::Player p = keeper();
  p.triggers[5] = true;
  tk::SaveSystem::saveData(p);
  const auto authored = table();
  tk::UpgradeSlots slots(authored.begin(), authored.end());
  slots[whetstone].reset();
  slots[infirmary]->completed = true;
  slots.push_back(std::nullopt);  // beyond the table: nothing to put there
  // Written straight to the data folder because the slots hold empty entries; startHub is then
  // called without a list so that this file is the one read.
  ASSERT_TRUE(tw::DataFolder::current().replace("/upgrade.dat", tk::save::encodeRecord(slots)));
  startHub("2024-01-01/09:00:00", p);
  ASSERT_EQ(upgrades().currentUpgrades.size(), table().size());
  EXPECT_EQ(entry(whetstone), table()[whetstone]);
  EXPECT_TRUE(entry(infirmary).completed);
  // The number is the table's size less the saved size. The extra empty slot makes the saved list
  // one longer, hence -1.
  EXPECT_TRUE(log_.contains(tw::log::Level::info, "detected -1 new upgrades."));
  const auto& live = upgrades().currentUpgrades;
  EXPECT_EQ(*tk::SaveSystem::loadUpgrades(), tk::UpgradeSlots(live.begin(), live.end())) << "the mended list is written back";
}

TEST_F(UpgradeTest, ThePanelStaysShutBeforeTheDungeonIsUnlocked) {
  tk::Player p = keeper();
  // With trigger 10 off the request is dropped before any time check starts, so three seconds
  // later there is neither a panel nor a check.
  p.triggers[10] = false;
  startHub("2024-01-01/09:00:00", p);
  openPanel();
  play("wait 3");
  EXPECT_FALSE(upgrades().panelOpen());
  EXPECT_FALSE(upgrades().checkingTime());
}

TEST_F(UpgradeTest, ThePanelOpensAtOnceWithADateAndListsEveryUpgrade) {
  startHub("2024-01-01/09:00:00", keeper());
  // Counted before the click, so that exactly one sound can be laid to the opening.
  const auto plays = sounds().playCount();
  openPanel();
  EXPECT_TRUE(upgrades().panelOpen());
  EXPECT_EQ(sounds().clip, "sfx/9");
  EXPECT_EQ(sounds().playCount(), plays + 1);
  EXPECT_EQ(upgrades().anim->currentState(), "openShop");
  ASSERT_EQ(upgrades().containers.size(), table().size());
  // The price is worked out from each upgrade's value when the list is live, so it is compared
  // with the function and not with a figure from the table.
  for (const auto& u : upgrades().currentUpgrades) EXPECT_EQ(u.gemCost, tk::gemPrice(u.value)) << u.title;
  EXPECT_EQ(entry(buildersYard).gemCost, 10);
  EXPECT_EQ(row(whetstone).rewardText->text, "+1 dmg per tile merge");
  EXPECT_EQ(row(infirmary).rewardText->text, "Permanent 10 HP boost");
  EXPECT_EQ(row(manaWell).rewardText->text, "Permanent 5MP boost");
  EXPECT_EQ(row(manaWell).rewardTypeImage->sprite, upgrades().upgradeTypeImages[3]);
  EXPECT_EQ(row(manaWell).timerText->text, "30m");
  play("click CloseUpgrades");
  // The rows are gone one frame after the close, both from the list and from the scene.
  play("frames 1");
  EXPECT_FALSE(upgrades().panelOpen());
  EXPECT_TRUE(upgrades().containers.empty());
  EXPECT_EQ(engine().findByName("UpgradeRow0"), nullptr);
}

// The service the game cannot reach: the opening checks, warns and gives up.
class UpgradesWithoutTime : public UpgradeTest {
 protected:
  UpgradesWithoutTime() : UpgradeTest({tk::TimeServiceChoice::Kind::off, ""}) {}
  // Gives the text of the first warning found, or "none", so that a missing warning fails as a
  // readable comparison and not as a null pointer.
  std::string warning() {
    auto* w = engine().findObjectOfType<tk::WarningMessage>();
    return w ? w->message->text : "none";
  }
};

TEST_F(UpgradesWithoutTime, ThePanelIsRefusedWithAWarningAfterTheTimeCheck) {
  // Saved and loaded by hand, since startHub wants a clock reading and this service has none to
  // give.
  tk::SaveSystem::saveData(keeper());
  engine().loadSceneNow("warRoom");
  play("frames 2");
  EXPECT_EQ(upgrades().today, 0);
  play("click DungeonButton");
  play("wait 0.1");
  EXPECT_EQ(warning(), "none") << "a first look takes 0.2 seconds";
  // With the 0.1 seconds before it this makes 0.3, past the first look at 0.2.
  play("wait 0.2");
  EXPECT_EQ(warning(), "Checking Time...");
  play("click DungeonButton");  // ignored while the check runs
  play("wait 2");
  EXPECT_EQ(warning(), "WARNING: No connection detected. Try again later.");
  // The daily reward's own warning has come too, two seconds into the hub.
  const auto warnings = engine().findObjectsOfType<tk::WarningMessage>();
  // Exactly two: a click that was not ignored during the check could have brought a third.
  ASSERT_EQ(warnings.size(), 2u);
  EXPECT_EQ(warnings[1]->message->text, "cannot find a connection for daily reward!");
  const tw::Rect timeCheck = warnings[0]->message->gameObject().worldRect();
  const tw::Rect daily = warnings[1]->message->gameObject().worldRect();
  // Heights grow upwards here, so the daily warning's top edge must lie below the time check's
  // bottom edge.
  EXPECT_LT(daily.y + daily.height, timeCheck.y) << "beneath the time check's, not over it";
  play("frames 2");
  EXPECT_FALSE(upgrades().checkingTime());
  EXPECT_FALSE(upgrades().panelOpen());
  EXPECT_TRUE(upgrades().containers.empty());
  EXPECT_EQ(sounds().clip, "sfx/5") << "the warning's sound, not the panel's";
  play("wait 5");
  EXPECT_EQ(warning(), "none") << "the warning goes after its time";
  play("click DungeonButton");
  play("wait 0.5");
  EXPECT_EQ(warning(), "Checking Time...") << "a later request tries again";
}

// A service that failed at the start and answers late: the check finds the
// date after all, and the panel opens without waiting long for a fresh time.
struct LateService {
  // Only the first connection fails; later ones get the date after 300 milliseconds of real time.
  MisbehavingServer server{[](int connection) {
    if (connection == 0) return Behaviour{500, "", {}, false};
    return Behaviour{200, "2024-01-01/09:00:00", std::chrono::milliseconds(300), false};
  }};
};

// LateService comes first in the base list so that its server is built before UpgradeTest is given
// the address, and outlives it at the end.
class UpgradesWithALateService : public LateService, public UpgradeTest {
 protected:
  UpgradesWithALateService() : UpgradeTest({tk::TimeServiceChoice::Kind::address, server.url()}) {}
};

TEST_F(UpgradesWithALateService, AnAnswerThatComesDuringTheCheckOpensThePanelAndTakesTheWarningAway) {
  tk::SaveSystem::saveData(keeper());
  engine().loadSceneNow("warRoom");
  // This uses up the failing connection; every later request is answered.
  play("frames 2");  // the first fetch fails
  ASSERT_EQ(upgrades().today, 0);
  // From here frames do not wait for answers: the service's 300 ms are felt.
  click("DungeonButton");
  // 15 frames are a quarter of a second, just past the first look.
  frames(15);
  auto* warning = engine().findObjectOfType<tk::WarningMessage>();
  ASSERT_NE(warning, nullptr);
  EXPECT_EQ(warning->message->text, "Checking Time...");
  // Frames advance only the game's time, so real time has to pass for the answer to arrive; 600
  // milliseconds leave room for the service's 300.
  std::this_thread::sleep_for(std::chrono::milliseconds(600));
  frames(180);  // the check ends; the fresh time it then asks for is late too
  EXPECT_EQ(upgrades().today, 20240101);
  EXPECT_TRUE(upgrades().panelOpen()) << "a late fresh time is waited for a second at most";
  EXPECT_EQ(upgrades().currentTime, tk::Duration(std::chrono::hours(9)));
  // This covers warnings of any kind, so the daily reward must not have raised one either: by now
  // there is a date.
  EXPECT_EQ(engine().findObjectOfType<tk::WarningMessage>(), nullptr);
  EXPECT_EQ(sounds().clip, "sfx/9");
}

}  // namespace
}  // namespace tktest
