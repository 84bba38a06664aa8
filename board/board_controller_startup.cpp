// The run's start-up: the snapshot comes back (or a fresh board is made), the
// player's session is counted and every third start shows a video.
#include "board/board_controller.h"
#include "player/player_state.h"
#include "shell/music_player.h"
#include "shell/reward_ad.h"

namespace tk {

namespace {

// A player back at full health has nothing to lose on the old board, so the
// start-up deals a fresh one; the base maximum is the one that counts, as
// bonus health comes and goes with the chosen minion.
bool playerAtFullHealth() {
  auto* playerState = PlayerState::instance();
  return !playerState || playerState->player.currentHP >= playerState->player.maxHP;
}

}  // namespace

void BoardController::startUp() {
  if (auto* t = transitionAnim.get()) t->play("reverse");
  if (auto* music = MusicPlayer::instance()) music->playRandomTrack();
  // Sets snapshotFound_ when the board file held a run.
  loadSnapshot();
  if (!linesBuilt_) {
    // Built once: a second start-up after no moves left keeps these four and four.
    linesBuilt_ = true;
    columns.clear();
    rows.clear();
    for (std::size_t c = 0; c < 4; ++c) columns.push_back({grid[0][c], grid[1][c], grid[2][c], grid[3][c]});
    for (std::size_t r = 0; r < 4; ++r) rows.push_back(grid[r]);
  }
  // The cells are not emptied first: a restored board gets its two tiles on top.
  if (boardState == GameState::GameOver || !snapshotFound_ || playerAtFullHealth()) {
    if (!snapshotFound_) runSnapshot = SavedGameState{};
    spawnTile();
    spawnTile();
    boardState = GameState::Playing;
  }
  if (auto* playerState = PlayerState::instance()) {
    const int sessions = ++playerState->player.sessionCount;
    if (sessions % 3 == 0) {
      if (auto* ad = gameObject().getComponent<RewardAd>()) ad->showVideo();
    }
  }
}

}  // namespace tk
