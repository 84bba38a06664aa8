// The minion figure: hidden until a minion is active, then that minion's own
// figure, beside the keeper on the board, striking when the keeper strikes.
#include <gtest/gtest.h>

#include "art/art_names.h"
#include "board/board_controller.h"
#include "tests/collection/minion_hub_fixture.h"

namespace tktest {
namespace {

TEST_F(MinionHubTest, TheFigureStaysHiddenUntilAMinionIsChosenThenShowsThatMinion) {
  openWith(keeper(), {{"Rattles", 2}, {"Cinder", 1}});
  EXPECT_FALSE(figure().shown());
  openPanel();
  tapRow("Rattles");
  ASSERT_TRUE(figure().shown());
  EXPECT_EQ(figure().figure->sprite.texture, tk::art::key::minionFigure(inCatalogue("Rattles").id));
  tapRow("Cinder");
  EXPECT_EQ(figure().figure->sprite.texture, tk::art::key::minionFigure(inCatalogue("Cinder").id));
  EXPECT_EQ(figure().animator->currentState(), "appear") << "the new minion pops in";
}

// The board is not where the roster starts: its figure shows the active
// minion on its own, and leaves the bonuses the choice saved as they are.
TEST_F(MinionHubTest, OnTheBoardTheActiveMinionStandsBesideTheKeeperAndStrikesWithIt) {
  openWith(keeper(), {{"Cinder", 3, true}});
  const tk::Player chosen = player();
  engine().loadScene("board");
  frames(2);
  ASSERT_EQ(engine().sceneName(), "board");
  tk::MinionFigure& minion = figure();
  ASSERT_TRUE(minion.shown());
  EXPECT_EQ(minion.activeMinion.name, "Cinder");
  EXPECT_EQ(player().bonusHP, chosen.bonusHP);
  EXPECT_EQ(player().bonusDMG, chosen.bonusDMG);
  const tw::Rect keeper = engine().findByName("Player")->worldRect();
  const tw::Rect stands = minion.figure->gameObject().worldRect();
  EXPECT_GT(stands.x + stands.width / 2, keeper.x + keeper.width / 2) << "on the adventurer's side of the keeper";
  EXPECT_LT(stands.x, keeper.x + keeper.width) << "right beside it";

  frames(40);
  EXPECT_EQ(minion.animator->currentState(), "idle");
  tk::BoardController::mergeMade.raise();
  EXPECT_EQ(minion.animator->currentState(), "attack");
  frames(40);
  EXPECT_EQ(minion.animator->currentState(), "idle");
}

}  // namespace
}  // namespace tktest
