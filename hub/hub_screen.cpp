/*
 * Connects the player record to the hub's labels, badges and padlocks. Between onEnabled and
 * onDisabled it listens to PlayerState and DungeonUpgrades, and this class writes the health,
 * mana, level and money labels only in the handlers of those events; the name, the damage and the
 * stat-point banner are written directly. onStarted fills the screen through showRecord and
 * showProgress, and refreshAll repeats those two. A stat button raises its stat and leaves
 * spending and saving the point to hidePlusButtons.
 */
#include "hub/hub_screen.h"

#include "collection/achievement_tracker.h"
#include "collection/game_service_bridge.h"
#include "collection/minion_roster.h"
#include "platform/present/image.h"
#include "player/player_state.h"
#include "player/story_triggers.h"
#include "shell/music_player.h"
#include "shell/name_entry.h"
#include "shell/sound_effects.h"
#include "story/dialog_box.h"
#include "story/dialog_table.h"

namespace tk {

namespace {

constexpr int hubTrack = 18;
constexpr int statSound = 12;
constexpr int leaveSound = 14;
constexpr int loadSound = 11;
constexpr float leaveSeconds = 0.8f;

void setText(const tw::Ref<tw::Label>& label, const std::string& text) {
  if (label) label->text = text;
}

void setShown(const tw::Ref<tw::GameObject>& object, bool on) {
  if (object) object->setActive(on);
}


void askDialog(tw::Engine& engine, int id) {
  if (auto* dialogs = engine.findObjectOfType<DialogTable>()) dialogs->show(id);
}

// With no dialog box at all this answers false, so waitOnDialog cannot hang on a box that does not
// exist.
bool dialogOpen() { return DialogBox::instance() && DialogBox::instance()->dialogueActive; }

}  // namespace

tw::Label* badgeNumber(tw::GameObject& badge) { return badge.getComponentInChildren<tw::Label>(true); }

// Each handler is bound to this object and its subscription is held in a member until onDisabled
// resets it. A new subscription needs its reset there too.
void HubScreen::onEnabled() {
  healthSub_ = PlayerState::healthChanged.subscribe<&HubScreen::updateHealth>(*this);
  xpSub_ = PlayerState::experienceChanged.subscribe<&HubScreen::updateExperienceBar>(*this);
  manaSub_ = PlayerState::manaChanged.subscribe<&HubScreen::updateMana>(*this);
  moneySub_ = PlayerState::moneyUpdated.subscribe<&HubScreen::updateMoneyLabels>(*this);
  upgradesSub_ = DungeonUpgrades::waitingChanged.subscribe<&HubScreen::updateUpgradeBadge>(*this);
}

void HubScreen::onDisabled() {
  healthSub_.reset();
  xpSub_.reset();
  manaSub_.reset();
  moneySub_.reset();
  upgradesSub_.reset();
}

void HubScreen::onStarted() {
  if (transitionAnim) transitionAnim->play("reverse");
  PlayerState* info = PlayerState::instance();
  if (info && !info->triggerState(trigger::nameChosen)) {
    // The dialog is asked for before the sequence starts, because waitOnDialog takes "no dialog
    // open" to mean the player has finished reading. The rest of onStarted runs on without waiting
    // for the name.
    askDialog(engine(), 0);
    startSequence(waitOnDialog());
  }
  showRecord();
  if (MusicPlayer::instance()) MusicPlayer::instance()->switchTrack(hubTrack, TrackChange::fade);
  showProgress();
}

void HubScreen::refreshAll() {
  showRecord();
  showProgress();
}

void HubScreen::showRecord() {
  PlayerState* info = PlayerState::instance();
  if (!info) return;
  setText(playerName, info->player.playerName);
  info->refreshListeners();
  updateDisplay();
  // A change of zero gold leaves the purse alone. It is requested because the gold and gem labels
  // are filled from moneyUpdated and not set here.
  info->updateMoney(0, Currency::gold, Money::earn);
}

void HubScreen::showProgress() {
  PlayerState* info = PlayerState::instance();
  if (!info) return;
  showStatPoints();
  if (info->triggerState(trigger::upgradesOpen)) {
    setShown(lockImage, false);
    // Asked for only when both triggers hold, and on every pass through here, so refreshAll can
    // ask for it again.
    if (info->triggerState(trigger::slowerAdventurers)) askDialog(engine(), 3);
  } else {
    setShown(lockImage, true);
  }
  colorBonusLabels();
  if (auto* achievements = AchievementTracker::instance()) achievements->refreshBadge();
  showMinionLock();
}

void HubScreen::showStatPoints() {
  // A missing player record counts as zero points, which hides the banner and all three plus
  // buttons. At zero the title keeps its old text, since its banner is hidden anyway.
  const int points = PlayerState::instance() ? PlayerState::instance()->player.savedStatsToAdd : 0;
  const bool show = points >= 1;
  if (titleText) {
    if (show) titleText->text = std::to_string(points) + " points left";
    if (auto* banner = titleText->gameObject().parent()) banner->setActive(show);
  }
  setShown(hpPlus, show);
  setShown(mpPlus, show);
  setShown(dmgPlus, show);
}

void HubScreen::showMinionLock() {
  if (!minionButton || !PlayerState::instance()) return;
  if (PlayerState::instance()->triggerState(trigger::minionsOpen)) {
    if (auto* button = minionButton->getComponent<tw::Button>()) button->interactable = true;
    if (lockedMinionButton) engine().destroy(*lockedMinionButton);
    lockedMinionButton.reset();
    return;
  }
  // A copy already in place is kept, so repeated refreshes do not stack padlocks on the button.
  // Without a hub padlock there is nothing to copy.
  if (lockedMinionButton || !lockImage) return;
  // A copy of the hub's padlock, shown even when the hub's own one is hidden.
  // It keeps the original's offset: both rooms' buttons hold their icon in the
  // same place, so it lands on the icon and leaves the caption readable.
  tw::GameObject& lock = engine().createObject(lockImage->name, minionButton.get());
  lock.transform = lockImage->transform;
  if (auto* source = lockImage->getComponent<tw::Image>()) {
    auto& image = lock.addComponent<tw::Image>();
    image.sprite = source->sprite;
    image.color = source->color;
    image.raycastTarget = source->raycastTarget;
  }
  lock.setActive(true);
  lockedMinionButton = &lock;
}

tw::Sequence HubScreen::waitOnDialog() {
  auto open = [] { return dialogOpen(); };
  co_await tw::while_(open);
  engine().instantiate(newName);
  // Name entry counts as finished once no NameEntry object can be found. The instantiate above
  // must therefore come first, or this wait would end at once and the welcome dialog would appear
  // too early.
  auto gone = [this] { return engine().findObjectOfType<NameEntry>() == nullptr; };
  co_await tw::until(gone);
  askDialog(engine(), 1);
}

void HubScreen::hpPlusButton() {
  // Refusing at zero keeps the count of unspent points from going negative if a tap arrives after
  // the last one is spent.
  if (!PlayerState::instance() || PlayerState::instance()->player.savedStatsToAdd <= 0) return;
  playSound(statSound);
  PlayerState::instance()->player.maxHP += 5;
  // Current health rises with the maximum, so the amount missing stays the same: 12 of 20 becomes
  // 17 of 25.
  PlayerState::instance()->player.currentHP += 5;
  if (hpPlus) hidePlusButtons(*hpPlus);
}

void HubScreen::mpPlusButton() {
  if (!PlayerState::instance() || PlayerState::instance()->player.savedStatsToAdd <= 0) return;
  playSound(statSound);
  PlayerState::instance()->player.maxMana += 1;
  PlayerState::instance()->player.currentMana += 1;
  if (mpPlus) hidePlusButtons(*mpPlus);
}

void HubScreen::dmgPlusButton() {
  if (!PlayerState::instance() || PlayerState::instance()->player.savedStatsToAdd <= 0) return;
  playSound(statSound);
  PlayerState::instance()->player.bonusDamage += 1;
  if (dmgPlus) hidePlusButtons(*dmgPlus);
}

// Spends one point after a stat button has raised its stat. The caller must have checked that
// PlayerState exists, as it is dereferenced here unchecked. Both the raised stat and the lowered
// count are in the record before savePlayer runs, so they are saved together. Going from 1 point
// to 0 also hides the banner and every plus button; from 3 to 2 they stay for the next tap.
void HubScreen::hidePlusButtons(tw::GameObject& placement) {
  PlayerState& info = *PlayerState::instance();
  info.player.savedStatsToAdd -= 1;
  setText(titleText, std::to_string(info.player.savedStatsToAdd) + " points left");
  if (buttonFX) engine().instantiate(buttonFX, &placement);
  info.refreshListeners();
  updateDisplay();
  info.savePlayer();
  info.refreshListeners();
  if (info.player.savedStatsToAdd <= 0) {
    if (titleText)
      if (auto* banner = titleText->gameObject().parent()) banner->setActive(false);
    setShown(hpPlus, false);
    setShown(mpPlus, false);
    setShown(dmgPlus, false);
  }
}

void HubScreen::colorBonusLabels() {
  if (!PlayerState::instance()) return;
  const Player& p = PlayerState::instance()->player;
  auto paint = [](const tw::Ref<tw::Label>& label, int bonus) {
    // A negative bonus is coloured as well, since the test is for non-zero.
    if (label) label->color = bonus != 0 ? bonusColor : normalColor;
  };
  paint(damage, p.bonusDMG);
  paint(hp, p.bonusHP);
  paint(mp, p.bonusMP);
}

void HubScreen::updateDisplay() {
  if (!PlayerState::instance()) return;
  const Player& p = PlayerState::instance()->player;
  // The label shows the sum of the points spent on damage and the separate bonus: 3 and 2 read as
  // 5, coloured because the 2 is not zero.
  setText(damage, std::to_string(p.bonusDamage + p.bonusDMG));
  // A bonus that changes while the hub is shown (a minion chosen) recolours at once.
  colorBonusLabels();
}

void HubScreen::updateAchievementBadge(int unclaimed) {
  if (!achievementBadge) return;
  if (unclaimed <= 0) {
    achievementBadge->setActive(false);
    return;
  }
  achievementBadge->setActive(true);
  if (auto* number = badgeNumber(*achievementBadge)) number->text = std::to_string(unclaimed);
}

void HubScreen::updateUpgradeBadge(CountChange change) {
  if (!upgradeBadge) return;
  // The event tells only the direction of the change, so the number is read from DungeonUpgrades
  // itself, with zero when there is none.
  const int count = DungeonUpgrades::instance() ? DungeonUpgrades::instance()->notifications : 0;
  if (change == CountChange::up) upgradeBadge->setActive(true);
  if (auto* number = badgeNumber(*upgradeBadge)) number->text = std::to_string(count);
  // Going down from 2 to 1 leaves the badge up showing 1; going down from 1 to 0 hides it.
  if (change == CountChange::down && count <= 0) upgradeBadge->setActive(false);
}

void HubScreen::openAchievements() {
  if (auto* achievements = AchievementTracker::require("the hub's feats button")) achievements->openPanel();
}

void HubScreen::showLeaderboard() {
  if (auto* service = GameServiceBridge::require("the hub's ranks button")) service->showLeaderboards();
  if (auto* achievements = AchievementTracker::instance()) achievements->closePanel();
}

void HubScreen::openMinions() {
  if (auto* roster = MinionRoster::require("the hub's minion button")) roster->openPanel();
}

void HubScreen::leaveFor(std::string sceneName) {
  // A second tap while the hub is already leaving would play the sounds again
  // and queue a second load.
  if (leaving_) return;
  // Nothing in this class sets this back to false, so one hub object leaves at most once.
  leaving_ = true;
  startSequence(transition(std::move(sceneName)));
}

// The scene name is taken by value because the sequence goes on after leaveFor has returned. The
// wait gives the animation its 0.8 seconds on screen before the load replaces the scene.
tw::Sequence HubScreen::transition(std::string sceneName) {
  if (transitionAnim) {
    transitionAnim->speed = 1.0f;
  }
  playSound(leaveSound);
  if (transitionAnim) transitionAnim->play("sceneChange");
  co_await tw::seconds(leaveSeconds);
  playSound(loadSound);
  engine().loadScene(sceneName);
}

void HubScreen::updateHealth(int, int max, bool) {
  setText(hp, std::to_string(max));
  updateDisplay();
}

void HubScreen::updateExperienceBar(int, int, bool) {
  // The event's numbers are progress within a level, so the level itself is read from the record.
  if (PlayerState::instance()) setText(level, "lv " + std::to_string(PlayerState::instance()->player.expLevel));
}

void HubScreen::updateMana(int, int max, bool) {
  setText(mp, std::to_string(max));
  updateDisplay();
}

void HubScreen::updateMoneyLabels(int currentGold, int currentGems, int, int, int, bool, bool) {
  setText(gemCount, std::to_string(currentGems));
  setText(gold, std::to_string(currentGold));
}

}  // namespace tk
