// The one-step line moves: what a whole line becomes when its step is repeated
// until it finds nothing, and what each merge sets off.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "board/board_cells.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"
#include "tests/board/board_fixture.h"

namespace tktest {
namespace {

using tk::MoveDirection;
using Line4 = std::array<int, 4>;

struct LineCase {
  const char* name;
  MoveDirection direction;
  Line4 before;  // index 0 is the left end of a row, the top of a column
  Line4 after;
  std::vector<int> hits;  // damage of each merge, in order
  int steps;              // how many steps returned true
};

const LineCase lineCases[] = {
    {"FourEqualMakeTwoPairs", MoveDirection::Left, {2, 2, 2, 2}, {4, 4, 0, 0}, {4, 4}, 4},
    {"NewTileDoesNotMergeAgain", MoveDirection::Left, {2, 2, 4, 0}, {4, 4, 0, 0}, {4}, 2},
    {"PairBehindABiggerTile", MoveDirection::Left, {4, 2, 2, 0}, {4, 4, 0, 0}, {4}, 1},
    {"TwoPairsLeft", MoveDirection::Left, {2, 2, 4, 4}, {4, 8, 0, 0}, {4, 8}, 4},
    {"TwoPairsRightMergeFromTheRight", MoveDirection::Right, {2, 2, 4, 4}, {0, 0, 4, 8}, {8, 4}, 4},
    {"SlidesThenOneMerge", MoveDirection::Left, {0, 0, 4, 4}, {8, 0, 0, 0}, {8}, 5},
    {"MergedTileIsNotATarget", MoveDirection::Left, {4, 4, 8, 0}, {8, 8, 0, 0}, {8}, 2},
    {"ThreeEqualRightMergeNearestTheWall", MoveDirection::Right, {2, 2, 2, 0}, {0, 0, 2, 4}, {4}, 5},
    {"BlockerIsAWall", MoveDirection::Left, {2, -1, 0, 2}, {2, -1, 2, 0}, {}, 1},
    {"CountdownBlockerIsAWall", MoveDirection::Left, {-2, 2, 2, 0}, {-2, 4, 0, 0}, {4}, 1},
    {"BlockersNeverMoveOrMerge", MoveDirection::Left, {0, -1, -1, 0}, {0, -1, -1, 0}, {}, 0},
    {"NothingToDo", MoveDirection::Left, {2, 4, 8, 16}, {2, 4, 8, 16}, {}, 0},
    {"UpSlidesAndMergesTowardTheTop", MoveDirection::Up, {0, 2, 0, 2}, {4, 0, 0, 0}, {4}, 4},
    {"DownMergesTheBottomPairFirst", MoveDirection::Down, {4, 4, 2, 2}, {0, 0, 8, 4}, {4, 8}, 4},
    {"DownAgainstABlocker", MoveDirection::Down, {2, 0, 2, -1}, {0, 0, 4, -1}, {4}, 2},
    // Past the last style a tile keeps its true value, and an edited file's odd values merge as they are.
    {"MergePastTheLastStyle", MoveDirection::Left, {8192, 8192, 0, 0}, {16384, 0, 0, 0}, {16384}, 1},
    {"TilesPastTheLastStyle", MoveDirection::Left, {16384, 16384, 2, 2}, {32768, 4, 0, 0}, {32768, 4}, 4},
    {"ValuesAnEditedFileMayHold", MoveDirection::Left, {3, 3, 6, 0}, {6, 6, 0, 0}, {6}, 2},
};

class LineMove : public BoardTest, public ::testing::WithParamInterface<LineCase> {};

TEST_P(LineMove, RepeatedStepGivesTheLineAndItsMerges) {
  const LineCase& tc = GetParam();
  const bool isRow = tc.direction == MoveDirection::Left || tc.direction == MoveDirection::Right;
  const bool towardZero = tc.direction == MoveDirection::Left || tc.direction == MoveDirection::Up;
  Grid g{};
  for (int i = 0; i < 4; ++i) (isRow ? g[1][static_cast<std::size_t>(i)] : g[static_cast<std::size_t>(i)][2]) = tc.before[static_cast<std::size_t>(i)];
  setGrid(g);
  board().resetMergedFlags();
  const auto& line = isRow ? board().rows[1] : board().columns[2];

  int steps = 0;
  while (towardZero ? board().stepTowardFirst(line) : board().stepTowardLast(line)) ASSERT_LT(++steps, 20);

  Line4 after{};
  for (std::size_t i = 0; i < 4; ++i) after[i] = board().cells().value(line[i]);
  EXPECT_EQ(after, tc.after);
  EXPECT_EQ(hits, tc.hits);
  EXPECT_EQ(merges, static_cast<int>(tc.hits.size())) << "Merge is raised once per merge";
  EXPECT_EQ(steps, tc.steps);
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      if (isRow ? r != 1 : c != 2) {
        EXPECT_EQ(cell(r, c).value(), 0) << "the step touched another line";
      }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, LineMove, ::testing::ValuesIn(lineCases), [](const auto& info) { return std::string(info.param.name); });

// A whole line at once skips the pairs a slide cannot have changed and works
// on a copy of the line; it must still make exactly the steps a step repeated
// from the end makes: every line of empties, small tiles and blockers, every
// set of flags left from earlier in the move, both ways. A merge's hearer
// sees the cells as the steps so far left them, and what it writes (a cell
// shown at once, as a dropped blocker is) is what the rest of the line meets.
TEST(LineSteps, AWholeLineAtOnceMakesTheStepsOfARepeatedStep) {
  constexpr std::array<int, 5> values{0, 2, 4, 8, -1};
  const tk::LineCells line{0, 1, 2, 3};
  struct Consequence {
    const char* name;
    bool writes;
    tk::CellIndex at;  // the cell the first merge writes
    int value;
  };
  constexpr std::array<Consequence, 4> consequences{{{"nothing", false, 0, 0},
                                                     {"a blocker dropped on the fourth cell", true, 3, -1},
                                                     {"the third cell emptied", true, 2, 0},
                                                     {"a 2 put on the first cell", true, 0, 2}}};
  for (const Consequence& consequence : consequences)
    for (int code = 0; code < 625; ++code)
      for (std::uint16_t flags = 0; flags < 16; ++flags)
        for (const tk::Toward toward : {tk::Toward::first, tk::Toward::last}) {
          tk::BoardCells start;
          for (int k = 0, c = code; k < 4; ++k, c /= 5) start.values[static_cast<std::size_t>(k)] = values[static_cast<std::size_t>(c % 5)];
          start.merged = flags;
          // What each merge saw, and the first one's write, shown at once.
          const auto hear = [&](tk::BoardCells& cells, std::vector<tk::BoardCells>& seen) {
            seen.push_back(cells);
            if (seen.size() == 1 && consequence.writes) {
              cells.values[consequence.at] = consequence.value;
              cells.unshown = static_cast<std::uint16_t>(cells.unshown & ~tk::BoardCells::bit(consequence.at));
            }
          };
          tk::BoardCells repeated = start, whole = start;
          std::vector<tk::CellIndex> repeatedMerges, wholeMerges;
          std::vector<tk::BoardCells> repeatedSeen, wholeSeen;
          bool repeatedMoved = false;
          for (tk::StepResult done; (done = tk::stepLine(repeated, line, toward)).kind != tk::StepKind::nothing;) {
            repeatedMoved = true;
            if (done.kind != tk::StepKind::merge) continue;
            repeatedMerges.push_back(done.target);
            hear(repeated, repeatedSeen);
          }
          const bool wholeMoved = tk::stepWholeLine(whole, line, toward, [&](tk::CellIndex at) {
            wholeMerges.push_back(at);
            hear(whole, wholeSeen);
          });
          const auto name = ::testing::Message() << consequence.name << ", line " << code << " flags " << flags
                                                 << (toward == tk::Toward::first ? " toward first" : " toward last");
          ASSERT_EQ(whole.values, repeated.values) << name;
          ASSERT_EQ(whole.merged, repeated.merged) << name;
          ASSERT_EQ(whole.unshown, repeated.unshown) << name;
          ASSERT_EQ(wholeMerges, repeatedMerges) << name;
          ASSERT_EQ(wholeMoved, repeatedMoved) << name;
          ASSERT_EQ(wholeSeen.size(), repeatedSeen.size()) << name;
          for (std::size_t i = 0; i < wholeSeen.size(); ++i) {
            ASSERT_EQ(wholeSeen[i].values, repeatedSeen[i].values) << name << ", merge " << i;
            ASSERT_EQ(wholeSeen[i].merged, repeatedSeen[i].merged) << name << ", merge " << i;
            ASSERT_EQ(wholeSeen[i].unshown, repeatedSeen[i].unshown) << name << ", merge " << i;
          }
        }
}

// An instant move walks each kind of line with the cells worked out from
// their place: over whole boards, in every direction, it must make what
// stepWholeLine makes over the board's lines one after another, in their
// order, merges and flags and marks alike, with the first merge's write (a
// blocker dropped anywhere) met by every line walked after it.
TEST(LineSteps, EveryLineOfAMoveMakesWhatItsLinesOneByOneMake) {
  using Hear = std::function<void(tk::CellIndex)>;
  struct Way {
    const char* name;
    tk::LineKind kind;
    tk::Toward toward;
    bool (*walk)(tk::BoardCells&, Hear&);
  };
  const Way ways[] = {{"rows toward the first", tk::LineKind::row, tk::Toward::first, &tk::stepEveryLine<tk::LineKind::row, tk::Toward::first, Hear&>},
                      {"rows toward the last", tk::LineKind::row, tk::Toward::last, &tk::stepEveryLine<tk::LineKind::row, tk::Toward::last, Hear&>},
                      {"columns toward the first", tk::LineKind::column, tk::Toward::first, &tk::stepEveryLine<tk::LineKind::column, tk::Toward::first, Hear&>},
                      {"columns toward the last", tk::LineKind::column, tk::Toward::last, &tk::stepEveryLine<tk::LineKind::column, tk::Toward::last, Hear&>}};
  constexpr std::array<int, 6> values{0, 0, 2, 2, 4, -1};
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  const auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (int board = 0; board < 3000; ++board) {
    tk::BoardCells start;
    for (int& v : start.values) v = values[next() % values.size()];
    start.merged = static_cast<std::uint16_t>(next() & next() & next());
    const auto dropAt = static_cast<tk::CellIndex>(next() % 16);
    for (const Way& way : ways) {
      tk::BoardCells oneByOne = start, every = start;
      std::vector<tk::CellIndex> oneByOneMerges, everyMerges;
      const auto hearer = [dropAt](tk::BoardCells& cells, std::vector<tk::CellIndex>& merges) {
        return [&cells, &merges, dropAt](tk::CellIndex at) {
          merges.push_back(at);
          if (merges.size() == 1) cells.values[dropAt] = -2;
        };
      };
      Hear hearOneByOne = hearer(oneByOne, oneByOneMerges), hearEvery = hearer(every, everyMerges);
      bool oneByOneMoved = false;
      for (const tk::LineCells& line : tk::boardLines(way.kind))
        if (tk::stepWholeLine(oneByOne, line, way.toward, hearOneByOne)) oneByOneMoved = true;
      const bool everyMoved = way.walk(every, hearEvery);
      const auto name = ::testing::Message() << way.name << ", board " << board;
      ASSERT_EQ(every.values, oneByOne.values) << name;
      ASSERT_EQ(every.merged, oneByOne.merged) << name;
      ASSERT_EQ(every.unshown, oneByOne.unshown) << name;
      ASSERT_EQ(everyMerges, oneByOneMerges) << name;
      ASSERT_EQ(everyMoved, oneByOneMoved) << name;
    }
  }
}

// A merge's consequences run between two steps and may write the board (a boss
// drops a blocker as it is hit): the rest of the line then meets that blocker,
// in an instant move as in an animated one.
TEST_F(BoardTest, BlockerDroppedByAMergeStopsTheRestOfItsLine) {
  for (const float delay : {0.0f, 0.05f}) {
    SCOPED_TRACE(delay);
    board().delay = delay;
    setGrid({{{}, {2, 2, 0, 4}, {}, {}}});
    bool dropped = false;
    auto drop = tk::BoardController::mergeMade.subscribe([&] {
      if (!std::exchange(dropped, true)) board().setCell(tk::cellAt(1, 1), -2);
    });
    board().move(MoveDirection::Left);
    frames(30);
    const Grid now = grid();
    EXPECT_EQ(now[1][0], 4);
    EXPECT_EQ(now[1][1], -2);
    EXPECT_EQ(now[1][2], 4) << "the 4 slid up to the blocker";
    int tiles = 0;
    for (const auto& row : now)
      for (int v : row) tiles += v != 0;
    EXPECT_EQ(tiles, 4) << "two tiles, the blocker and the new tile";
  }
}

TEST_F(BoardTest, LinesShareTheGridsCells) {
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) {
      const tk::CellIndex at = board().rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
      EXPECT_EQ(board().columns[static_cast<std::size_t>(c)][static_cast<std::size_t>(r)], at);
      EXPECT_EQ(board().cellComponent(at), &cell(r, c));
      EXPECT_EQ(cell(r, c).gridRow, r);
      EXPECT_EQ(cell(r, c).gridColumn, c);
      // Written through the component, seen through the board, and back.
      cell(r, c).setValue(8 << c);
      EXPECT_EQ(board().cells().value(at), 8 << c);
      board().setCell(at, 0);
      EXPECT_EQ(cell(r, c).value(), 0);
      EXPECT_FALSE(cell(r, c).faceImage->enabled());
    }
}

TEST_F(BoardTest, MergeRaisesTheHighestTileOnlyUpward) {
  ASSERT_NE(tk::PlayerState::instance(), nullptr);
  int& highest = tk::PlayerState::instance()->player.highestTile;
  highest = 16;
  setGrid({{{8, 8, 0, 0}, {}, {}, {}}});
  board().move(MoveDirection::Left);
  frames(30);
  EXPECT_EQ(highest, 16);
  setGrid({{{16, 16, 0, 0}, {}, {}, {}}});
  board().move(MoveDirection::Left);
  frames(30);
  EXPECT_EQ(highest, 32);
}

TEST_F(BoardTest, MergePlaysItsSoundsAndTheKeepersAttack) {
  auto* sfx = engine().findObjectOfType<tk::SoundEffects>();
  ASSERT_NE(sfx, nullptr);
  const auto playsBefore = sfx->soundsPlayed();
  board().playerAnimator->clearRequests();
  setGrid({{{2, 2, 0, 0}, {}, {}, {}}});
  board().resetMergedFlags();
  board().stepTowardFirst(board().rows[0]);
  // The thump, then the chime over it.
  EXPECT_EQ(sfx->soundsPlayed(), playsBefore + 2);
  EXPECT_EQ(std::vector<int>(sfx->recentSounds().end() - 2, sfx->recentSounds().end()), (std::vector<int>{3, 7}));
  EXPECT_EQ(board().playerAnimator->requests(), std::vector<std::string>{"trigger attack"});
}

TEST_F(BoardTest, TwoMergesInOneMoveReplayTheFirstCellsEffect) {
  setGrid({{{2, 2, 2, 2}, {}, {}, {}}});
  cell(0, 0).anim->clearRequests();
  cell(0, 1).anim->clearRequests();
  board().resetMergedFlags();
  while (board().stepTowardFirst(board().rows[0])) {
  }
  auto plays = [](tk::TileCell& t) { return std::count(t.anim->requests().begin(), t.anim->requests().end(), "play tileMerge"); };
  EXPECT_EQ(plays(cell(0, 0)), 2);
  EXPECT_EQ(plays(cell(0, 1)), 1);
  // Each answer throws one burst of the cell's own sparks.
  auto bursts = [](tk::TileCell& t) {
    std::size_t n = 0;
    for (auto& child : t.gameObject().children())
      if (auto* sparks = child->getComponent<tw::ParticleEmitter>(); sparks && child->name == "TileHit") n += sparks->bursts().size();
    return n;
  };
  EXPECT_EQ(bursts(cell(0, 0)), 2u);
  EXPECT_EQ(bursts(cell(0, 1)), 1u);
}

}  // namespace
}  // namespace tktest
