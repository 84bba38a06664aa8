// The summoning screen: what it charges, what it reveals and when, and what a
// restart makes of the minions it raised.
#include <gtest/gtest.h>

#include "platform/present/audio_channel.h"
#include "shell/sound_effects.h"
#include "story/prompt.h"
#include "tests/collection/minion_hub_fixture.h"

namespace tktest {
namespace {

using Stage = tk::SummoningScreen::Stage;

TEST_F(MinionHubTest, AFirstSummonShowsTheCatalogueValuesNoGainsAndOneStar) {
  // A purse of 1000 pays 250 for the summon, leaving the 750 checked after the press and again
  // after closing.
  openWith(keeper(1000), {});
  roster().openSummoning();
  frames(1);
  EXPECT_EQ(screen()->stage(), Stage::idle);
  // The voice of the latest sound: each sound may start on another.
  const auto lastClip = [] { return tk::SoundEffects::instance()->sfxTrack->clip; };
  screen()->pressButton();
  EXPECT_EQ(player().gold, 750);
  EXPECT_EQ(screen()->stage(), Stage::summoning);
  EXPECT_FALSE(screen()->summonButton->interactable);
  EXPECT_EQ(screen()->anim->currentState(), "startMinionSummon");
  EXPECT_EQ(lastClip(), "sfx/14") << "a gong as the circle wakes";
  // The wait is split at 30 and 62 frames, one on each side of the reveal, so both a minion shown
  // too early and one shown too late fail.
  frames(30);
  EXPECT_FALSE(screen()->summonedMinion) << "the circle turns for a second first";
  frames(32);
  EXPECT_TRUE(screen()->reveal->activeInHierarchy());
  EXPECT_EQ(lastClip(), "sfx/2") << "a fanfare as the minion appears";
  finishSummon();
  ASSERT_EQ(screen()->stage(), Stage::complete);
  const tk::Minion m = *screen()->summonedMinion;
  const tk::Minion from = catalogue()[static_cast<std::size_t>(m.id)];
  EXPECT_EQ(m.level, 1);
  EXPECT_TRUE(m.hp == from.hp && m.mp == from.mp && m.dmg == from.dmg);
  // A first summon adds no growth, so the text must equal the one made from the untouched
  // catalogue record, with the additions left empty.
  EXPECT_EQ(screen()->stats->text, tk::summonStatsText(from));
  EXPECT_EQ(screen()->statAdditions->text, "");
  EXPECT_EQ(screen()->starsShown(), 1);
  EXPECT_EQ(live(m.name), m);
  EXPECT_EQ(screen()->buttonCaption->text, "Close");
  screen()->pressButton();
  frames(1);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(player().gold, 750) << "closing costs nothing";
}

// The last minion below level 5 is the only one a summon can raise: it
// reaches 5 with a quarter more of each value and its maximum-level properties.
TEST_F(MinionHubTest, AMinionAtLevelFourReachesFiveWithItsGainsAndMaximumLevelProperties) {
  // Bogmaw stands at 4 and the others at the maximum given as the last argument, so the roll has
  // one possible result and the test needs no seed.
  openWith(keeper(1000), {{"Bogmaw", 4}}, tk::maxMinionLevel);
  const tk::Minion before = live("Bogmaw");
  summonOnce();
  const tk::Minion after = live("Bogmaw");
  EXPECT_EQ(after.level, 5);
  tk::Minion expected = before;
  // Applies the growth rule to a copy of the old values. raiseStats leaves the level alone, which
  // is why the 5 is checked on its own.
  tk::raiseStats(expected);
  EXPECT_EQ(after.hp, expected.hp);
  EXPECT_EQ(after.mp, expected.mp);
  EXPECT_EQ(after.dmg, expected.dmg);
  EXPECT_EQ(after.damageType, after.maxLevelDamageType);
  EXPECT_EQ(after.resistance, after.maxLevelResistanceType);
  EXPECT_EQ(after.shieldResist, after.maxLevelShieldResist);
  EXPECT_EQ(after.numberOfShields, after.maxLevelNumOfShields);
  // The file is indexed by the minion's ID, so this relies on each record standing at the place
  // its ID names.
  EXPECT_EQ(saved()[static_cast<std::size_t>(after.id)], after);
  roster().openSummoning();
  frames(1);
  EXPECT_EQ(screen()->stage(), Stage::nothingLeft) << "that was the last level to give";
}

TEST_F(MinionHubTest, TheGainsOfALaterSummonAppearTwoSecondsAfterTheMinion) {
  openWith(keeper(1000), {{"Bogmaw", 2}}, tk::maxMinionLevel);
  const tk::Minion before = live("Bogmaw");
  roster().openSummoning();
  frames(1);
  screen()->pressButton();
  // Just past the reveal: the minion is there, but its stats must still be those from before the
  // summon.
  frames(62);
  ASSERT_TRUE(screen()->summonedMinion);
  EXPECT_EQ(screen()->stats->text, tk::summonStatsText(before)) << "the values before the gain";
  EXPECT_EQ(screen()->statAdditions->text, "");
  EXPECT_FALSE(screen()->anim->getBool("levelUp"));
  // The two seconds and one frame more. From here the gains are written, the level-up animation is
  // on, and the stars go from 2 to 3.
  frames(121);
  tk::Minion grown = before;
  // raiseStats changes its argument and returns the gain, so it works on the copy `grown` and
  // `before` stays as it was.
  EXPECT_EQ(screen()->statAdditions->text, tk::statAdditionsText(tk::raiseStats(grown)));
  EXPECT_TRUE(screen()->anim->getBool("levelUp"));
  EXPECT_EQ(screen()->starsShown(), 3);
  finishSummon();
  EXPECT_FALSE(screen()->anim->getBool("levelUp"));
}

TEST_F(MinionHubTest, APressWhileTheSummonRunsDoesNothing) {
  // 600 coins would pay for two summons, so a second charge would show: one leaves 350, two would
  // leave 100. The 100 gems would likewise drop to 65 if spendGems() got through.
  openWith(keeper(600, 100), {});
  roster().openSummoning();
  frames(1);
  screen()->pressButton();
  // Five rounds of 20 frames reach from the turning circle to well after the reveal, so the
  // presses fall into both parts of the summon.
  for (int i = 0; i < 5; ++i) {
    frames(20);
    screen()->pressButton();
    screen()->spendGems();
    screen()->goBack();
  }
  finishSummon();
  EXPECT_EQ(player().gold, 350);
  EXPECT_EQ(player().gems, 100);
  int levels = 0;
  for (const tk::Minion& m : roster().minions()) levels += m.level;
  // Every minion began at level 0, so the sum of the levels is the number of summons that took
  // effect.
  EXPECT_EQ(levels, 1);
  // The calls to goBack() during the summon must not have closed the screen either.
  EXPECT_NE(screen(), nullptr);
}

// One answer to the gem question: the gems held and the button pressed, then the gems left,
// whether a minion was raised and whether the screen is still open.
struct ShortOfCoins {
  const char* name;
  int gems;
  bool agree;
  int gemsAfter;
  bool summoned;
  bool screenStays;
};

class GemQuestion : public MinionHubTest, public ::testing::WithParamInterface<ShortOfCoins> {};

// With fewer than 250 coins the screen asks for 35 gems instead: "Cancel"
// only closes the question; too few gems close the screen; nothing is charged
// but what a summon costs.
TEST_P(GemQuestion, AsksForGemsWhenCoinsAreShort) {
  const ShortOfCoins& c = GetParam();
  // 249 is one coin short of the price, the closest case that must ask for gems.
  openWith(keeper(249, c.gems), {});
  roster().openSummoning();
  frames(1);
  screen()->pressButton();
  frames(1);
  auto* prompt = engine().findObjectOfType<tk::Prompt>();
  ASSERT_NE(prompt, nullptr);
  EXPECT_EQ(prompt->questionText->text, "Not enough coins! Spend 35 gems to summon?");
  EXPECT_EQ(prompt->positiveButtonText->text, "Yes! Summon");
  EXPECT_EQ(prompt->negativeButtonText->text, "Cancel");
  click(c.agree ? "PromptPositive" : "PromptNegative");
  // Called for all three answers, including those where no summon started or the screen has
  // closed.
  finishSummon();
  // The coins stay whole even when gems pay: the price is never split between the two.
  EXPECT_EQ(player().gold, 249);
  EXPECT_EQ(player().gems, c.gemsAfter);
  EXPECT_EQ(screen() != nullptr, c.screenStays);
  int levels = 0;
  for (const tk::Minion& m : roster().minions()) levels += m.level;
  EXPECT_EQ(levels, c.summoned ? 1 : 0);
}

// 40 gems less 35 leave 5; 34 is one too few, so agreeing charges nothing and closes the screen;
// cancelling keeps all 40 and the screen. The names become the ends of the test names.
INSTANTIATE_TEST_SUITE_P(Answers, GemQuestion,
                         ::testing::Values(ShortOfCoins{"yesWithGems", 40, true, 5, true, true},
                                           ShortOfCoins{"yesWithoutGems", 34, true, 34, false, false},
                                           ShortOfCoins{"cancel", 40, false, 40, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// With every minion at level 5 the roll could never end: the screen says so,
// and its button closes it without charging.
TEST_F(MinionHubTest, WithEveryMinionAtLevelFiveTheScreenSaysSoAndChargesNothing) {
  openWith(keeper(1000, 100), {}, tk::maxMinionLevel);
  roster().openSummoning();
  frames(1);
  // The stage is already set when the screen opens, before any press, so the button never offers a
  // summon here.
  EXPECT_EQ(screen()->stage(), Stage::nothingLeft);
  EXPECT_TRUE(screen()->notice->gameObject().activeInHierarchy());
  EXPECT_EQ(screen()->buttonCaption->text, "Close");
  screen()->pressButton();
  frames(1);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_EQ(player().gold, 1000);
  EXPECT_EQ(player().gems, 100);
}

TEST_F(MinionHubTest, BackLeavesTheScreenForThePanelWithoutSummoning) {
  openWith(keeper(1000), {});
  openPanel();
  click("SummonMinion");
  frames(1);
  // The panel gives way while the summoning screen is open, and Back has to bring it back.
  EXPECT_FALSE(roster().panelOpen());
  click("BackButton");
  frames(1);
  EXPECT_EQ(screen(), nullptr);
  EXPECT_TRUE(roster().panelOpen());
  EXPECT_EQ(player().gold, 1000);
}

// Summons, a choice, and the game closed and opened again: every minion has
// the values it had, and the chosen one is still chosen.
TEST_F(MinionHubTest, ARestartKeepsEveryMinionsValuesAndTheActiveFlag) {
  openWith(keeper(5000), {});
  // Twelve summons cost 3000 of the 5000 coins, so none of them runs into the gem question.
  for (int i = 0; i < 12; ++i) summonOnce();
  openPanel();
  std::string chosen;
  for (const tk::Minion& m : roster().minions())
    if (m.level >= 2) chosen = m.name;
  ASSERT_FALSE(chosen.empty());
  row(chosen)->onClick();
  // Copied after the click, so the comparison below covers the active flag as well as the values.
  const std::vector<tk::Minion> before = roster().minions();
  const int bonusBefore = player().bonusHP;

  // The old engine is destroyed before the new one is made. Assigning alone would build the second
  // while the first still lived on the same data folder, and here only what was saved may carry
  // over.
  engine_.reset();
  tw::EngineOptions again;
  again.dataDir = dataDir();
  engine_ = std::make_unique<tw::Engine>(again);
  tk::registerGame(engine());
  engine().loadSceneNow("warRoom");
  frames(1);
  EXPECT_EQ(roster().minions(), before);
  EXPECT_EQ(roster().activeMinion()->name, chosen);
  // Restoring announces the active minion again; its bonus must end up the same as before and not
  // be added twice.
  EXPECT_EQ(player().bonusHP, bonusBefore);
  EXPECT_EQ(figure().activeMinion.name, chosen);
}

}  // namespace
}  // namespace tktest
