// The run's start-up: the snapshot comes back (or a fresh board is made), the
// player's session is counted and every third start shows a video.
#include "board/board_controller.h"
#include "player/player_state.h"
#include "shell/music_player.h"
#include "shell/reward_ad.h"

namespace tk {

void BoardController::startUp() {
  if (auto* t = transitionAnim.get()) t->play("reverse");
  // Later start-ups are restarts after no moves left.
  const bool sceneOpens = !startedUp_;
  // The board's own music starts with the board, as the curtain lifts; a
  // slow fade out of the hub's track would leave the first seconds of the run
  // to the war room. A restart after no moves left fades, as any change of
  // music in the middle of a run does.
  if (auto* music = MusicPlayer::instance()) music->playRandomTrack(sceneOpens ? TrackChange::hardCut : TrackChange::fade);
  // Sets snapshotFound_ when the board file held a run.
  loadSnapshot();
  startedUp_ = true;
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
