// Moves as a whole: instant and animated, their timing on the frame clock, the
// new tile, and the paths that end in no moves left.
#include <gtest/gtest.h>

#include "platform/log.h"
#include "player/player_state.h"
#include "tests/board/board_fixture.h"

namespace tktest {
namespace {

using tk::GameState;
using tk::MoveDirection;

// Nothing can slide or merge in any direction.
const Grid stuck{{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 4, 2}}};

// An animated test leaves delay at the fixture's 0.05 and has to run frames before a slide is
// over; after instant() the whole move is finished when move() returns.
class MoveTest : public BoardTest {
 protected:
  void instant() { board().delay = 0.0f; }
  // Everything that isn't 0 counts, so a negative blocker would be a tile here too.
  int tiles() { return 16 - count(0); }
};

TEST_F(MoveTest, InstantMoveThatChangesNothingAddsNoTile) {
  instant();
  setGrid({{{2, 0, 0, 0}, {4, 0, 0, 0}, {}, {}}});
  auto held = board().hold("a question");  // a move that does nothing must leave the state alone
  board().move(MoveDirection::Left);
  EXPECT_EQ(grid(), (Grid{{{2, 0, 0, 0}, {4, 0, 0, 0}, {}, {}}}));
  // Paused comes from the hold above. A move that set the state on its way out would leave
  // Playing, as the move that adds a tile does in the next test.
  EXPECT_EQ(board().state(), GameState::Paused);
}

TEST_F(MoveTest, InstantMoveAddsOneTileOnAFreeCell) {
  instant();
  setGrid({{{0, 0, 0, 8}, {}, {}, {}}});
  board().move(MoveDirection::Left);
  EXPECT_EQ(cell(0, 0).value(), 8);
  // The 8 and the new tile. Where the new one lands and whether it is a 2 or a 4 is drawn at
  // random, so the count is all that can be checked.
  EXPECT_EQ(tiles(), 2);
  EXPECT_EQ(board().state(), GameState::Playing);
}

TEST_F(MoveTest, AnimatedMoveThatChangesNothingEndsInTheSameFrame) {
  setGrid({{{2, 0, 0, 0}, {}, {}, {}}});
  board().move(MoveDirection::Left);
  // No frames() call comes before this: with nothing to slide, the state must be back to Playing
  // by the time move() returns, without waiting out a single delay.
  EXPECT_EQ(board().state(), GameState::Playing);
  EXPECT_EQ(tiles(), 1);
}

TEST_F(MoveTest, LongestLineOfFourStepsEndsAfterAboutFiveHundredthsTimesFour) {
  ASSERT_FLOAT_EQ(board().delay, 0.05f);
  // In row 0 the left 2 takes one step, the right 2 takes two to reach column 1, and the merge is
  // the fourth. The 4 in row 1 takes three. With 0.05 s for each step the longest line ends at 4 *
  // 0.05 = 0.2 s, so the checks at 0.183 s and 0.233 s fall on either side of it.
  setGrid({{{0, 2, 0, 2}, {0, 0, 0, 4}, {}, {}}});  // four steps; three
  board().move(MoveDirection::Left);
  EXPECT_EQ(board().state(), GameState::WaitingForMoveToEnd);
  EXPECT_EQ(cell(0, 0).value(), 2) << "the first steps come in the frame of the swipe";
  EXPECT_EQ(cell(1, 2).value(), 4);
  frames(11);  // 0.183 s
  EXPECT_EQ(board().state(), GameState::WaitingForMoveToEnd);
  EXPECT_EQ(cell(1, 0).value(), 4) << "the shorter line is done already";
  EXPECT_EQ(cell(0, 0).value(), 4);
  // A merge hits for its new value, 2 + 2 = 4. The 4 in row 1 slides without merging and adds no
  // hit.
  EXPECT_EQ(hits, std::vector<int>{4});
  frames(3);  // 0.233 s
  EXPECT_EQ(board().state(), GameState::Playing);
  // The merged 4, the 4 that slid, and the new tile.
  EXPECT_EQ(tiles(), 3);
}

// Where an 8 at row 1, column 1 and a 16 at row 2, column 2 end up; row 0 is
// the top. The line-move tests build their lines themselves, so only a move
// through the board shows which way each direction really goes.
struct Slide {
  const char* name;
  MoveDirection direction;
  bool animated;
  // A direction changes one coordinate and keeps the other: up takes (1,1) to (0,1) and (2,2) to
  // (0,2).
  std::array<int, 2> eight, sixteen;  // row, column
};

// GoogleTest finds this through Slide's namespace, so it must stay beside the struct; without it a
// failure prints the raw bytes of the parameter.
void PrintTo(const Slide& s, std::ostream* os) { *os << s.name; }

class MoveEachWay : public MoveTest, public testing::WithParamInterface<Slide> {};

TEST_P(MoveEachWay, SlidesTheTilesToItsOwnEdge) {
  const Slide& s = GetParam();
  if (!s.animated) instant();
  setGrid({{{}, {0, 8, 0, 0}, {0, 0, 16, 0}, {}}});
  board().move(s.direction);
  // Half a second, well past the two steps that the farther tile needs. The instant cases run the
  // frames as well and must still be at rest afterwards.
  frames(30);
  ASSERT_EQ(board().state(), GameState::Playing);
  EXPECT_EQ(cell(s.eight[0], s.eight[1]).value(), 8);
  EXPECT_EQ(cell(s.sixteen[0], s.sixteen[1]).value(), 16);
  // The new tile is a 2 or a 4, so it can't pass for either of these; a higher count would mean
  // that a slide left a copy behind.
  EXPECT_EQ(count(8) + count(16), 2);
}

// The names become part of the test names, so they must be unique and hold just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Directions, MoveEachWay,
                         testing::Values(Slide{"up", MoveDirection::Up, true, {0, 1}, {0, 2}},
                                         Slide{"down", MoveDirection::Down, true, {3, 1}, {3, 2}},
                                         Slide{"left", MoveDirection::Left, true, {1, 0}, {2, 0}},
                                         Slide{"right", MoveDirection::Right, true, {1, 3}, {2, 3}},
                                         Slide{"up_instant", MoveDirection::Up, false, {0, 1}, {0, 2}},
                                         Slide{"down_instant", MoveDirection::Down, false, {3, 1}, {3, 2}},
                                         Slide{"left_instant", MoveDirection::Left, false, {1, 0}, {2, 0}},
                                         Slide{"right_instant", MoveDirection::Right, false, {1, 3}, {2, 3}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveTest, AnimatedMoveOnAStuckBoardLogsAndStartsAgain) {
  tk::AdventurerController::instance()->currentAdventurer.damage = 7;
  auto& keeper = tk::PlayerState::instance()->player;
  const int health = keeper.currentHP;
  setGrid(stuck);
  tw::log::Capture log;
  board().move(MoveDirection::Up);
  EXPECT_TRUE(log.contains("I got stuck."));
  EXPECT_TRUE(log.contains("No moves left."));
  EXPECT_EQ(health - keeper.currentHP, 14) << "twice the adventurer's damage";
  EXPECT_EQ(tiles(), 2) << "a fresh board";
  EXPECT_EQ(board().state(), GameState::Playing);
  // A restart that appended its lines to the old ones would show eight here.
  EXPECT_EQ(board().rows.size(), 4u);
  EXPECT_EQ(board().columns.size(), 4u);
}

// The same board that restarts under an animated move is left alone with zero delay: here a move
// that changes nothing returns before the look for moves left.
TEST_F(MoveTest, InstantMoveOnAStuckBoardDoesNothing) {
  instant();
  setGrid(stuck);
  tw::log::Capture log;
  board().move(MoveDirection::Up);
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(grid(), stuck);
}

TEST_F(MoveTest, FillingTheLastCellWithoutEqualNeighboursEndsTheBoard) {
  for (float d : {0.0f, 0.05f}) {
    board().delay = d;
    // Row 3 becomes 0, 32, 64, 32, which leaves one free cell at column 0. Its neighbours are 8
    // above and 32 to the right, so neither a 2 nor a 4 there can merge, and the board ends
    // whatever is drawn.
    setGrid({{{8, 16, 8, 16}, {16, 8, 16, 8}, {8, 16, 8, 16}, {32, 64, 0, 32}}});
    tw::log::Capture log;
    board().move(MoveDirection::Right);
    frames(20);
    EXPECT_EQ(log.count("No moves left."), 1u) << "delay " << d;
    EXPECT_EQ(tiles(), 2) << "delay " << d;
  }
}

struct CanMoveCase {
  const char* name;
  Grid grid;
  bool listEmpty;  // leave emptyCells empty, as a stale list would be
  bool expected;
};

class canMove : public BoardTest, public ::testing::WithParamInterface<CanMoveCase> {};

TEST_P(canMove, Decides) {
  const auto& tc = GetParam();
  setGrid(tc.grid);
  // Comes after setGrid, so that whatever list the grid left is gone. The free cell at (2,2) has
  // no equal pair to help it, so canMove() must find it in the cells themselves.
  if (tc.listEmpty) board().emptyCells.clear();
  EXPECT_EQ(board().canMove(), tc.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boards, canMove,
    ::testing::Values(CanMoveCase{"Stuck", stuck, false, false},
                      CanMoveCase{"EqualPairInOneColumn", {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 8, 4}, {4, 2, 8, 2}}}, false, true},
                      CanMoveCase{"EqualPairInOneRow", {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 2, 4}, {4, 2, 8, 8}}}, false, true},
                      CanMoveCase{"BlockersSideBySideAreNoMove", {{{-1, -1, 2, 4}, {4, 2, 4, 2}, {-2, 4, 2, 4}, {-2, 2, 4, 2}}}, false, false},
                      CanMoveCase{"FreeCellMissingFromAStaleList", {{{2, 4, 2, 4}, {4, 2, 4, 2}, {2, 4, 0, 4}, {4, 2, 4, 2}}}, true, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MoveTest, NewTilesAreAFourOneTimeInTenOnAnyFreeCell) {
  // A fixed seed makes this exact; the bounds are five standard deviations
  // wide, so only a real change of the odds moves it out.
  constexpr int draws = 10000;
  int fours = 0;
  std::array<int, 16> where{};
  for (int i = 0; i < draws; ++i) {
    // Emptied for each draw, so that every draw chooses among all sixteen cells.
    setGrid({});
    board().spawnTile();
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c)
        if (const int v = cell(r, c).value(); v != 0) {
          ASSERT_TRUE(v == 2 || v == 4) << v;
          fours += v == 4;
          ++where[static_cast<std::size_t>(r * 4 + c)];
        }
    ASSERT_EQ(board().emptyCells.size(), 15u) << "the chosen cell leaves the list";
  }
  // For 10000 draws at 0.1 the deviation is sqrt(10000 * 0.1 * 0.9) = 30, and five of them make
  // 150. For one cell in sixteen it is sqrt(625 * 15 / 16), about 24.2, which gives 121.
  EXPECT_NEAR(fours, draws / 10, 150);
  for (int n : where) EXPECT_NEAR(n, draws / 16, 121);
}

// On a full board there is nothing to draw from, and spawnTile() must return without overwriting a
// tile.
TEST_F(MoveTest, GenerateWithNoListedCellDoesNothing) {
  setGrid(stuck);
  board().spawnTile();
  EXPECT_EQ(grid(), stuck);
}

}  // namespace
}  // namespace tktest
