#include "collection/minion_figure.h"

#include "board/board_controller.h"
#include "collection/minion_roster.h"
#include "collection/minion_rules.h"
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
  started_ = true;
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
  // The new minion's loan takes the place of the one on show; what else the
  // bonuses hold is the day's prize and stays. Before the figure's own start
  // the only news is the roster's restore, and the bonuses then already hold
  // this very minion's loan, saved when it was chosen.
  const Minion& lent = started_ ? activeMinion : minion;
  if (PlayerState* player = PlayerState::instance()) {
    const BonusShare bonuses = lentBy(minion) + dayShare(player->player, lentBy(lent));
    player->changeBonuses(bonuses.hp, bonuses.mp, bonuses.dmg, Bonus::set);
  }
  activeMinion = minion;
  show(minion);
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
