#include "collection/minion_figure.h"

#include "board/board_controller.h"
#include "collection/minion_roster.h"
#include "player/player_state.h"

namespace tk {

void MinionFigure::onEnabled() {
  rosterNews_ = MinionRoster::minionChanged.subscribe([this](const Minion& m) { updateMinion(m); });
  // The minion joins in every blow the keeper strikes.
  strikes_ = BoardController::mergeMade.subscribe([this] {
    if (shown() && animator) animator->setTrigger("attack");
  });
}

void MinionFigure::onDisabled() {
  rosterNews_.reset();
  strikes_.reset();
}

// A scene that starts after the roster did (every scene but the first) would
// never hear of the active minion: the figure shows it at once. The bonuses
// are already the player's, saved when the minion was chosen.
void MinionFigure::onStarted() {
  if (shown()) return;
  if (const MinionRoster* roster = MinionRoster::instance())
    if (const Minion* active = roster->activeMinion()) {
      activeMinion = *active;
      show(*active);
    }
}

bool MinionFigure::shown() const { return figure && figure->gameObject().activeSelf(); }

void MinionFigure::updateMinion(const Minion& minion) {
  if (!minion.active) return;
  PlayerState* player = PlayerState::instance();
  // Takes the minion on show off (all three bonuses go to 0) ...
  if (player) player->changeBonuses(activeMinion.hp, activeMinion.mp, activeMinion.dmg, Bonus::clear);
  activeMinion = minion;
  show(minion);
  // ... and puts the new one on.
  if (player) player->changeBonuses(minion.hp, minion.mp, minion.dmg, Bonus::add);
}

void MinionFigure::show(const Minion& minion) {
  if (!figure) return;
  const MinionRoster* roster = MinionRoster::instance();
  const MinionAnimationSet* look = roster ? roster->animationsOf(minion.id) : nullptr;
  if (!look) return;  // a minion the art has no figure for stays off the stage
  figure->sprite = look->sheet;
  if (animator) {
    animator->controller = look->controller;
    animator->overrideSet = look->sheet.texture;
  }
  const bool wasShown = shown();
  figure->gameObject().setActive(true);
  if (animator && wasShown) animator->play("appear");
}

}  // namespace tk
