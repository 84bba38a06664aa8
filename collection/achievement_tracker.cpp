#include "collection/achievement_tracker.h"

#include <string>

#include "collection/achievement_row.h"
#include "collection/achievement_rules.h"
#include "combat/adventurer_events.h"
#include "hub/hub_screen.h"
#include "platform/data_folder.h"
#include "platform/headless/dump_sections.h"
#include "platform/log.h"
#include "platform/present/label.h"
#include "player/player_state.h"
#include "player/save/save_kinds.h"
#include "player/save/save_system.h"
#include "player/story_triggers.h"
#include "shell/sound_effects.h"

namespace tk {

void AchievementTracker::onCreated() { restoreList(); }

void AchievementTracker::restoreList() {
  PlayerState* player = PlayerState::require("the achievement tracker");
  const bool written = player && player->player.triggers[trigger::achievementsWritten];
  if (player && !written) {
    // The first start: the catalogue becomes the saved list, and the trigger
    // records that it has been written once.
    SaveSystem::saveAchievements(allAchievements);
    player->player.triggers[trigger::achievementsWritten] = true;
    player->savePlayer();
  }
  // A list written before and gone since was taken away outside the game: it
  // starts again from the catalogue, which is worth a warning, not an error.
  const bool gone = written && !tw::DataFolder::current().exists(save::saveFileInfo(save::SaveKind::meta).literal);
  auto saved = gone ? std::nullopt : SaveSystem::loadAchievements();
  if (gone) tw::log::warning("The achievement list was written before but is gone; it starts again from the catalogue.");
  const StartingList start = startingList(saved.value_or(std::vector<std::optional<Achievement>>{}), allAchievements);
  if (saved && start.appended > 0) tw::log::info("detected " + std::to_string(start.appended) + " new achievements.");
  if (start.gapsFilled > 0)
    tw::log::warning(std::to_string(start.gapsFilled) +
                     " saved achievements held nothing; they take the catalogue's entries of their places.");
  currentAchievements = start.list;
  if (!saved || start.appended > 0 || start.gapsFilled > 0) save();
  unclaimed_ = unclaimedCount(currentAchievements);
}

void AchievementTracker::onEnabled() {
  adventurerSub_ = AdventurerEvents::adventurerChanged.subscribe<&AchievementTracker::hearAdventurer>(*this);
  experienceSub_ = PlayerState::experienceChanged.subscribe<&AchievementTracker::hearExperience>(*this);
  moneySub_ = PlayerState::moneyUpdated.subscribe<&AchievementTracker::hearMoney>(*this);
}

void AchievementTracker::hearAdventurer(const Adventurer& a) {
  // Only a defeat counts; any other change of the adventurer is no news here.
  if (a.hp == 0) defeated(a.level);
}

void AchievementTracker::hearExperience(int, int, bool levelUp) {
  if (levelUp) leveledUp();
}

void AchievementTracker::onDisabled() {
  adventurerSub_.reset();
  experienceSub_.reset();
  moneySub_.reset();
}

void AchievementTracker::defeated(int level) {
  completedLater(countDefeat(currentAchievements, level));
  save();
}

void AchievementTracker::leveledUp() {
  const PlayerState* player = PlayerState::instance();
  if (!player) return;
  // A level reached is its own fanfare: the celebration shows at once, quietly.
  const Completed done = countLevel(currentAchievements, player->player.expLevel);
  for (std::size_t i : done) showCelebration(i);
  // The badge counts completed goals: a level that completes none leaves it
  // as it was.
  if (!done.empty()) refreshBadge();
  save();
}

void AchievementTracker::hearMoney(int, int, int lifetimeGold, int lifetimeGems, int value, bool spent, bool isGem) {
  completedLater(countMoney(currentAchievements, {value, spent, isGem, lifetimeGold, lifetimeGems}));
  save();
}

void AchievementTracker::completedLater(const std::vector<std::size_t>& done) {
  if (done.empty()) return;
  refreshBadge();
  for (std::size_t i : done) startSequence(celebrate(i));
}

void AchievementTracker::save() {
  SaveSystem::saveAchievements(currentAchievements);
  // An open panel follows the list: a claim that completes an earning goal
  // shows that goal's claim button at once.
  for (auto& r : containers_)
    if (r) r->fill();
}

void AchievementTracker::refreshBadge() {
  unclaimed_ = unclaimedCount(currentAchievements);
  if (!HubScreen::anyMade()) return;
  if (auto* hub = engine().findObjectOfType<HubScreen>()) hub->updateAchievementBadge(unclaimed_);
}

bool AchievementTracker::markClaimed(std::size_t index) {
  if (index >= currentAchievements.size() || currentAchievements[index].rewarded) return false;
  currentAchievements[index].rewarded = true;
  refreshBadge();
  save();
  return true;
}

tw::GameObject& AchievementTracker::showCelebration(std::size_t index) {
  tw::GameObject& shown = engine().instantiate(celebration);
  if (auto* detail = shown.find("FeatDetail"))
    if (auto* label = detail->getComponent<tw::Label>(); label && index < currentAchievements.size())
      label->text = rowText(currentAchievements[index]);
  return shown;
}

tw::Sequence AchievementTracker::celebrate(std::size_t index) {
  co_await tw::seconds(celebrationDelay);
  showCelebration(index);
  playSound(celebrationSound);
}

void AchievementTracker::openPanel() {
  if (menu_ || !panel) return;  // a second tap while it opens
  containers_.clear();          // rows of a panel a scene change took away
  tw::GameObject& menu = engine().instantiate(panel);
  menu_ = &menu;
  auto* parts = menu.getComponent<AchievementPanelParts>();
  if (parts && parts->closeButton) parts->closeButton->onClick.add([this] { closePanel(); });
  if (parts && parts->spawnPoint && row) {
    tw::GameObject& list = *parts->spawnPoint;
    const float top = list.transform.size.y / 2.0f;
    for (std::size_t i = 0; i < currentAchievements.size(); ++i) {
      tw::GameObject& made = engine().instantiate(row, &list);
      made.transform.localPosition = {0.0f, top - parts->rowHeight * (static_cast<float>(i) + 0.5f), 0.0f};
      if (auto* r = made.getComponent<AchievementRow>()) {
        r->index = i;
        containers_.emplace_back(r);
      }
    }
    if (auto* scroll = list.getComponent<tw::ScrollContent>())
      scroll->contentSize = {list.transform.size.x, parts->rowHeight * static_cast<float>(currentAchievements.size())};
  }
  if (parts && parts->anim) parts->anim->play("openShop");
  playSound(openSound);
}

void AchievementTracker::closePanel() {
  // The hub closes the panel before it shows the leaderboards; with no panel
  // open there is nothing to close and nothing to hear.
  if (!menu_) {
    containers_.clear();
    return;
  }
  for (auto& r : containers_)
    if (r) engine().destroy(r->gameObject());
  containers_.clear();
  playSound(closeSound);
  engine().destroy(*menu_);
  menu_.reset();
}

void registerAchievementDump(tw::Engine& engine) {
  engine.extension<tw::DumpSections>().add("achievements", [](tw::Engine&, nlohmann::json& out) {
    const AchievementTracker* tracker = AchievementTracker::instance();
    if (!tracker) {
      out["achievements"] = nullptr;
      return;
    }
    nlohmann::json list = nlohmann::json::array();
    for (const Achievement& a : tracker->currentAchievements)
      list.push_back({{"text", a.text}, {"progress", a.currentProgress}, {"goal", a.goal},
                      {"completed", a.completed}, {"rewarded", a.rewarded}});
    out["achievements"] = {{"list", list}, {"badge", tracker->unclaimed()}, {"panelOpen", tracker->panelOpen()}};
  });
}

}  // namespace tk
