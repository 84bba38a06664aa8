/*
 * Pays for and plays one minion summon. A press charges coins, or asks for gems when that payment
 * is refused, and either payment leads through begin() to the summon() sequence. The flags started
 * and summoningComplete carry the progress: stage() derives the stage from them and the roster,
 * and showStage() must run after they change to refresh the button.
 */
#include "collection/summoning_screen.h"

#include "collection/minion_roster.h"
#include "collection/minion_rules.h"
#include "collection/service_reporter.h"
#include "hub/shared_effects.h"
#include "platform/log.h"
#include "player/player_state.h"
#include "shell/sound_effects.h"
#include "story/prompt.h"

namespace tk {

namespace {

constexpr int summonSound = 14;  // a deep gong as the circle wakes
constexpr int revealSound = 2;   // a fanfare as the minion appears
constexpr int growSound = 0;     // a rising sparkle as its gains show
constexpr int closeSound = 5;
constexpr float starSpacing = 56.0f;

// A minion at level 1 skips gainsSeconds, so its sequence waits 1.0 + 1.2 = 2.2 seconds; a higher
// level waits 4.2.
constexpr float circleSeconds = 1.0f;
constexpr float gainsSeconds = 2.0f;
constexpr float starsSeconds = 1.2f;

}  // namespace

std::string stageName(SummoningScreen::Stage stage) {
  switch (stage) {
    case SummoningScreen::Stage::idle: return "idle";
    case SummoningScreen::Stage::summoning: return "summoning";
    case SummoningScreen::Stage::complete: return "complete";
    case SummoningScreen::Stage::nothingLeft: return "nothing left";
  }
  return "idle";
}

void SummoningScreen::onStarted() { showStage(); }

// Completion is tested first because started stays true after the summon ends; the other order
// would keep reporting summoning.
SummoningScreen::Stage SummoningScreen::stage() const {
  if (summoningComplete) return Stage::complete;
  if (started) return Stage::summoning;
  const MinionRoster* roster = MinionRoster::instance();
  if (roster && !roster->canSummon()) return Stage::nothingLeft;
  return Stage::idle;
}

int SummoningScreen::starsShown() const { return starContainer ? static_cast<int>(starContainer->childCount()) : 0; }

void SummoningScreen::showStage() {
  const Stage now = stage();
  if (buttonCaption) {
    switch (now) {
      case Stage::idle: buttonCaption->text = "Summon: " + std::to_string(summonCoinPrice) + " coins"; break;
      case Stage::summoning: buttonCaption->text = "Summoning..."; break;
      case Stage::complete:
      case Stage::nothingLeft: buttonCaption->text = "Close"; break;
    }
  }
  if (summonButton) summonButton->interactable = now != Stage::summoning;
  if (backButton) backButton->gameObject().setActive(now == Stage::idle);
  if (notice) {
    notice->gameObject().setActive(now == Stage::nothingLeft);
    notice->text = "Every minion has reached level 5.\nThere is nothing left to summon.";
  }
}

void SummoningScreen::pressButton() {
  if (summoningComplete) {
    started = false;
    summoningComplete = false;
    close();
    return;
  }
  // The summon under way finishes on its own; a second press must not pay again.
  if (started || question_) return;
  auto* roster = MinionRoster::require("the summoning screen");
  if (!roster) return;
  // With every minion at level 5 a roll could never end: nothing is charged
  // and the press closes the screen.
  if (!roster->canSummon()) {
    close();
    return;
  }
  auto* player = PlayerState::require("the summoning screen");
  if (!player) return;
  if (player->updateMoney(summonCoinPrice, Currency::gold, Money::spend)) {
    begin();
    return;
  }
  // Reached only when the coin payment was refused. started is still false, so the early returns
  // below leave the screen idle and open to another press.
  auto* effects = SharedEffects::require("the summoning screen's gem question");
  if (!effects || !effects->prompt) return;
  tw::GameObject& question = engine().instantiate(effects->prompt);
  auto* prompt = question.getComponentInChildren<Prompt>(true);
  if (!prompt) {
    tw::log::error("The shared prompt template holds no Prompt.");
    engine().destroy(question);
    return;
  }
  question_ = &question;
  // The answer may come after the screen is gone, so the callback holds a checked reference
  // instead of a bare this.
  tw::Ref<SummoningScreen> self = this;
  // The 35 here is plain text while spendGems charges summonGemPrice, so a new price must be
  // changed in both places.
  prompt->ask([self] { if (self) self->spendGems(); }, "Not enough coins! Spend 35 gems to summon?", "Yes! Summon",
              "Cancel", {}, {}, "");
}

// The started test keeps a repeated yes from paying twice. Refused gems close the screen.
void SummoningScreen::spendGems() {
  if (started) return;
  auto* player = PlayerState::require("the summoning screen");
  if (player && player->updateMoney(summonGemPrice, Currency::gems, Money::spend))
    begin();
  else
    close();
}

// Also does nothing after a finished summon, since started remains true until the closing press.
void SummoningScreen::goBack() {
  if (started) return;
  close();
  if (auto* roster = MinionRoster::instance()) roster->openPanel();
}

// Call only after a payment succeeded. started is set first because showStage reads it to lock the
// button.
void SummoningScreen::begin() {
  started = true;
  showStage();
  startSequence(summon());
}

void SummoningScreen::close() {
  playSound(closeSound);
  engine().destroy(gameObject());
}

tw::Sequence SummoningScreen::summon() {
  playSound(summonSound);
  if (anim) anim->play("startMinionSummon");
  co_await tw::seconds(circleSeconds);

  auto* roster = MinionRoster::instance();
  summonedMinion = roster ? roster->summonMinion() : std::nullopt;
  if (!summonedMinion) {
    // The press checked that a minion could be raised; nothing since can change that.
    tw::log::error("The summon found no minion to raise.");
    // Marked complete even without a minion: otherwise the button would stay locked, with no way
    // to close the screen.
    summoningComplete = true;
    showStage();
    co_return;
  }
  Minion& m = *summonedMinion;
  if (summonedMinionSprite) summonedMinionSprite->sprite = roster->portraitOf(m.id);
  if (minionName) minionName->text = m.name;
  // Written before raiseStats, so these are the values without the gains, which statAdditions
  // shows separately.
  if (stats) stats->text = summonStatsText(m);
  service::reportSummon(m.rarity);
  if (reveal) reveal->setActive(true);
  playSound(revealSound);

  if (m.level == 1) {
    if (statAdditions) statAdditions->text.clear();
  } else {
    co_await tw::seconds(gainsSeconds);
    if (anim) anim->setBool("levelUp", true);
    const StatGain gain = raiseStats(m);
    if (statAdditions) statAdditions->text = statAdditionsText(gain);
    if (additions) additions->setActive(true);
    playSound(growSound);
    if (m.level == maxMinionLevel) takeMaxLevelProperties(m);
  }

  if (star && starContainer) {
    for (int i = 0; i < m.level; ++i) {
      tw::GameObject& s = engine().instantiate(star, starContainer.get());
      // Centres the row on the container: level 3 gives x = -56, 0 and 56; level 2 gives -28 and
      // 28.
      s.transform.localPosition.x = (static_cast<float>(i) - static_cast<float>(m.level - 1) / 2.0f) * starSpacing;
    }
  }
  // Handed over before the last wait, so the roster has the result even if the screen goes away
  // while the stars show.
  if (auto* keeper = MinionRoster::instance()) keeper->updateMinion(m);
  co_await tw::seconds(starsSeconds);

  summoningComplete = true;
  if (anim) anim->setBool("levelUp", false);
  showStage();
}

}  // namespace tk
