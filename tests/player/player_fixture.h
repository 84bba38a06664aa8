/*
 * Gives each test a player state and turns the player events into short strings, so that content
 * and order can be checked with one vector comparison. The handlers are attached after the
 * component is created, so whatever its creation announces is not recorded. Tests usually clear
 * the journal just before the call they check.
 */
#pragma once
// A live player state on a fresh engine and data folder, and a journal of the
// four player events in the order they arrive.
#include <string>
#include <vector>

#include "../platform/engine_fixture.h"
#include "player/player_state.h"

namespace tktest {

class PlayerTest : public EngineTest {
 protected:
  PlayerTest() {
    info = &engine().createObject("player").addComponent<tk::PlayerState>();
    subs.push_back(tk::PlayerState::healthChanged.subscribe([this](int hp, int max, bool heal) {
      events.push_back("hp " + std::to_string(hp) + "/" + std::to_string(max) + (heal ? " heal" : " hurt"));
    }));
    subs.push_back(tk::PlayerState::experienceChanged.subscribe([this](int xp, int next, bool up) {
      events.push_back("xp " + std::to_string(xp) + "/" + std::to_string(next) + (up ? " up" : ""));
    }));
    subs.push_back(tk::PlayerState::manaChanged.subscribe([this](int amount, int max, bool added) {
      events.push_back("mana " + std::to_string(amount) + "/" + std::to_string(max) + (added ? " add" : ""));
    }));
    subs.push_back(tk::PlayerState::moneyUpdated.subscribe(
        [this](int gold, int gems, int lifeGold, int lifeGems, int value, bool spent, bool isGem) {
          events.push_back("money " + std::to_string(gold) + " " + std::to_string(gems) + " " +
                           std::to_string(lifeGold) + " " + std::to_string(lifeGems) + " " + std::to_string(value) +
                           (spent ? " spent" : " earned") + (isGem ? " gems" : " coins"));
        }));
  }

  // The live record itself: writing through it changes the state directly, with no clamping, event
  // or save.
  tk::Player& p() { return info->player; }
  // rfind with position 0 matches only at the start of the entry.
  std::vector<std::string> eventsStarting(const std::string& prefix) const {
    std::vector<std::string> out;
    for (auto& e : events)
      if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
  }

  // Owned by the engine's object, not by the fixture.
  tk::PlayerState* info = nullptr;
  std::vector<std::string> events;
  // Declared last and so destroyed first, before the journal its handlers write to.
  std::vector<tw::Subscription> subs;
};

}  // namespace tktest
