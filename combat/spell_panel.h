#pragma once
// The spell panel's component: the spell book, which buttons can be used, and
// the three casts (fireball, freeze, heal).
#include <vector>

#include "combat/spell_record.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/present/widgets.h"
#include "platform/sequence.h"

namespace tk {

class StrikeCountdown;

// Whether a freeze the keeper cannot afford says so: a press of the spell's
// button does; the freeze a hit's status sets off tries quietly.
enum class Refusal { heard, quiet };

class SpellPanel : public tw::Component {
 public:
  static constexpr tw::Vec3 fireballStartOffset{-2.0f, 0.0f, 0.0f};
  static constexpr tw::Vec3 fireballArc{-2.0f, 0.0f, 0.0f};
  static constexpr float fireballStepSeconds = 0.0001f;

  StrikeCountdown* mt = nullptr;
  float worldUnit = 1.0f;  // scene units per unit of the offsets above
  tw::Template freezeEffect;
  tw::Template fireball;
  std::vector<tw::Ref<tw::Button>> buttons;  // by Spell.ID
  std::vector<Spell> spellBook;              // the built-in book until the file says otherwise
  tw::Template healEffect;
  tw::Template padlock;                      // the shared padlock

  void castSpell(int type);
  void castFireball();
  void castFreeze(Refusal refusal = Refusal::quiet);
  void castHeal();

 protected:
  void onCreated() override;

 private:
  tw::Sequence freezeHold(float value);
};

}  // namespace tk
