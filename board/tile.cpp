/*
 * Shows one cell's number as a label and an image, and plays its animations. Changes come in
 * through setNumber, which hides an empty cell or styles and shows a filled one. Merges arrive
 * through the static gameManager::Merge, which reaches each enabled tile, so a tile checks its own
 * mergedThisTurn before reacting.
 */
#include "board/tile.h"

#include "board/game_manager.h"
#include "board/tile_style_holder.h"
#include "platform/engine.h"

namespace tk {

void tile::onCreated() {
  // Labels and images are switched off while the cell is empty, so look for them
  // whether or not they are showing.
  tileText = gameObject().getComponentInChildren<tw::Label>(true);
  tileImage = gameObject().getComponentInChildren<tw::Image>(true);
  anim = gameObject().getComponent<tw::Animator>();
}

void tile::onEnabled() {
  mergeSubscription_ = gameManager::Merge.subscribe([this] { MergedEffects(); });
}

void tile::onDisabled() { mergeSubscription_.reset(); }

void tile::setNumber(int value) {
  number = value;
  if (value == 0) {
    SetEmpty();
    return;
  }
  // Styling comes first and settles what a blocker shows; SetVisible then switches both parts on
  // for positive numbers only, so the label of a -1 stays hidden.
  ApplyStyle(value);
  SetVisible();
}

void tile::SetEmpty() {
  // The label keeps its last text: the run's start-up reads it to find the
  // scene's fixed blockers.
  if (tileText) tileText->setEnabled(false);
  if (tileImage) tileImage->setEnabled(false);
}

void tile::SetVisible() {
  if (number <= 0) return;
  if (tileImage) tileImage->setEnabled(true);
  if (tileText) tileText->setEnabled(true);
}

// A -2 shows image and label, a -1 the image alone.
void tile::ApplyStyle(int num) {
  if (num == -2) {
    if (tileImage) tileImage->setEnabled(true);
    if (tileText) tileText->setEnabled(true);
  } else if (num == -1) {
    if (tileImage) tileImage->setEnabled(true);
    if (tileText) tileText->setEnabled(false);
  }
  ApplyStyleFromHolder(tileStyleHolder::styleIndexOf(num));
}

void tile::ApplyStyleFromHolder(int index) {
  auto* holder = tileStyleHolder::Instance;
  // Without a holder or a style at this index the tile keeps its previous look.
  if (!holder || index < 0 || static_cast<std::size_t>(index) >= holder->TileStyles.size()) return;
  const TileStyle& style = holder->TileStyles[static_cast<std::size_t>(index)];
  if (tileText) {
    // The text comes from the style, not from the tile's number.
    tileText->text = std::to_string(style.number);
    tileText->color = style.textColor;
  }
  if (tileImage) {
    tileImage->color = style.tileColor;
    // A style with no background of its own borrows the first style's.
    if (!style.tileBackgroundImage.empty() || holder->TileStyles.empty())
      tileImage->sprite = style.tileBackgroundImage;
    else
      tileImage->sprite = holder->TileStyles.front().tileBackgroundImage;
  }
}

void tile::MergedEffects() {
  // mergeInto sets the flag on the target before raising Merge, so the tile that just doubled
  // passes here.
  if (!mergedThisTurn) return;
  if (anim) anim->play("tileMerge");
  if (auto* board = gameManager::gm; board && board->tileHitEffect) engine().instantiate(board->tileHitEffect, &gameObject());
}

void tile::SpawnEffects(const std::string& tileAnim) {
  if (anim) anim->play(tileAnim);
}

void tile::BlockerTileEffect(int tileNum) {
  if ((tileNum == -1 || tileNum == -2) && anim) anim->play("tileBlock");
}

}  // namespace tk
