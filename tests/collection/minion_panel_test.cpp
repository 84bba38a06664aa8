// The minion panel in the hub: its rows, choosing the active minion with the
// bonuses it lends, and the tooltip.
#include <gtest/gtest.h>

#include <filesystem>

#include "hub/hub_screen.h"
#include "tests/collection/minion_hub_fixture.h"

namespace tktest {
namespace {

TEST_F(MinionHubTest, TheMinionButtonOpensThePanelWithARowForEveryMinionCommonFirst) {
  openWith(keeper(), {});
  openPanel();
  ASSERT_TRUE(roster().panelOpen());
  ASSERT_EQ(roster().rows().size(), catalogue().size());
  for (std::size_t i = 1; i < roster().rows().size(); ++i)
    EXPECT_LE(roster().rows()[i - 1]->minion.rarity, roster().rows()[i]->minion.rarity);
  click("CloseMinions");
  EXPECT_FALSE(roster().panelOpen());
  EXPECT_TRUE(roster().rows().empty());
}

TEST_F(MinionHubTest, ARowShowsItsLevelAsLitStarsAndAMinionNotOwnedDarkened) {
  openWith(keeper(), {{"Rattles", 3}, {"Cinder", 1, true}});
  openPanel();
  const tk::MinionRow& rattles = *row("Rattles");
  for (int i = 0; i < tk::MinionRow::starCount; ++i)
    EXPECT_EQ(rattles.stars[static_cast<std::size_t>(i)]->color == tk::MinionRow::white, i < 3) << "star " << i;
  EXPECT_EQ(rattles.minionName->text, "Rattles");
  EXPECT_EQ(rattles.rarity->text, "<color=black>Common</color>");
  EXPECT_NE(rattles.minionSprite->color, tk::MinionRow::deactivatedColor);
  EXPECT_FALSE(rattles.selected());
  EXPECT_EQ(row("Pip")->minionSprite->color, tk::MinionRow::deactivatedColor);
  EXPECT_TRUE(row("Cinder")->selected());
}

TEST_F(MinionHubTest, TappingAMinionNotOwnedOpensTheSummoningScreenAndChangesNothingElse) {
  openWith(keeper(), {{"Rattles", 2, true}});
  const auto before = saved();
  const int bonus = player().bonusHP;
  openPanel();
  tapRow("Pip");
  frames(1);
  EXPECT_NE(screen(), nullptr);
  EXPECT_FALSE(roster().panelOpen());
  EXPECT_EQ(saved(), before);
  EXPECT_EQ(player().gold, 1000);
  EXPECT_EQ(player().bonusHP, bonus);
}

// The second choice takes the first one's bonuses off before it puts its own on.
TEST_F(MinionHubTest, ChoosingASecondMinionMovesTheMarkTheActiveFlagAndTheBonuses) {
  openWith(keeper(), {{"Rattles", 3}, {"Cinder", 2}});
  openPanel();
  tapRow("Rattles");
  const tk::Minion rattles = live("Rattles");
  EXPECT_EQ(player().bonusHP, rattles.hp);
  EXPECT_EQ(player().bonusMP, rattles.mp);
  EXPECT_EQ(player().bonusDMG, rattles.dmg);

  tapRow("Cinder");
  const tk::Minion cinder = live("Cinder");
  EXPECT_TRUE(row("Cinder")->selected());
  EXPECT_FALSE(row("Rattles")->selected());
  EXPECT_EQ(row("Rattles")->minionSprite->color, tw::Color::white()) << "still owned";
  int active = 0;
  for (const tk::Minion& m : saved()) active += m.active;
  EXPECT_EQ(active, 1);
  EXPECT_TRUE(live("Cinder").active);
  EXPECT_EQ(player().bonusHP, cinder.hp);
  EXPECT_EQ(player().bonusMP, cinder.mp);
  EXPECT_EQ(player().bonusDMG, cinder.dmg);
  EXPECT_EQ(tk::SaveSystem::loadPlayer().bonusDMG, cinder.dmg) << "the player file has them too";
  // The hub's figures follow at once, in the bonus colour.
  EXPECT_EQ(text(hub().hp), std::to_string(180 + cinder.hp));
  EXPECT_EQ(text(hub().damage), std::to_string(cinder.dmg));
  EXPECT_EQ(hub().damage->color, tk::HubScreen::bonusColor);
  EXPECT_EQ(figure().activeMinion.name, "Cinder");
}

// Both taps choose the minion and save the roster; the first opens the
// tooltip, the second closes it.
TEST_F(MinionHubTest, TappingAnOwnedRowTwiceOpensThenClosesItsTooltipAndSavesBothTimes) {
  openWith(keeper(), {{"Rattles", 5}});
  openPanel();
  const auto file = dataDir() / "minion.dat";
  for (bool opens : {true, false}) {
    engine().dataFolder().finishWrites();
    std::filesystem::remove(file);
    tapRow("Rattles");
    engine().dataFolder().finishWrites();
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_EQ(row("Rattles")->tooltip() != nullptr, opens);
  }
  tapRow("Rattles");
  const tw::GameObject* tip = row("Rattles")->tooltip();
  ASSERT_NE(tip, nullptr);
  const auto* label = tip->getComponentInChildren<tw::Label>(true);
  EXPECT_EQ(label->text, tk::tooltipText(live("Rattles")));
  EXPECT_EQ(label->text.substr(0, 7), "HP: 44\n") << "level 5 of 18: 22, 28, 35, 44";
  // It goes with the panel.
  click("CloseMinions");
  frames(1);
  EXPECT_EQ(engine().findByName("ToolTip"), nullptr);
}

// Wherever the row is, the tooltip is whole on the screen and clear of the
// row it belongs to.
TEST_F(MinionHubTest, TheTooltipStaysOnScreenAndOffItsRow) {
  openWith(keeper(), {}, 1);
  openPanel();
  auto& list = *roster().rows().front()->gameObject().parent()->getComponent<tw::ScrollContent>();
  // The first row at the top, then the last with the list scrolled to its end.
  for (const std::string& name : {catalogue().front().name, catalogue().back().name}) {
    SCOPED_TRACE(name);
    tk::MinionRow* r = row(name);
    const tw::Rect rowRect = *tw::drawnRect(r->gameObject());
    // At the row's far right edge, where a centred tooltip would hang off the screen.
    tapAt({rowRect.x + rowRect.width - 4, rowRect.y + rowRect.height / 2});
    ASSERT_NE(r->tooltip(), nullptr);
    const tw::Rect tip = r->tooltip()->worldRect();
    EXPECT_GE(tip.x, 0.0f);
    EXPECT_LE(tip.x + tip.width, tw::Engine::sceneWidth);
    EXPECT_GE(tip.y, 0.0f);
    EXPECT_LE(tip.y + tip.height, tw::Engine::sceneHeight);
    EXPECT_TRUE(tip.y >= rowRect.y + rowRect.height || tip.y + tip.height <= rowRect.y);
    list.scrollBy({0, 5000});
    frames(1);
  }
}

TEST_F(MinionHubTest, RowsScrollIntoViewAndScrolledRowsTakeTheTaps) {
  openWith(keeper(), {}, 1);
  openPanel();
  const std::string last = roster().rows().back()->minion.name;
  EXPECT_FALSE(tw::drawnRect(row(last)->gameObject())) << "below the list at first";
  // A finger drags the list up.
  const tw::Rect list = *tw::drawnRect(*roster().rows().front()->gameObject().parent());
  const tw::Vec2 from{list.x + 300, list.y + 100};
  engine().input().setTouch(0, tw::TouchPhase::began, from);
  frames(1);
  for (int step = 1; step <= 20; ++step) {
    engine().input().setTouch(0, tw::TouchPhase::moved, from + tw::Vec2{0, 60.0f * static_cast<float>(step)});
    frames(1);
  }
  engine().input().setTouch(0, tw::TouchPhase::ended, from + tw::Vec2{0, 1200});
  frames(1);
  EXPECT_EQ(player().bonusHP, 0) << "a drag chooses nothing";
  ASSERT_TRUE(tw::drawnRect(row(last)->gameObject()));
  tapRow(last);
  EXPECT_TRUE(live(last).active);
}

}  // namespace
}  // namespace tktest
