#include "collection/minion_roster.h"

#include <algorithm>
#include <string>

#include "collection/minion_row.h"
#include "collection/minion_rules.h"
#include "collection/summoning_screen.h"
#include "platform/log.h"
#include "platform/present/widgets.h"
#include "player/save/save_system.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {

constexpr int openSound = 9;
constexpr int closeSound = 5;
constexpr float rowGap = 10.0f;

}  // namespace

void MinionRoster::onStarted() { restore(); }

// Every restored record takes its values from the catalogue; only the saved
// level and active flag carry over, so a change of the authored stats reaches
// every player.
void MinionRoster::restore() {
  if (auto saved = SaveSystem::loadMinions()) {
    const std::vector<Minion> catalogue = std::move(minions_);
    if (saved->size() < catalogue.size()) tw::log::info("Found new minions to add to list.");
    std::vector<Minion> restored;
    restored.reserve(catalogue.size());
    for (std::size_t i = 0; i < catalogue.size(); ++i) {
      const Minion* record = i < saved->size() && (*saved)[i] ? &*(*saved)[i] : nullptr;
      const int level = record ? record->level : catalogue[i].level;
      restored.push_back(level == catalogue[i].level ? catalogue[i] : ownedAt(catalogue[i], level, record->active));
    }
    // Minions the catalogue no longer has stay in the file as they were
    // saved, so a later catalogue that has them again finds them intact; the
    // game neither lists, summons nor chooses them.
    beyondCatalogue_.clear();
    for (std::size_t i = catalogue.size(); i < saved->size(); ++i)
      if ((*saved)[i]) beyondCatalogue_.push_back(*(*saved)[i]);
    minions_ = std::move(restored);
    save();
    auto active = std::find_if(minions_.begin(), minions_.end(), [](const Minion& m) { return m.active; });
    if (active != minions_.end()) updateMinion(*active);
  }
  announceActive();
}

void MinionRoster::save() const {
  std::vector<Minion> file = minions_;
  file.insert(file.end(), beyondCatalogue_.begin(), beyondCatalogue_.end());
  SaveSystem::saveMinions(file);
}

const Minion* MinionRoster::activeMinion() const {
  auto it = std::find_if(minions_.begin(), minions_.end(), [](const Minion& m) { return m.active; });
  return it == minions_.end() ? nullptr : &*it;
}

void MinionRoster::updateMinion(Minion minion) {
  // A record's ID is its place in the roster.
  const int at = minion.id;
  if (at < 0 || at >= static_cast<int>(minions_.size())) {
    tw::log::error("The roster has no minion with ID " + std::to_string(minion.id) + "; nothing is changed.");
    return;
  }
  for (std::size_t i = 0; i < minions_.size(); ++i) {
    if (static_cast<int>(i) == at)
      minions_[i] = minion;
    else if (minion.active && minions_[i].active)
      minions_[i].active = false;
  }
  minionChanged.raise(minion);
  save();
}

void MinionRoster::announceActive() {
  // A copy: a listener may change the roster while hearing of it.
  const std::vector<Minion> roster = minions_;
  for (const Minion& m : roster)
    if (m.active) minionChanged.raise(m);
}

bool MinionRoster::canSummon() const { return canRaiseAny(minions_); }

std::optional<Minion> MinionRoster::summonMinion() {
  if (!canSummon()) return std::nullopt;
  tw::Random& random = engine().random();
  const Rarity rarity = rollRarity(minions_, random);
  Minion summoned = minions_[pickMinion(minions_, rarity, random)];
  summoned.purchased = true;
  summoned.level += 1;
  updateMinion(summoned);
  return summoned;
}

void MinionRoster::openPanel() {
  if (!container_) {
    if (!panel) {
      tw::log::error("The minion roster has no panel to open.");
      return;
    }
    container_ = &engine().instantiate(panel);
    auto* list = container_->getComponentInChildren<tw::ScrollContent>(true);
    listContainer_ = list ? &list->gameObject() : container_.get();
  }
  removeRows();
  populateMinionSelectList();
  container_->setActive(true);
  playSound(openSound);
}

void MinionRoster::closePanel() {
  if (container_) {
    if (container_->activeSelf()) playSound(closeSound);
    container_->setActive(false);
  }
  removeRows();
}

bool MinionRoster::panelOpen() const { return container_ && container_->activeInHierarchy(); }

void MinionRoster::removeRows() {
  if (listContainer_)
    for (const auto& child : listContainer_->children())
      if (child->getComponent<tw::Button>()) engine().destroy(*child);
  rows_.clear();
}

void MinionRoster::openSummoning() {
  // One screen at a time: a second would take a second price for one summon.
  if (!engine().findObjectOfType<SummoningScreen>()) {
    if (summoningScreen)
      engine().instantiate(summoningScreen);
    else
      tw::log::error("The minion roster has no summoning screen to open.");
  }
  closePanel();
}

void MinionRoster::populateMinionSelectList() {
  if (!listContainer_ || !selectButton) return;
  tw::GameObject& list = *listContainer_;
  float top = list.transform.size.y / 2.0f;
  for (int r = static_cast<int>(Rarity::common); r <= static_cast<int>(Rarity::gigas); ++r)
    for (const Minion& m : minions_) {
      if (m.rarity != static_cast<Rarity>(r)) continue;
      tw::GameObject& row = engine().instantiate(selectButton, &list);
      // Named after its minion, so a script can press the row it means.
      row.name = selectButton.name + " " + m.name;
      const float height = row.transform.size.y;
      row.transform.localPosition = {0.0f, top - height / 2.0f, 0.0f};
      top -= height + rowGap;
      if (auto* select = row.getComponent<MinionRow>()) {
        select->minion = m;
        rows_.emplace_back(select);
      }
    }
  if (auto* scroll = list.getComponent<tw::ScrollContent>()) {
    scroll->contentSize = {list.transform.size.x, list.transform.size.y / 2.0f - top};
    scroll->scroll = {};
  }
}

tw::Sprite MinionRoster::portraitOf(int id) const {
  if (id < 0 || id >= static_cast<int>(minionArt.size())) return {};
  return minionArt[static_cast<std::size_t>(id)];
}

const MinionAnimationSet* MinionRoster::animationsOf(int id) const {
  if (id < 0 || id >= static_cast<int>(anims.size())) return nullptr;
  return &anims[static_cast<std::size_t>(id)];
}

}  // namespace tk
