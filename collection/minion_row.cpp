#include "collection/minion_row.h"

#include <algorithm>

#include "collection/minion_roster.h"
#include "collection/minion_rules.h"
#include "hub/shared_effects.h"
#include "platform/engine.h"
#include "platform/present/draw_order.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {

constexpr int chooseSound = 12;
// The tooltip comes forward of the panel it opens over.
constexpr float tooltipDepth = 12.0f;
constexpr float tooltipGap = 6.0f;

tw::Image* imageOf(const tw::Ref<tw::Button>& button) {
  return button ? button->gameObject().getComponent<tw::Image>() : nullptr;
}

}  // namespace

void MinionRow::onEnabled() {
  updates_ = MinionRoster::minionChanged.subscribe([this](const Minion& m) { updateButton(m); });
}

void MinionRow::onDisabled() { updates_.reset(); }

void MinionRow::onStarted() {
  lightStars();
  if (minionName) minionName->text = minion.name;
  if (minionSprite)
    if (auto* roster = MinionRoster::instance()) minionSprite->sprite = roster->portraitOf(minion.id);
  if (rarity) rarity->text = rarityText(minion.rarity, RarityStyle::row);
  if (!minion.purchased && minionSprite) minionSprite->color = deactivatedColor;
  if (minion.active) markSelected(true);
}

void MinionRow::onDestroyed() {
  if (tt_) engine().destroy(*tt_);
}

bool MinionRow::selected() const {
  const tw::Image* image = imageOf(thisButton);
  return image && image->color == selectedColor;
}

void MinionRow::onClick() {
  if (auto* effects = SharedEffects::instance(); effects && effects->touchStar)
    engine().instantiate(effects->touchStar, &gameObject());
  auto* roster = MinionRoster::require("a minion row");
  if (!roster) return;
  if (!minion.purchased) {
    roster->openSummoning();
    return;
  }
  playSound(chooseSound);
  minion.active = true;
  markSelected(true);
  roster->updateMinion(minion);
  toggleTooltip();
}

void MinionRow::updateButton(const Minion& updated) {
  if (updated.id != minion.id) {
    // Only a newly active minion takes the mark from this one; news of a
    // minion that is not active leaves the rows as they are.
    if (updated.active && minion.active) {
      minion.active = false;
      markSelected(false);
    }
    return;
  }
  minion = updated;
  lightStars();
}

void MinionRow::lightStars() {
  const int lit = std::clamp(minion.level, 0, starCount);
  for (int i = 0; i < lit; ++i)
    if (auto* star = stars[static_cast<std::size_t>(i)].get()) star->color = white;
}

void MinionRow::markSelected(bool on) {
  if (auto* image = imageOf(thisButton)) image->color = on ? selectedColor : white;
  if (minionName) minionName->color = on ? selectedNameInk : nameInk;
}

void MinionRow::toggleTooltip() {
  if (tt_) {
    engine().destroy(*tt_);
    tt_.reset();
    return;
  }
  auto* effects = SharedEffects::require("a minion row's tooltip");
  if (!effects || !effects->tooltip) return;
  // Beside the row, above it (below it at the top of the screen) in the
  // finger's column, or the row's middle for a press that did not come from
  // the pointer (a script, a key): neither the finger nor the row's own name
  // is hidden, and the whole tooltip stays on screen.
  const tw::Vec2 pointer = engine().screenToScene(engine().input().pointerPosition());
  const tw::Rect row = tw::drawnRect(gameObject()).value_or(tw::Rect{pointer.x, pointer.y, 0.0f, 0.0f});
  tw::GameObject& tip = engine().instantiate(effects->tooltip, tw::Vec3{pointer.x, pointer.y, 0.0f});
  const tw::Vec2 half = tip.transform.size * 0.5f;
  const float above = row.y + row.height + tooltipGap + half.y;
  tw::Vec2 at{row.contains(pointer) ? pointer.x : row.x + row.width / 2.0f,
              above + half.y <= tw::Engine::sceneHeight ? above : row.y - tooltipGap - half.y};
  at.x = std::clamp(at.x, half.x, std::max(half.x, tw::Engine::sceneWidth - half.x));
  at.y = std::clamp(at.y, half.y, std::max(half.y, tw::Engine::sceneHeight - half.y));
  tip.setPosition({at.x, at.y, tooltipDepth});
  if (auto* text = tip.getComponentInChildren<tw::Label>(true)) text->text = tooltipText(minion);
  tt_ = &tip;
}

}  // namespace tk
