/*
 * Runs the hub screen from playerInfo: it shows the record, spends stat points, and handles
 * badges, padlocks and leaving for another scene. Changes arrive through four subscriptions that
 * live from onEnabled to onDisabled, and their handlers fill the health, mana, level and money
 * labels. onStarted and RefreshAll both go through ShowRecord, then ShowProgress, so either can be
 * repeated to redraw the hub. Anything that waits, such as name entry or the leaving animation,
 * runs as a sequence beside the rest. Achievements, ranks and minions are passed on to the
 * hublinks hooks.
 */
#include "hub/meta_manager.h"

#include "hub/hub_links.h"
#include "platform/present/image.h"
#include "player/player_info.h"
#include "shell/music_controller.h"
#include "shell/name_enter.h"
#include "shell/sfx_controller.h"
#include "story/dialog_manager.h"
#include "story/dialog_text.h"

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

void playSound(int number) {
  if (sfxController::sfxCon) sfxController::sfxCon->SwitchTrack(number);
}

// Where the scene has no DialogText the request is dropped, and WaitOnDialog then passes its first
// wait at once unless some other dialog is open.
void askDialog(tw::Engine& engine, int id) {
  if (auto* dialogs = engine.findObjectOfType<DialogText>()) dialogs->TriggerDialog(id);
}

bool dialogOpen() { return dialogManager::dman && dialogManager::dman->dialogueActive; }

}  // namespace

tw::Label* badgeNumber(tw::GameObject& badge) { return badge.getComponentInChildren<tw::Label>(true); }

void metaManager::onEnabled() {
  // The lambdas capture this object, so the subscriptions must not outlive it; holding them in
  // members lets onDisabled end them.
  healthSub_ = playerInfo::ValueChanged.subscribe([this](int h, int m, bool heal) { UpdatePlayer(h, m, heal); });
  xpSub_ = playerInfo::XPValueChanged.subscribe([this](int c, int n, bool up) { UpdateXPBar(c, n, up); });
  manaSub_ = playerInfo::manaValueChanged.subscribe([this](int c, int m, bool add) { UpdateMana(c, m, add); });
  moneySub_ = playerInfo::moneyUpdated.subscribe(
      [this](int g, int gm, int lg, int lgm, int v, bool spent, bool isGem) { moneyUpdate(g, gm, lg, lgm, v, spent, isGem); });
  // SEAM: DungeonUpdate joins dungeonUpgrades::Info here once the upgrades exist.
}

void metaManager::onDisabled() {
  healthSub_.reset();
  xpSub_.reset();
  manaSub_.reset();
  moneySub_.reset();
}

void metaManager::onStarted() {
  if (transitionAnim) transitionAnim->play("reverse");
  playerInfo* info = playerInfo::pi;
  if (info && !info->TriggerHandler(1, false, false)) {
    askDialog(engine(), 0);
    // Started after the dialog request, since the sequence begins by waiting for an open dialog to
    // close and would otherwise find none.
    startSequence(WaitOnDialog());
  }
  ShowRecord();
  if (musicController::mcCon) musicController::mcCon->SwitchTrack(hubTrack, false);
  ShowProgress();
}

void metaManager::RefreshAll() {
  ShowRecord();
  ShowProgress();
}

void metaManager::ShowRecord() {
  playerInfo* info = playerInfo::pi;
  if (!info) return;
  setText(playerName, info->player.playerName);
  info->RequestPlayerInfo();
  UpdateDisplayData();
  // A zero amount, used to have the money reported to moneyUpdate, the one place here that writes
  // the gold and gem labels.
  info->UpdateMoney(0, false, false);
}

void metaManager::ShowProgress() {
  playerInfo* info = playerInfo::pi;
  if (!info) return;
  ShowStatPoints();
  if (info->TriggerHandler(10, false, false)) {
    setShown(lockImage, false);
    // Trigger 11 is looked at only once trigger 10 holds, so this dialog never comes up while the
    // padlock is shown.
    if (info->TriggerHandler(11, false, false)) askDialog(engine(), 3);
  } else {
    setShown(lockImage, true);
  }
  ColorText();
  hublinks::refreshAchievementBadge();
  ShowMinionLock();
}

void metaManager::ShowStatPoints() {
  const int points = playerInfo::pi ? playerInfo::pi->player.savedStatsToAdd : 0;
  // With 3 points the title reads "3 points left" and the buttons show. With none, or with a null
  // playerInfo::pi, the banner and buttons are hidden and the text is left as it was.
  const bool show = points >= 1;
  if (titleText) {
    if (show) titleText->text = std::to_string(points) + " points left";
    if (auto* banner = titleText->gameObject().parent()) banner->setActive(show);
  }
  setShown(hpPlus, show);
  setShown(mpPlus, show);
  setShown(dmgPlus, show);
}

void metaManager::ShowMinionLock() {
  if (!minionButton || !playerInfo::pi) return;
  if (playerInfo::pi->TriggerHandler(15, false, false)) {
    if (auto* button = minionButton->getComponent<tw::Button>()) button->interactable = true;
    // The copy is destroyed before the reference is cleared, because the reference is the only way
    // to reach it. Clearing it lets a later call build a new copy if trigger 15 no longer holds,
    // as after a wipe.
    if (lockedMinionButton) engine().destroy(*lockedMinionButton);
    lockedMinionButton.reset();
    return;
  }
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
  // Remembering the copy is what makes the next call return early instead of adding a second
  // padlock.
  lockedMinionButton = &lock;
}

// Runs the first visit in three steps: wait until the opening dialog is closed, put up name entry
// and wait until it is gone, then ask for dialog 1. Each wait gives control back to the engine, so
// the hub stays live meanwhile.
tw::Sequence metaManager::WaitOnDialog() {
  auto open = [] { return dialogOpen(); };
  co_await tw::while_(open);
  engine().instantiate(newName);
  auto gone = [this] { return engine().findObjectOfType<nameEnter>() == nullptr; };
  co_await tw::until(gone);
  askDialog(engine(), 1);
}

void metaManager::hpPlusButton() {
  // The buttons are hidden at zero points, but the count is tested here too, so a late tap cannot
  // spend a point that is not there.
  if (!playerInfo::pi || playerInfo::pi->player.savedStatsToAdd <= 0) return;
  playSound(statSound);
  playerInfo::pi->player.maxHP += 5;
  playerInfo::pi->player.currentHP += 5;
  if (hpPlus) HideButtons(*hpPlus);
}

void metaManager::mpPlusButton() {
  if (!playerInfo::pi || playerInfo::pi->player.savedStatsToAdd <= 0) return;
  playSound(statSound);
  playerInfo::pi->player.maxMana += 1;
  // Raising both values keeps full mana full: 10 of 10 becomes 11 of 11.
  playerInfo::pi->player.currentMana += 1;
  if (mpPlus) HideButtons(*mpPlus);
}

void metaManager::dmgPlusButton() {
  if (!playerInfo::pi || playerInfo::pi->player.savedStatsToAdd <= 0) return;
  playSound(statSound);
  playerInfo::pi->player.bonusDamage += 1;
  if (dmgPlus) HideButtons(*dmgPlus);
}

// The shared end of the three stat buttons, called after the stat is raised and only with
// playerInfo::pi set. The count is lowered before SavePlayer, so the saved record never holds the
// new stat with the point still unspent. The effect is created under the button that was pressed.
void metaManager::HideButtons(tw::GameObject& placement) {
  playerInfo& info = *playerInfo::pi;
  info.player.savedStatsToAdd -= 1;
  setText(titleText, std::to_string(info.player.savedStatsToAdd) + " points left");
  if (buttonFX) engine().instantiate(buttonFX, &placement);
  info.RequestPlayerInfo();
  UpdateDisplayData();
  info.SavePlayer();
  info.RequestPlayerInfo();
  // Spending the last point takes away the banner and all three buttons, not just the one pressed.
  if (info.player.savedStatsToAdd <= 0) {
    if (titleText)
      if (auto* banner = titleText->gameObject().parent()) banner->setActive(false);
    setShown(hpPlus, false);
    setShown(mpPlus, false);
    setShown(dmgPlus, false);
  }
}

void metaManager::ColorText() {
  if (!playerInfo::pi) return;
  const Player& p = playerInfo::pi->player;
  auto paint = [](const tw::Ref<tw::Label>& label, int bonus) {
    if (label) label->color = bonus != 0 ? bonusColor : normalColor;
  };
  paint(damage, p.bonusDMG);
  paint(hp, p.bonusHP);
  paint(mp, p.bonusMP);
}

void metaManager::UpdateDisplayData() {
  if (!playerInfo::pi) return;
  const Player& p = playerInfo::pi->player;
  // Spent points and the separate bonus are added for display only: 4 and 2 show as 6, and neither
  // field changes. The colour is set in ColorText.
  setText(damage, std::to_string(p.bonusDamage + p.bonusDMG));
}

void metaManager::AchievementBadgeUpdate(int unclaimed) {
  if (!achievementBadge) return;
  // Zero or less hides the badge and leaves its old number, which is rewritten before it matters
  // again.
  if (unclaimed <= 0) {
    achievementBadge->setActive(false);
    return;
  }
  achievementBadge->setActive(true);
  if (auto* number = badgeNumber(*achievementBadge)) number->text = std::to_string(unclaimed);
}

void metaManager::DungeonUpdate(bool add) {
  if (!upgradeBadge) return;
  const int count = hublinks::dungeonNotifications();
  if (add) upgradeBadge->setActive(true);
  if (auto* number = badgeNumber(*upgradeBadge)) number->text = std::to_string(count);
  // The badge goes only when a removal brings the count to zero; a removal that leaves 1 keeps it
  // up with the new number.
  if (!add && count <= 0) upgradeBadge->setActive(false);
}

void metaManager::FeatsButton() { hublinks::openAchievements(); }

void metaManager::ShowLeaderboard() {
  hublinks::showLeaderboard();
  hublinks::closeAchievements();
}

void metaManager::MinionButtonLaunch() { hublinks::openMinionPanel(); }

void metaManager::LoadScene(std::string sceneName) {
  // A second tap while the hub is already leaving would play the sounds again
  // and queue a second load.
  if (leaving_) return;
  // Set before the sequence starts and not cleared in this code, so every later call on the same
  // object is ignored.
  leaving_ = true;
  startSequence(Transition(std::move(sceneName)));
}

tw::Sequence metaManager::Transition(std::string sceneName) {
  if (transitionAnim) {
    transitionAnim->speed = 1.0f;
  }
  playSound(leaveSound);
  if (transitionAnim) transitionAnim->play("sceneChange");
  // The load waits 0.8 seconds so that the animation started above can be seen. The sequence owns
  // its copy of the scene name, which must last through this wait.
  co_await tw::seconds(leaveSeconds);
  playSound(loadSound);
  engine().loadScene(sceneName);
}

void metaManager::UpdatePlayer(int, int max, bool) {
  // Only the maximum is shown, so the current value and the heal flag are ignored. The damage text
  // is refreshed along with it.
  setText(hp, std::to_string(max));
  UpdateDisplayData();
}

void metaManager::UpdateXPBar(int, int, bool) {
  if (playerInfo::pi) setText(level, "lv " + std::to_string(playerInfo::pi->player.expLevel));
}

void metaManager::UpdateMana(int, int max, bool) {
  setText(mp, std::to_string(max));
  UpdateDisplayData();
}

void metaManager::moneyUpdate(int currentGold, int currentGems, int, int, int, bool, bool) {
  setText(gemCount, std::to_string(currentGems));
  setText(gold, std::to_string(currentGold));
}

}  // namespace tk
