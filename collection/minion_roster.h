#pragma once
// The roster keeper: the one live roster of minions for the whole run of the
// application. It restores the roster from the minion file once, when it
// starts; every change goes through updateMinion, which keeps at most one
// minion active, announces the change and saves at once. It rolls summons and
// opens the minion panel and the summoning screen in whichever scene asks.
#include <memory>
#include <optional>
#include <vector>

#include "collection/minion_record.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/resources.h"
#include "platform/shared_instance.h"

namespace tk {

class MinionRow;

// How one minion's figure looks and moves: the first frame of its sheet
// (frames in one row) and the states that play them.
struct MinionAnimationSet {
  tw::Sprite sheet;
  std::shared_ptr<const tw::AnimatorController> controller;
};

class MinionRoster : public tw::Shared<MinionRoster, tw::Sharing::keptFirst> {
 public:
  using MinionUpdate = void(const Minion& minion);
  // Every change of a record, with the record as it now is.
  static inline tw::Event<MinionUpdate> minionChanged;

  // Set with the scene.
  tw::Template panel;            // the minion panel; made in the current scene the first time it opens there
  tw::Template selectButton;     // one row of the panel, carrying a MinionRow
  tw::Template summoningScreen;  // carrying a SummoningScreen
  std::vector<tw::Sprite> minionArt;          // portraits by ID
  std::vector<MinionAnimationSet> anims;      // figure looks by ID

  // The authored catalogue, until the start replaces it with the restored
  // roster: one record for each catalogue entry, its ID its place.
  void setCatalogue(std::vector<Minion> catalogue) { minions_ = std::move(catalogue); }
  const std::vector<Minion>& minions() const { return minions_; }
  // Saved records past the end of the catalogue, kept in the file unchanged.
  const std::vector<Minion>& beyondCatalogue() const { return beyondCatalogue_; }
  // The active minion, if one is.
  const Minion* activeMinion() const;

  // Lists every minion, common first, and shows the panel.
  void openPanel();
  // Hides the panel and removes its rows.
  void closePanel();
  bool panelOpen() const;
  const std::vector<tw::Ref<MinionRow>>& rows() const { return rows_; }
  // A summoning screen over the scene; the panel closes.
  void openSummoning();

  // Whether a summon can still raise some minion: false once every one is at
  // level 5, when the roll could never end.
  bool canSummon() const;
  // The summon roll: a rarity by its bands (drawn again while its band has no
  // minion below level 5), a random minion of it below level 5, one level
  // more, through updateMinion. Nothing when no minion can be raised.
  std::optional<Minion> summonMinion();

  // Puts the record in its place (its ID), clears every other active flag
  // when it is active, announces it and saves the roster.
  void updateMinion(Minion minion);
  // Announces every active record, in roster order.
  void announceActive();

  // The portrait and figure look of a record; empty or nothing for an ID the
  // art has no picture for.
  tw::Sprite portraitOf(int id) const;
  const MinionAnimationSet* animationsOf(int id) const;

 protected:
  void onStarted() override;

 private:
  void restore();
  void populateMinionSelectList();
  void removeRows();
  void save() const;

  std::vector<Minion> minions_;
  std::vector<Minion> beyondCatalogue_;
  tw::Ref<tw::GameObject> container_;
  tw::Ref<tw::GameObject> listContainer_;
  std::vector<tw::Ref<MinionRow>> rows_;
};

}  // namespace tk
