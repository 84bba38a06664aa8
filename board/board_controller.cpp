#include "board/board_controller.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "combat/adventurer_controller.h"
#include "platform/log.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"

namespace tk {
namespace {
const tw::AnimatorName attackTrigger{"attack"};
}  // namespace

void BoardController::Hold::release() {
  if (id_ == 0) return;
  if (auto* board = board_.get()) board->releaseHold(id_);
  id_ = 0;
  board_.reset();
}

GameState BoardController::state() const {
  if (runEnded_) return GameState::GameOver;
  if (!holds_.empty()) return GameState::Paused;
  return state_;
}

BoardController::Hold BoardController::hold(std::string reason) {
  const std::uint64_t id = nextHold_++;
  holds_.push_back({id, std::move(reason)});
  return Hold(*this, id);
}

void BoardController::releaseHold(std::uint64_t id) {
  std::erase_if(holds_, [id](const HoldEntry& h) { return h.id == id; });
}

std::vector<std::string> BoardController::holdReasons() const {
  std::vector<std::string> out;
  for (const auto& h : holds_) out.push_back(h.reason);
  return out;
}

void BoardController::onStarted() {
  startUp();
}

std::array<std::array<int, 4>, 4> BoardController::values() const {
  std::array<std::array<int, 4>, 4> out{};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 4; ++c) out[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)] = cells_.value(cellAt(r, c));
  return out;
}

bool BoardController::holdsNumberTile() const {
  return std::ranges::any_of(cells_.values, [](int v) { return v > 0; });
}

void BoardController::setCell(CellIndex at, int value) {
  cells_.values[at] = value;
  showCell(at);
}

void BoardController::showCell(CellIndex at, const TileStyleTable* styles) {
  cells_.unshown = static_cast<std::uint16_t>(cells_.unshown & ~BoardCells::bit(at));
  if (TileCell* t = cellComponent(at)) t->show(cells_.value(at), styles);
}

// A cell the move left as it found it (a tile slid out and another of its
// kind slid in) keeps its face: the rules move number tiles and empties only,
// and nothing else writes those faces. Showing the others makes no object,
// so the style table found for the first serves them all; nor does showing
// write a cell, so the marks are all taken at the start.
const TileStyleTable* BoardController::showChangedCells() {
  return TileCell::showChanged(grid, cells_, std::exchange(cells_.unshown, std::uint16_t{0}));
}

// A step does one thing: the first slide or merge found from the destination
// end. Repeating it until it finds nothing gives the whole line's move, and the
// animated move shows every one of those things as its own beat.
bool BoardController::stepTowardFirst(const Line& line) {
  const bool changed = step(line, Toward::first);
  showChangedCells();
  return changed;
}

bool BoardController::stepTowardLast(const Line& line) {
  const bool changed = step(line, Toward::last);
  showChangedCells();
  return changed;
}

bool BoardController::step(const Line& line, Toward toward) {
  const StepResult done = stepLine(cells_, line, toward);
  if (done.kind == StepKind::merge) mergeMadeAt(done.target);
  return done.kind != StepKind::nothing;
}

void BoardController::mergeMadeAt(CellIndex target) {
  const int merged = cells_.value(target);
  // The hit starts before anything shows, so the damage is in flight by the
  // time the cell bounces. A board without a fight (a puzzle alone) just merges.
  if (auto* adventurers = AdventurerController::instance()) startSequence(adventurers->hurtAdventurer(merged, DamageType::none));
  if (!mergeMade.hasSubscribers()) return;
  mergeMade.raise();
  if (auto* playerState = PlayerState::instance(); playerState && playerState->player.highestTile < merged) playerState->player.highestTile = merged;
  if (auto* sounds = SoundEffects::instance()) sounds->play(3, 7);
  // A keeper who fell to the strike of this very move lies still.
  if (auto* a = playerAnimator.get(); a && !runEnded_) a->setTrigger(attackTrigger);
}

void BoardController::resetMergedFlags() {
  // Plain blockers keep theirs: only the cells with a flag are looked at.
  std::uint16_t kept = 0;
  for (unsigned flagged = cells_.merged; flagged != 0; flagged &= flagged - 1) {
    const auto at = static_cast<CellIndex>(std::countr_zero(flagged));
    if (cells_.value(at) == -1) kept |= BoardCells::bit(at);
  }
  cells_.merged = kept;
}

void BoardController::refreshEmptyCells() { emptyCells.refill(cells_.values); }

void BoardController::spawnTile(const TileStyleTable* styles) {
  if (emptyCells.empty()) return;
  auto& rng = engine().random();
  const int index = rng.range(0, static_cast<int>(emptyCells.size()));
  const int value = rng.range(0, 10) == 0 ? 4 : 2;
  const CellIndex chosen = emptyCells[static_cast<std::size_t>(index)];
  cells_.values[chosen] = value;
  showCell(chosen, styles);
  if (TileCell* t = cellComponent(chosen)) t->playAnimation(tileAnimation::spawn);
  emptyCells.erase(static_cast<std::size_t>(index));
}

// Looks at the cells themselves rather than the empty list: the list can be
// stale (blockers cleared between moves), and charging the player for a stuck
// board that has a free cell would be plainly wrong. Only number tiles can
// merge, so two blockers side by side are not a move either.
bool BoardController::canMove() const {
  if (std::ranges::any_of(cells_.values, [](int v) { return v == 0; })) return true;
  auto at = [this](int r, int c) { return cells_.value(cellAt(r, c)); };
  for (int c = 0; c < 4; ++c)
    for (int r = 1; r < 4; ++r)
      if (at(r, c) > 0 && at(r - 1, c) == at(r, c)) return true;
  for (int r = 0; r < 4; ++r)
    for (int c = 1; c < 4; ++c)
      if (at(r, c) > 0 && at(r, c - 1) == at(r, c)) return true;
  return false;
}

void BoardController::noMovesLeft() {
  tw::log::info("No moves left.");
  const auto* adventurers = AdventurerController::instance();
  if (auto* playerState = PlayerState::instance()) playerState->changeHealth(2 * (adventurers ? adventurers->currentAdventurer.damage : 0), Health::damage);
  startUp();
}

}  // namespace tk
