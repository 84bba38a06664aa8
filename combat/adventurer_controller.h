#pragma once
// The adventurer being fought on the board: makes each new one (with a boss
// after every tenth level), takes the hits of merges and spells, runs the
// defeat that pays out and brings the next one, and strikes back when the
// move countdown runs out.
#include <string>
#include <vector>

#include "combat/damage_type.h"
#include "combat/adventurer_events.h"
#include "combat/adventurer_names.h"
#include "combat/adventurer_record.h"
#include "combat/effects/swapped_textures.h"
#include "platform/engine.h"
#include "platform/event.h"
#include "platform/object.h"
#include "platform/shared_instance.h"
#include "platform/present/animator.h"
#include "platform/resources.h"
#include "platform/sequence.h"

namespace tk {

class AdventurerController : public tw::Shared<AdventurerController, tw::Sharing::latest> {
 public:
  // The one adventurer event; the player state listens to it without knowing
  // this component.
  static inline tw::Event<AdventurerData>& adventurerChanged = AdventurerEvents::adventurerChanged;

  // The regular figure's offset for a boss, which stands a little up and left.
  static constexpr tw::Vec3 bossOffset{-0.4f, 0.3f, 0.0f};
  // Where a hit's numbers rise from: the figure's chest, in figure units.
  static constexpr tw::Vec3 numberOffset{0.0f, 0.3f, 0.0f};
  // A defeat has its moment: the killing blow's slash plays out before the
  // figure falls, and the fall before anything else comes.
  static constexpr float blowSeconds = 0.3f;
  static constexpr float bossFallSeconds = 1.5f;
  static constexpr float fallSeconds = 1.0f;

  float worldUnit = 1.0f;  // scene units per unit of bossOffset
  int previousLevel = 0;
  std::vector<tw::Sprite> spriteSheets;
  tw::Ref<tw::Animator> spriteAnimator;  // the regular figure, set with the scene
  tw::Ref<SwappedTextures> textureSwap;      // found at start on the regular figure
  bool dead = false;
  std::vector<tw::Template> bosses;
  tw::Ref<tw::GameObject> currentBoss;
  tw::Template bossEntrance;
  std::vector<AdventurerNameParts> nameTable;
  Adventurer currentAdventurer;

  void createAdventurer();
  // Takes back the adventurer a reopened run was fighting, with its look.
  void restore(const Adventurer& saved);
  // One hit, which lands at once. What it returns is the fall a killing blow
  // sets off (nothing for any other hit): the caller starts it as its own
  // sequence, so a pending defeat goes away with the caller.
  tw::Sequence hurtAdventurer(int dmg, DamageType dt);
  void attackPlayer();
  void announceAdventurer();
  // Takes back an adventurer from a run saved while it was falling, and lets
  // the fall end: its gold, experience and mana are paid and the next one comes.
  tw::Sequence finishRestoredFall(const Adventurer& fallen);

 protected:
  void onStarted() override;

 private:
  // The hit's work, done where it is asked for: most hits wait for nothing,
  // and a sequence of their own cost a coroutine and an entry for each.
  // True for the killing blow.
  bool land(int dmg, DamageType dt);
  static tw::Sequence fall(tw::Ref<AdventurerController> self);
  static tw::Sequence defeat(tw::Ref<AdventurerController> self);
  // A hit's number, rising from `figure`, the hit figure's place.
  void showNumber(int value, const tw::Color* color, tw::Vec3 figure);
  tw::Vec3 figurePosition() const;
  void showLook();
};

}  // namespace tk
