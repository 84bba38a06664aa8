// The run's start-up: the snapshot comes back (or a fresh board is made), the
// player's session is counted and every third start shows a video.
#include "board/game_manager.h"
#include "player/player_info.h"
#include "shell/music_controller.h"
#include "shell/reward_ad.h"

namespace tk {

namespace {

// A player back at full health has nothing to lose on the old board, so the
// start-up deals a fresh one; the base maximum is the one that counts, as
// bonus health comes and goes with the chosen minion.
bool playerAtFullHealth() {
  auto* pi = playerInfo::pi;
  return !pi || pi->player.currentHP >= pi->player.maxHP;
}

}  // namespace

void gameManager::StartUp() {
  gm = this;
  if (auto* t = transistionAnim.get()) t->play("reverse");
  if (auto* music = musicController::mcCon) music->RandomizeMusic();
  // Sets snapshotFound_ when the board file held a run.
  LoadCurrentTileSetup();
  if (!linesBuilt_) {
    // Built once: a second start-up after no moves left keeps these four and four.
    linesBuilt_ = true;
    columns.clear();
    rows.clear();
    for (std::size_t c = 0; c < 4; ++c) columns.push_back({AllTiles[0][c], AllTiles[1][c], AllTiles[2][c], AllTiles[3][c]});
    for (std::size_t r = 0; r < 4; ++r) rows.push_back(AllTiles[r]);
  }
  // The cells are not emptied first: a restored board gets its two tiles on top.
  if (State == GameState::GameOver || !snapshotFound_ || playerAtFullHealth()) {
    if (!snapshotFound_) currentState = SavedGameState{};
    Generate();
    Generate();
    State = GameState::Playing;
  }
  if (auto* pi = playerInfo::pi) {
    const int sessions = ++pi->player.sessionCount;
    if (sessions % 3 == 0) {
      if (auto* ad = gameObject().getComponent<RewardAd>()) ad->ShowRewardedAd();
    }
  }
}

}  // namespace tk
