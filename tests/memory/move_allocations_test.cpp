// A fight that has warmed up allocates nothing per move. The board scene is
// played as a player plays it: swipes and keys, merges that hit a boss, the
// boss's blockers and their blasts, its strike when the countdown runs out,
// and the floating numbers, slashes and sparks that follow, with frames
// stepped at a player's pace so the effects end and their copies come back.
// A program of its own, since it counts every allocation through a replaced
// operator new.
//
// TALLOWICK_SHOW_ALLOCATIONS=N prints where the first N counted allocations
// were made (glibc's backtrace; `addr2line -fCe` names the addresses).
#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "board/board_controller.h"
#include "combat/adventurer_controller.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "player/player_state.h"
#include "player/save/save_system.h"
#include "scenes/game.h"
#include "tests/platform/engine_fixture.h"

namespace {

bool counting = false;
std::size_t counted = 0;
int tracesLeft = 0;

void note() {
  if (!counting) return;
  ++counted;
  if (tracesLeft <= 0) return;
  --tracesLeft;
  // backtrace itself must not come back here: counting is off while it runs.
  counting = false;
  void* frames[48];
  const int n = backtrace(frames, 48);
  static const char rule[] = "---- allocation\n";
  (void)!write(2, rule, sizeof rule - 1);
  backtrace_symbols_fd(frames, n, 2);
  counting = true;
}

void* take(std::size_t n) {
  note();
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}

void* takeAligned(std::size_t n, std::align_val_t a) {
  note();
  const auto align = static_cast<std::size_t>(a);
  if (void* p = std::aligned_alloc(align, (n + align - 1) / align * align)) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t n) { return take(n); }
void* operator new[](std::size_t n) { return take(n); }
void* operator new(std::size_t n, std::align_val_t a) { return takeAligned(n, a); }
void* operator new[](std::size_t n, std::align_val_t a) { return takeAligned(n, a); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }

namespace {

class BoardFight : public tktest::EngineTest {
 protected:
  void SetUp() override {
    tw::log::setConsoleEcho(false);
    if (const char* n = std::getenv("TALLOWICK_SHOW_ALLOCATIONS")) tracesLeft = std::atoi(n);
    // A keeper past every tutorial and first-time dialog: nothing holds the board.
    tk::Player keeper;
    keeper.triggers.fill(true);
    tk::SaveSystem::saveData(keeper);
    tk::registerGame(*engine_);
    engine_->loadSceneNow("board");
    frames(2);
    ASSERT_NE(board(), nullptr);
    ASSERT_NE(foe(), nullptr);
    ASSERT_NE(tk::PlayerState::instance(), nullptr);
    ASSERT_GT(board()->delay, 0.0f) << "the scene's own animated moves";
    // A boss that never falls: every hit may drop a blocker, and no defeat
    // (with its pay, level-ups and saves) comes between the moves.
    foe()->currentAdventurer.level = 10;
    foe()->createAdventurer();
    ASSERT_TRUE(foe()->currentAdventurer.isBoss);
    foe()->currentAdventurer.hp = 1'000'000'000;
    frames(2);
  }

  tk::BoardController* board() { return tk::BoardController::instance(); }
  tk::AdventurerController* foe() { return tk::AdventurerController::instance(); }

  static constexpr tw::Key kKeys[] = {tw::Key::A, tw::Key::D, tw::Key::W, tw::Key::S};

  // One move as a player makes it, half of them swipes and half keys, and the
  // frames until the board takes input again, at least a fifth of a second.
  void playMove() {
    // Directions from a generator of the test's own, so the game's random
    // source draws as it does in play.
    const std::uint32_t r = directions_() >> 8;
    const int direction = static_cast<int>(r & 3);
    if (r & 4) {
      playMove(kKeys[direction], 12);
      return;
    }
    keepKeeperStanding();
    tw::Input& in = engine_->input();
    static constexpr tw::Vec2 way[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};
    const tw::Vec2 from{540.0f, 700.0f};
    const float reach = 400.0f;
    in.setTouch(0, tw::TouchPhase::began, from);
    frames(1);
    in.setTouch(0, tw::TouchPhase::moved, {from.x + way[direction].x * reach / 2, from.y + way[direction].y * reach / 2});
    frames(1);
    in.setTouch(0, tw::TouchPhase::ended, {from.x + way[direction].x * reach, from.y + way[direction].y * reach});
    frames(1);
    waitForBoard(12);
  }

  // A key press, then at least `atLeast` frames and as many more as the move takes.
  void playMove(tw::Key key, int atLeast) {
    keepKeeperStanding();
    tw::Input& in = engine_->input();
    in.pressKey(key);
    frames(1);
    in.releaseKey(key);
    waitForBoard(atLeast);
  }

  // The keeper never falls, so the fight goes on.
  static void keepKeeperStanding() { tk::PlayerState::instance()->player.currentHP = 1'000'000; }

  void waitForBoard(int atLeast) {
    int waited = 0;
    while (waited < atLeast || (board()->state() != tk::GameState::Playing && waited < 600)) {
      frames(1);
      ++waited;
    }
  }

  // The most a move can bring at once, a few times over: a board of 2s
  // swiped each way, every line merging twice (each merge replaying the
  // effects of the ones before it on every cell that merged), and then four
  // countdown blockers firing together. The copies and lists this needs are
  // made here, not in the moves counted later, however their peaks fall.
  void playBusiestMoves() {
    // Every cell has worn every kind of face once, so each holds room for
    // the longest of their names.
    for (auto& row : board()->grid)
      for (tk::TileCell* cell : row)
        for (const int value : {-1, -2, 2}) cell->setValue(value);
    for (int round = 0; round < 8; ++round) {
      for (auto& row : board()->grid)
        for (tk::TileCell* cell : row) cell->setValue(2);
      board()->refreshEmptyCells();
      playMove(kKeys[round % 4], 1);
    }
    for (int round = 0; round < 3; ++round) {
      for (auto& row : board()->grid)
        for (tk::TileCell* cell : row) cell->setValue(2);
      for (int i = 0; i < 4; ++i) {
        tk::TileCell* corner = board()->grid[static_cast<std::size_t>(i / 2 * 3)][static_cast<std::size_t>(i % 2 * 3)];
        corner->setValue(-2);
        corner->setCountDown(1);
      }
      board()->refreshEmptyCells();
      playMove(tw::Key::W, 1);
    }
  }

  std::minstd_rand directions_{20260517};
};

TEST_F(BoardFight, ThousandMovesAfterWarmUpAllocateNothing) {
  // The count sees what the game asks for.
  // (Kept in a volatile, so no optimiser may leave the allocation out.)
  static std::string* volatile probe;
  counting = true;
  probe = new std::string(64, 'x');
  counting = false;
  delete probe;
  ASSERT_GE(counted, 1u);
  counted = 0;

  for (int i = 0; i < 200; ++i) playMove();
  playBusiestMoves();
  for (int i = 0; i < 200; ++i) playMove();

  // What the counted moves did, so the count is known to cover a fight.
  int strikes = 0;
  const auto struck = tk::PlayerState::healthChanged.subscribe([&strikes](int, int, bool heal) { strikes += !heal; });
  const long long bossHealth = foe()->currentAdventurer.hp;
  // The log lines moves write ("Left Swipe", "Setting blocker tile"), heard
  // by a listener as the headless runner hears them.
  int linesHeard = 0;
  const tw::log::ListenerScope lines([&linesHeard](tw::log::Level, std::string_view) { ++linesHeard; });
  int blockersSeen = 0, blasts = 0;

  // A board with no move left starts the run over from the disk: a new run,
  // not a move, so such moves are left out and played past.
  int moves = 0, restarts = 0, changed = 0;
  std::size_t inMoves = 0;
  while (moves < 1000 && restarts < 200) {
    const int sessions = tk::PlayerState::instance()->player.sessionCount;
    int armed = 0;
    for (auto& row : board()->grid)
      for (const tk::TileCell* cell : row) armed += cell->value() == -2 && cell->countDown() == 1;
    const std::size_t before = counted;
    counting = true;
    playMove();
    counting = false;
    if (tk::PlayerState::instance()->player.sessionCount != sessions) {
      ++restarts;
      continue;
    }
    ++moves;
    changed += board()->moveMade;
    if (board()->moveMade) blasts += armed;
    for (auto& row : board()->grid)
      for (const tk::TileCell* cell : row) blockersSeen += cell->value() < 0;
    inMoves += counted - before;
  }
  ASSERT_EQ(moves, 1000) << restarts << " restarts";
  EXPECT_GT(changed, 700) << "the moves changed the board";
  EXPECT_GT(strikes, 50) << "the boss struck back";
  EXPECT_LT(foe()->currentAdventurer.hp, bossHealth) << "merges hit the boss";
  EXPECT_GT(blockersSeen, 0) << "the boss dropped blockers";
  EXPECT_GT(blasts, 0) << "countdown blockers fired";
  EXPECT_GT(linesHeard, 500) << "the moves wrote their lines";
  EXPECT_EQ(inMoves, 0u) << "allocations in " << moves << " moves";
}

}  // namespace
