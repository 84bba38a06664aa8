/*
 * Forwards story requests to the shared board and player instances, or to a component found in the
 * engine's scene. Each call looks its target up again and keeps no pointer between calls, so the
 * target may come and go from one call to the next.
 */
#include "story/story_links.h"

#include <cstddef>

#include "board/board_controller.h"
#include "board/strike_countdown.h"
#include "platform/engine.h"
#include "player/player_state.h"
#include "player/story_triggers.h"
#include "player/save/save_system.h"
#include "shell/sound_effects.h"

namespace tk::story {

BoardController::Hold holdBoard(std::string reason) {
  auto* board = BoardController::instance();
  return board ? board->hold(std::move(reason)) : BoardController::Hold();
}

bool triggerSet(int id) { return PlayerState::isTriggerSet(id); }

bool recordTrigger(int id) {
  const auto* playerState = PlayerState::instance();
  // The id is checked before it becomes an index: cast to size_t, -1 would turn into a huge one.
  return playerState && trigger::valid(id) && playerState->player.triggers[static_cast<std::size_t>(id)];
}

void fireTrigger(int id) {
  if (auto* playerState = PlayerState::instance()) playerState->fireTrigger(id);
}

void setTriggerQuietly(int id) {
  auto* playerState = PlayerState::instance();
  if (!playerState || !trigger::valid(id)) return;
  playerState->player.triggers[static_cast<std::size_t>(id)] = true;
  SaveSystem::saveData(playerState->player);
}

void refillStrikeCountdown(tw::Engine& engine) {
  if (auto* countdown = engine.findObjectOfType<StrikeCountdown>()) countdown->refill();
}

// Without a player the answer comes from a freshly made Player, so the defaults are written down
// only in that type.
std::string playerName() { return PlayerState::instance() ? PlayerState::instance()->player.playerName : Player{}.playerName; }

int playerLevel() { return PlayerState::instance() ? PlayerState::instance()->player.expLevel : Player{}.expLevel; }


}  // namespace tk::story
