/*
 * Fills one fixed set of labels and rows from a page of scores asked of the game service. show()
 * does all the drawing, both at the start and when choose() switches tabs, and board_ remembers
 * which board is up. Widgets left unset are skipped.
 */
#include "collection/leaderboard_screen.h"

#include <string>

#include "collection/game_service_bridge.h"
#include "collection/service_ids.h"
#include "platform/engine.h"
#include "platform/game_service/game_service.h"
#include "platform/present/image.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {

constexpr int tabSound = 11;
constexpr int closeSound = 5;

}  // namespace

void LeaderboardScreen::show(std::size_t board) {
  // Refusing here, before board_ changes, leaves the screen as it was and keeps shownBoard() a
  // valid index.
  if (board >= service::kLeaderboards.size()) return;
  board_ = board;
  const service::LeaderboardInfo& info = *service::kLeaderboards[board];
  const tw::GameService& s = tw::GameService::of(engine());
  const tw::LeaderboardPage page = s.leaderboard(info.id, shownRows);
  if (title) title->text = std::string(info.title);
  if (caption) caption->text = std::string(info.scoreCaption);
  for (std::size_t i = 0; i < tabs.size(); ++i)
    if (tabs[i])
      if (auto* face = tabs[i]->gameObject().getComponent<tw::Image>()) face->color = i == board ? tabShown : tabOther;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const Row& row = rows[i];
    const bool filled = i < page.top.size();
    // Rows are reused between boards: with 4 entries, rows 0 to 3 show and the rest are hidden
    // with their old text.
    if (row.object) row.object->setActive(filled);
    if (!filled) continue;
    const tw::ScoreEntry& entry = page.top[i];
    // The keeper's row is found by rank. The colour is set on each fill, or a highlight from the
    // previous board would remain.
    const tw::Color color = page.own && page.own->rank == entry.rank ? ownRowColor : rowColor;
    for (const auto* label : {&row.rank, &row.player, &row.score})
      if (*label) (*label)->color = color;
    if (row.rank) row.rank->text = std::to_string(entry.rank);
    if (row.player) row.player->text = entry.player;
    if (row.score) row.score->text = std::to_string(entry.score);
  }
  if (emptyNote) emptyNote->gameObject().setActive(page.top.empty());
  if (ownRank) {
    if (!s.signedIn())
      ownRank->text = "Sign in to take your place";
    else if (!page.own)
      ownRank->text = s.playerName() + ": no score yet";
    else
      ownRank->text = s.playerName() + ": rank " + std::to_string(page.own->rank) + " with " +
                      std::to_string(page.own->score);
  }
}

void LeaderboardScreen::choose(std::size_t board) {
  if (board == board_) return;
  playSound(tabSound);
  show(board);
}

void LeaderboardScreen::openAchievements() {
  if (auto* bridge = GameServiceBridge::require("the leaderboard screen")) bridge->showAchievements();
}

// The object is destroyed, not hidden, so the next opening builds a new screen that starts at
// board 0.
void LeaderboardScreen::close() {
  playSound(closeSound);
  engine().destroy(gameObject());
}

}  // namespace tk
