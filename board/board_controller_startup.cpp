// The run's start-up: the snapshot comes back (or a fresh board is made), the
// player's session is counted and every third start shows a video.
#include "board/board_controller.h"
#include "player/player_state.h"
#include "shell/music_player.h"
#include "shell/reward_ad.h"

namespace tk {

void BoardController::startUp() {
  if (auto* t = transitionAnim.get()) t->play("reverse");
  // The first start-up of the scene is the one that builds the lines below.
  const bool sceneOpens = !linesBuilt_;
  // The board's own music starts with the board, as the curtain lifts; a
  // slow fade out of the hub's track would leave the first seconds of the run
  // to the war room. A restart after no moves left fades, as any change of
  // music in the middle of a run does.
  if (auto* music = MusicPlayer::instance()) music->playRandomTrack(sceneOpens ? TrackChange::hardCut : TrackChange::fade);
  // Sets snapshotFound_ when the board file held a run.
  loadSnapshot();
  if (!linesBuilt_) {
    // Built once: a second start-up after no moves left keeps these four and four.
    linesBuilt_ = true;
    for (int i = 0; i < 4; ++i) {
      columns[static_cast<std::size_t>(i)] = {cellAt(0, i), cellAt(1, i), cellAt(2, i), cellAt(3, i)};
      rows[static_cast<std::size_t>(i)] = {cellAt(i, 0), cellAt(i, 1), cellAt(i, 2), cellAt(i, 3)};
    }
  }
  // What is on the board decides, not the keeper's health: a board with a
  // number tile is the run, and comes back exactly as it was saved; a board
  // without one (a first start, a finished run) gets its two starting tiles.
  if (!holdsNumberTile()) {
    if (!snapshotFound_) runSnapshot = SavedGameState{};
    spawnTile();
    spawnTile();
    state_ = GameState::Playing;
  }
  if (auto* playerState = PlayerState::instance()) {
    const int sessions = ++playerState->player.sessionCount;
    if (sessions != 0 && sessions % 3 == 0) {
      if (auto* ad = gameObject().getComponent<RewardAd>()) ad->showVideo();
    }
  }
}

}  // namespace tk
