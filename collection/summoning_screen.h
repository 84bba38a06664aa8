#pragma once
// The summoning screen: made each time the player opens it and removed when
// the player closes it. Its one button pays 250 coins (or, when coins are
// short and the player agrees, 35 gems) and plays one summon: the circle
// spins, the minion appears with its name, values and rarity, a minion met
// before shows what it gained, and stars show its level. The next press closes
// the screen. One screen performs at most one summon.
#include <optional>
#include <string>

#include "collection/minion_record.h"
#include "platform/engine.h"
#include "platform/object.h"
#include "platform/present/animator.h"
#include "platform/present/image.h"
#include "platform/present/label.h"
#include "platform/present/widgets.h"
#include "platform/sequence.h"

namespace tk {

class SummoningScreen : public tw::Component {
 public:
  // What the screen is doing, for its button and the runner's dump.
  enum class Stage { idle, summoning, complete, nothingLeft };

  tw::Ref<tw::Animator> anim;
  bool summoningComplete = false;
  std::optional<Minion> summonedMinion;
  tw::Ref<tw::Label> stats;
  tw::Ref<tw::Label> minionName;
  tw::Ref<tw::Image> summonedMinionSprite;
  bool started = false;
  tw::Template star;  // one level star
  tw::Ref<tw::GameObject> starContainer;
  tw::Ref<tw::Label> statAdditions;
  // The parts shown once the minion appears, and the gains once they are known.
  tw::Ref<tw::GameObject> reveal;
  tw::Ref<tw::GameObject> additions;
  tw::Ref<tw::Button> summonButton;
  tw::Ref<tw::Label> buttonCaption;
  tw::Ref<tw::Button> backButton;
  tw::Ref<tw::Label> notice;  // says why there is nothing to summon

  // The screen's one button: summon, then close.
  void pressButton();
  // The yes of the gem question.
  void spendGems();
  // Leaves before summoning, back to the panel.
  void goBack();

  Stage stage() const;
  int starsShown() const;

 protected:
  void onStarted() override;

 private:
  void begin();
  void close();
  void showStage();
  tw::Sequence summon();

  tw::Ref<tw::GameObject> question_;  // the gem question while it is open
};

// The stage's name in the runner's dump: "idle", "summoning", "complete", "nothing left".
std::string stageName(SummoningScreen::Stage stage);

}  // namespace tk
