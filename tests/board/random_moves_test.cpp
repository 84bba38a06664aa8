// Many seeded random moves on the real board beside two references that know
// nothing of steps or cells: the packed board with its row tables, and a plain
// slide-and-merge of each stretch between blockers. After every move the board
// must hold what the references hold, plus one new tile; every merge must deal
// its hit in order and replay the effect of every cell merged before it.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <random>
#include <vector>

#include "bench/packed_board.h"
#include "platform/log.h"
#include "player/player_state.h"
#include "tests/board/board_fixture.h"

namespace tktest {
namespace {

using tk::MoveDirection;
using Cells = std::array<int, 16>;  // row * 4 + column

struct Outcome {
  Cells cells;
  std::vector<int> merges;  // the new values, in the order the move makes them
};

// The cells of line `line` of a direction, from the end the tiles travel to.
std::array<int, 4> lineFromDestination(MoveDirection md, int line) {
  std::array<int, 4> at{};
  for (int k = 0; k < 4; ++k) {
    const int i = md == MoveDirection::Left || md == MoveDirection::Up ? k : 3 - k;
    at[static_cast<std::size_t>(k)] = md == MoveDirection::Left || md == MoveDirection::Right ? line * 4 + i : i * 4 + line;
  }
  return at;
}

// Each stretch between blockers packs its tiles against its destination end,
// and two equal tiles meeting merge once, the pair nearest that end first.
Outcome slideAndMerge(const Cells& before, MoveDirection md) {
  Outcome out{before, {}};
  for (int line = 0; line < 4; ++line) {
    const auto at = lineFromDestination(md, line);
    std::size_t k = 0;
    while (k < 4) {
      if (out.cells[at[k]] < 0) {
        ++k;
        continue;
      }
      std::vector<int> tiles;
      const std::size_t start = k;
      for (; k < 4 && out.cells[at[k]] >= 0; ++k)
        if (out.cells[at[k]] > 0) tiles.push_back(out.cells[at[k]]);
      std::vector<int> packedTiles;
      for (std::size_t t = 0; t < tiles.size(); ++t) {
        if (t + 1 < tiles.size() && tiles[t] == tiles[t + 1]) {
          packedTiles.push_back(2 * tiles[t]);
          out.merges.push_back(2 * tiles[t]);
          ++t;
        } else {
          packedTiles.push_back(tiles[t]);
        }
      }
      for (std::size_t j = start; j < k; ++j) out.cells[at[j]] = j - start < packedTiles.size() ? packedTiles[j - start] : 0;
    }
  }
  return out;
}

// The packed board's answer, when the cells fit it: no blockers, no tile past 32768.
bool packedAgrees(const Cells& before, const Cells& after, MoveDirection md) {
  const auto code = [](int v) { return v == 0 ? 0 : std::countr_zero(static_cast<unsigned>(v)); };
  std::uint64_t b = 0, expected = 0;
  for (std::size_t i = 0; i < 16; ++i) {
    if (before[i] < 0 || before[i] > 16384 || after[i] > 16384) return true;
    b |= static_cast<std::uint64_t>(code(before[i])) << (4 * i);
    expected |= static_cast<std::uint64_t>(code(after[i])) << (4 * i);
  }
  return packed::move(b, static_cast<int>(md), packed::tables()) == expected;
}

// A countdown blocker that fires clears its row and its column; the cells are
// visited row by row, each seeing what the blasts before it left.
void blockersTakeTurn(Cells& cells, Cells& countDowns) {
  for (int i = 0; i < 16; ++i) {
    if (cells[static_cast<std::size_t>(i)] != -2) continue;
    if (countDowns[static_cast<std::size_t>(i)]-- != 1) continue;
    for (int j = 0; j < 16; ++j)
      if (j / 4 == i / 4 || j % 4 == i % 4) {
        if (cells[static_cast<std::size_t>(j)] == -2) countDowns[static_cast<std::size_t>(j)] = 0;
        cells[static_cast<std::size_t>(j)] = 0;
      }
  }
}

bool canMove(const Cells& cells) {
  for (int i = 0; i < 16; ++i) {
    const int v = cells[static_cast<std::size_t>(i)];
    if (v == 0) return true;
    if (v > 0 && i % 4 < 3 && cells[static_cast<std::size_t>(i + 1)] == v) return true;
    if (v > 0 && i < 12 && cells[static_cast<std::size_t>(i + 4)] == v) return true;
  }
  return false;
}

enum class Blockers { none, dropped };
enum class Pace { instant, animated };

struct Play {
  const char* name;
  std::uint64_t seed;
  int moves;
  Blockers blockers;
  Pace pace;
};

class RandomMoves : public BoardTest, public ::testing::WithParamInterface<Play> {
 protected:
  Cells cells() {
    Cells out{};
    for (std::size_t i = 0; i < 16; ++i) out[i] = board().cells().value(static_cast<tk::CellIndex>(i));
    return out;
  }
  Cells countDowns() { return board().cells().countDowns; }
  // "play tileMerge" requests on all sixteen cells since the last call.
  int mergeEffects() {
    int n = 0;
    for (auto& row : board().grid)
      for (tk::TileCell* t : row) {
        n += static_cast<int>(std::count(t->anim->requests().begin(), t->anim->requests().end(), "play tileMerge"));
        t->anim->clearRequests();
      }
    return n;
  }
  void expectCellsShowTheirValues() {
    for (int r = 0; r < 4; ++r)
      for (int c = 0; c < 4; ++c) {
        const tk::TileCell& t = cell(r, c);
        const int v = t.value();
        ASSERT_EQ(t.faceImage->enabled(), v != 0) << r << "," << c;
        if (v > 0) {
          ASSERT_EQ(t.numberLabel->text, std::to_string(v)) << r << "," << c;
        }
      }
  }
};

TEST_P(RandomMoves, BoardHoldsWhatTheReferencesHoldAfterEveryMove) {
  const Play& play = GetParam();
  engine().random().reseed(play.seed);
  std::mt19937_64 choices(play.seed);
  board().delay = play.pace == Pace::instant ? 0.0f : 0.05f;
  int changedMoves = 0, mergesSeen = 0, blastsSeen = 0, framesWaited = 0;
  mergeEffects();

  for (int n = 0; n < play.moves; ++n) {
    SCOPED_TRACE(testing::Message() << "move " << n);
    if (play.blockers == Blockers::dropped) {
      // Between moves, as a boss drops them; now and then the boss falls and takes them all.
      const auto roll = choices() % 16;
      if (roll == 0) board().placeBlockers(1, -2);
      if (roll == 1) board().placeBlockers(2, -1);
      if (roll == 2) board().clearBlockers();
    }
    const Cells before = cells();
    Cells countDownsBefore = countDowns();
    const auto md = static_cast<MoveDirection>(choices() % 4);
    const Outcome expected = slideAndMerge(before, md);
    ASSERT_TRUE(packedAgrees(before, expected.cells, md)) << "the references disagree";
    // The keeper pays for every board with no move left; here the keeper never falls.
    tk::PlayerState::instance()->player.currentHP = 1'000'000;
    hits.clear();
    tw::log::Capture log;
    board().move(md);
    if (play.pace == Pace::animated) {
      for (int f = 0; f < 60 && board().state() != tk::GameState::Playing; ++f, ++framesWaited) frames(1);
    }
    ASSERT_EQ(board().state(), tk::GameState::Playing);

    std::vector<int> merges = expected.merges;
    if (play.pace == Pace::animated) {
      // The four lines step side by side, so their merges interleave.
      std::ranges::sort(merges);
      std::ranges::sort(hits);
    }
    ASSERT_EQ(hits, merges) << "each merge hits for its new value";
    // The k-th merge of a move replays every cell merged so far: 1 + 2 + ... + m.
    const int m = static_cast<int>(merges.size());
    ASSERT_EQ(mergeEffects(), m * (m + 1) / 2);
    mergesSeen += m;

    const bool changed = expected.cells != before;
    ASSERT_EQ(board().moveMade, changed);
    Cells want = expected.cells;
    if (changed) ++changedMoves;
    if (changed && play.pace == Pace::animated) {
      const Cells unblasted = want;
      blockersTakeTurn(want, countDownsBefore);
      blastsSeen += want != unblasted;
    }
    const Cells now = cells();
    if (log.contains("No moves left.")) {
      // Full after the new tile with no equal neighbours, or stuck from the start.
      ASSERT_TRUE(changed ? std::ranges::count(want, 0) == 1 : play.pace == Pace::animated && !canMove(before));
      ASSERT_EQ(std::ranges::count_if(now, [](int v) { return v != 0; }), 2) << "a fresh board";
    } else if (changed) {
      // Everything the references say, and one new 2 or 4 on a cell they leave empty.
      int spawned = 0;
      for (std::size_t i = 0; i < 16; ++i) {
        if (now[i] == want[i]) continue;
        ASSERT_EQ(want[i], 0) << "cell " << i;
        ASSERT_TRUE(now[i] == 2 || now[i] == 4) << "cell " << i;
        ++spawned;
      }
      ASSERT_EQ(spawned, 1);
      ASSERT_TRUE(canMove(now)) << "a board with no move left starts again";
      for (std::size_t i = 0; i < 16; ++i)
        if (now[i] == -2) {
          ASSERT_EQ(countDowns()[i], countDownsBefore[i]) << "cell " << i;
        }
    } else {
      ASSERT_EQ(now, before) << "a move that changes nothing adds no tile";
      ASSERT_TRUE(play.pace == Pace::instant || canMove(now));
    }
    expectCellsShowTheirValues();
  }
  // The play reached what it means to test.
  EXPECT_GT(changedMoves, play.moves / 2);
  EXPECT_GT(mergesSeen, play.moves / 4);
  if (play.pace == Pace::animated) {
    EXPECT_GT(framesWaited, changedMoves) << "the moves took their time";
    if (play.blockers == Blockers::dropped) {
      EXPECT_GT(blastsSeen, 0);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomMoves,
                         ::testing::Values(Play{"Instant", 11, 3000, Blockers::none, Pace::instant},
                                           Play{"InstantOtherSeed", 29, 3000, Blockers::none, Pace::instant},
                                           Play{"InstantAmongBlockers", 5, 3000, Blockers::dropped, Pace::instant},
                                           Play{"AnimatedAmongBlockers", 7, 400, Blockers::dropped, Pace::animated}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tktest
