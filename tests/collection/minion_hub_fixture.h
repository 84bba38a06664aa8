#pragma once
// The hub with the minion button unlocked, a chosen roster on disk, and the
// moves a player makes with minions: opening the panel, tapping rows,
// summoning on the summoning screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "collection/minion_catalogue.h"
#include "collection/minion_figure.h"
#include "collection/minion_roster.h"
#include "collection/minion_row.h"
#include "collection/minion_rules.h"
#include "collection/summoning_screen.h"
#include "platform/present/draw_order.h"
#include "player/player_state.h"
#include "player/save/save_system.h"
#include "tests/hub/hub_fixture.h"

namespace tktest {

class MinionHubTest : public HubTest {
 protected:
  MinionHubTest() { engine().setScreenSize(720, 1280); }

  // A returning player with the minion button unlocked.
  static tk::Player keeper(int gold = 1000, int gems = 0) {
    tk::Player p = returning();
    p.triggers[15] = true;
    p.gold = gold;
    p.gems = gems;
    return p;
  }

  static std::vector<tk::Minion> catalogue() {
    tw::Resources resources;
    return tk::builtInMinionCatalogue(resources);
  }
  static tk::Minion inCatalogue(const std::string& name) {
    for (const tk::Minion& m : catalogue())
      if (m.name == name) return m;
    ADD_FAILURE() << "no minion " << name;
    return {};
  }

  struct Owned {
    std::string name;
    int level;
    bool active = false;
  };
  // Writes the roster a player with these minions saved, every other minion
  // at `othersAt`, and opens the hub.
  void openWith(const tk::Player& player, const std::vector<Owned>& owned, int othersAt = 0) {
    std::vector<tk::Minion> roster;
    for (const tk::Minion& m : catalogue()) {
      int level = othersAt;
      bool active = false;
      for (const Owned& o : owned)
        if (o.name == m.name) level = o.level, active = o.active;
      roster.push_back(tk::ownedAt(m, level, active));
    }
    tk::SaveSystem::saveMinions(roster);
    openHub(player);
  }

  tk::MinionRoster& roster() { return *tk::MinionRoster::instance(); }
  const tk::Minion& live(const std::string& name) {
    for (const tk::Minion& m : roster().minions())
      if (m.name == name) return m;
    throw std::runtime_error("no minion " + name);
  }
  static std::vector<tk::Minion> saved() {
    std::vector<tk::Minion> out;
    if (auto slots = tk::SaveSystem::loadMinions())
      for (const auto& s : *slots) out.push_back(s.value_or(tk::Minion{}));
    return out;
  }

  void openPanel() {
    click("MinionButton");
    frames(1);
  }
  tk::MinionRow* row(const std::string& name) {
    for (const auto& r : roster().rows())
      if (r && r->minion.name == name) return r.get();
    return nullptr;
  }
  // A finger's tap at a point of the scene (the screen is the scene's size).
  void tapAt(tw::Vec2 at) {
    engine().input().setTouch(0, tw::TouchPhase::began, at);
    frames(1);
    engine().input().setTouch(0, tw::TouchPhase::ended, at);
    frames(1);
  }
  void tapRow(const std::string& name) {
    tk::MinionRow* r = row(name);
    ASSERT_NE(r, nullptr) << name;
    const auto rect = tw::drawnRect(r->gameObject());
    ASSERT_TRUE(rect) << name << " is scrolled out of sight";
    tapAt({rect->x + rect->width * 0.3f, rect->y + rect->height / 2});
  }

  tk::SummoningScreen* screen() { return engine().findObjectOfType<tk::SummoningScreen>(); }
  tk::MinionFigure& figure() { return *engine().findObjectOfType<tk::MinionFigure>(); }
  const tk::Player& player() { return tk::PlayerState::instance()->player; }

  // Runs frames until the open screen's summon has finished (or 10 seconds).
  void finishSummon() {
    for (int i = 0; i < 600 && screen() && screen()->stage() == tk::SummoningScreen::Stage::summoning; ++i) frames(1);
  }
  // One whole summon on a fresh screen, paid in coins, and the screen closed.
  tk::Minion summonOnce() {
    roster().openSummoning();
    frames(1);
    screen()->pressButton();
    finishSummon();
    const tk::Minion summoned = screen()->summonedMinion.value_or(tk::Minion{});
    screen()->pressButton();
    frames(1);
    return summoned;
  }
};

}  // namespace tktest
