#pragma once
// The hub with its dungeon upgrades, played through script lines: the game's
// own time service answers the moment a test sets, and every frame waits for
// the network as the headless runner does, so a fetch is back one frame later.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "hub/dungeon_upgrades.h"
#include "hub/upgrade_row.h"
#include "hub/upgrade_rules.h"
#include "hub/upgrade_table.h"
#include "platform/headless/script_runner.h"
#include "platform/log.h"
#include "platform/present/audio_channel.h"
#include "player/player_state.h"
#include "player/save/save_system.h"
#include "scenes/time_service_link.h"
#include "shell/sound_effects.h"
#include "tests/hub/hub_fixture.h"

namespace tktest {

// The IDs of the authored table this fixture leans on.
namespace upgrade {
inline constexpr int buildersYard = 0;  // 40 gold (10 gems), 2 minutes, trigger 11
inline constexpr int whetstone = 1;     // 80 gold (20 gems), 5 minutes, +1 damage per merge
inline constexpr int coinDrip = 2;      // 120 gold (30 gems), passive gold 20
inline constexpr int infirmary = 3;     // 150 gold, +10 health and trigger 7
inline constexpr int manaWell = 4;      // 200 gold, 30 minutes, +5 mana and trigger 8
inline constexpr int fireTome = 5;      // trigger 12
inline constexpr int spikePits = 6;     // slower adventurers by 1
inline constexpr int barracks = 7;      // trigger 15
inline constexpr int gemSeam = 9;       // passive gems 3
}  // namespace upgrade

class UpgradeTest : public HubTest {
 protected:
  explicit UpgradeTest(tk::TimeServiceChoice service = {}) {
    tw::log::setConsoleEcho(false);
    tk::connectTimeService(engine(), service, tk::InProcessClock::gameTime);
  }
  ~UpgradeTest() override { tw::log::setConsoleEcho(true); }

  // A named keeper whose dungeon is open, with money to spend.
  static tk::Player keeper(int gold = 1000, int gems = 100) {
    tk::Player p = returning();
    p.triggers[10] = true;
    p.gold = gold;
    p.gems = gems;
    return p;
  }

  void play(const std::string& line) {
    std::string error;
    ASSERT_TRUE(runner_.runLine(line, error)) << line << ": " << error;
  }

  // The hub at `moment`, come to from the title as a player does, so the
  // clock has its first answer before the hub starts. `saved` is the upgrade
  // file (with trigger 5 set) or, when empty, no file and trigger 5 unset.
  void startHub(const std::string& moment, tk::Player player, const std::vector<tk::DungeonUpgrade>& saved = {}) {
    play("clock " + moment);
    if (!saved.empty()) {
      player.triggers[5] = true;
      tk::SaveSystem::saveUpgrades(saved);
    }
    tk::SaveSystem::saveData(player);
    // A keeper kept from an earlier start of this test takes the record too.
    if (auto* state = tk::PlayerState::instance()) state->loadPlayer();
    engine().loadSceneNow("title");
    play("frames 2");
    returnToHub();
  }
  void returnToHub() {
    play("load warRoom");
    play("frames 1");
  }

  // The press, the fresh time the panel asks for, the frame it opens in and
  // the one its rows start before.
  void openPanel() {
    play("click DungeonButton");
    play("frames 3");
  }

  tk::DungeonUpgrades& upgrades() { return *tk::DungeonUpgrades::instance(); }
  tk::DungeonUpgrade& entry(int id) { return upgrades().currentUpgrades.at(static_cast<std::size_t>(id)); }
  tk::UpgradeRow& row(int id) {
    auto* r = upgrades().rowFor(entry(id));
    EXPECT_NE(r, nullptr) << "no row for upgrade " << id;
    return *r;
  }
  static std::string caption(const tw::Ref<tw::Button>& button) {
    const auto* label = button->gameObject().getComponentInChildren<tw::Label>(true);
    return label ? label->text : "<none>";
  }
  tk::Player& player() { return tk::PlayerState::instance()->player; }
  tw::AudioChannel& sounds() { return *tk::SoundEffects::instance()->sfxTrack; }
  std::string badge() {
    auto& b = *hub().upgradeBadge;
    return b.activeSelf() ? tk::badgeNumber(b)->text : "hidden";
  }

  // An authored entry, as the file holds it once construction has started.
  tk::DungeonUpgrade started(int id, const std::string& time, int date) {
    tk::DungeonUpgrade u = table().at(static_cast<std::size_t>(id));
    u.constructionStarted = true;
    u.startTime = time;
    u.startDate = date;
    return u;
  }
  static std::vector<tk::DungeonUpgrade> table() {
    tw::Resources resources;
    return tk::builtInUpgrades(resources);
  }
  // The table as the file holds it, with `changed` in place of the entries of their IDs.
  static std::vector<tk::DungeonUpgrade> fileWith(const std::vector<tk::DungeonUpgrade>& changed) {
    auto list = table();
    for (const auto& u : changed) list.at(static_cast<std::size_t>(u.id)) = u;
    return list;
  }

  tw::log::Capture log_;
  std::ostringstream out_;
  tw::ScriptRunner runner_{engine(), out_};
};

}  // namespace tktest
