/*
 * Follows the shared player state from start-up to the end of its engine: reading or creating the
 * save file, surviving scene loads, turning away a second copy, and leaving nothing behind in the
 * static events. It then checks how the state reacts to adventurer events, how wipe() resets it
 * and what the dump shows. The start-up tests use the bare engine fixture, because the file or the
 * scenes must be set up before the player state exists; the others start from the ready-made one.
 */
#include <gtest/gtest.h>

#include "combat/adventurer_events.h"
#include "platform/headless/dump_sections.h"
#include "platform/log.h"
#include "player_fixture.h"
#include "player/save/save_system.h"

namespace {

using tktest::EngineTest;
using tktest::PlayerTest;

using SharedPlayer = EngineTest;

TEST_F(SharedPlayer, StartUpWithoutAFileMakesAFreshPlayerAndWritesIt) {
  tw::log::Capture cap;
  auto& info = engine().createObject("player").addComponent<tk::PlayerState>();
  EXPECT_EQ(tk::PlayerState::instance(), &info);
  EXPECT_EQ(info.player, tk::Player{});
  EXPECT_EQ(info.xpTable[998], 489020);
  EXPECT_TRUE(cap.contains(tw::log::Level::warning, "Save file not found in " +
                                                         engine().dataFolder().fullPath("/player.dat") +
                                                         ". Making new player."));
  // Loading gives the fresh player because start-up has also written it.
  EXPECT_EQ(tk::SaveSystem::loadPlayer(), tk::Player{});
}

TEST_F(SharedPlayer, StartUpReadsThePlayerFile) {
  tk::Player saved;
  saved.gold = 99;
  saved.playerName = "Wren";
  // The file must be written before the component is created, since it is read at creation.
  tk::SaveSystem::saveData(saved);
  auto& info = engine().createObject("player").addComponent<tk::PlayerState>();
  EXPECT_EQ(info.player, saved);
}

// Sits in the later scene after its player state and checks, once every
// object of the scene has been created, that the copy leaves without a word:
// announcing its own freshly read record would overwrite what the live one shows.
struct CopyProbe : tw::Component {
  // Points to a local of the test, which must outlive the scene load.
  std::size_t* statesSeen = nullptr;
  void onCreated() override {
    auto states = engine().findObjectsOfType<tk::PlayerState>();
    *statesSeen = states.size();
    EXPECT_EQ(tk::AdventurerEvents::adventurerChanged.subscriberCount(), 1u) << "only the live one hears the adventurer";
    for (auto* info : states)
      if (info != tk::PlayerState::instance()) {
        // Start-up fills this table, so a zero entry shows that it never ran for the copy.
        EXPECT_EQ(info->xpTable[1], 0) << "the copy runs none of its hooks";
        EXPECT_TRUE(info->gameObject().pendingDestroy());
      }
  }
};

TEST_F(SharedPlayer, OutlivesSceneLoadsAndALaterCopyRemovesItself) {
  std::size_t statesSeen = 0;
  engine().registerScene("warRoom", [](tw::Engine& e) { e.createObject("player").addComponent<tk::PlayerState>(); });
  engine().registerScene("board", [&](tw::Engine& e) {
    e.createObject("player").addComponent<tk::PlayerState>();
    // The pointer is set after addComponent returns, which is early enough because onCreated runs
    // only once the scene is built.
    e.createObject("probe").addComponent<CopyProbe>().statesSeen = &statesSeen;
  });
  engine().loadSceneNow("warRoom");
  tk::PlayerState* live = tk::PlayerState::instance();
  ASSERT_NE(live, nullptr);
  // Set in memory only. Had the second scene's copy taken over with its record from the file, this
  // value would be lost.
  live->player.currentHP = 77;  // health is not saved by itself

  engine().loadSceneNow("board");
  // The probe still saw both states, because the copy was only marked for removal; after the load
  // the live one alone is left.
  EXPECT_EQ(statesSeen, 2u);
  EXPECT_EQ(engine().findObjectsOfType<tk::PlayerState>(), std::vector<tk::PlayerState*>{live});
  EXPECT_EQ(tk::PlayerState::instance(), live);
  EXPECT_EQ(live->player.currentHP, 77);
}

TEST_F(SharedPlayer, GoesWithItsEngine) {
  engine().createObject("player").addComponent<tk::PlayerState>();
  // Destroys the engine while the test still runs. The event is static and outlives it, so a
  // subscription left behind would call into a dead object in a later test.
  engine_.reset();
  EXPECT_EQ(tk::PlayerState::instance(), nullptr);
  EXPECT_FALSE(tk::AdventurerEvents::adventurerChanged.hasSubscribers());
}

using Defeat = PlayerTest;

// The share is taken from current health, not from the maximum: 100 gains 5, while 5% of 180 would
// be 9. Rounding halves away from zero would give 11 for 10 and 53 for 50.
TEST_F(Defeat, HealsFivePercentOfCurrentHealthRoundedHalfToEven) {
  struct Case {
    int health;
    int healed;
  } cases[] = {{100, 105}, {10, 10}, {30, 32}, {50, 52}, {70, 74}};  // 0.5 → 0, 1.5 → 2, 2.5 → 2, 3.5 → 4
  tk::Adventurer fallen;
  // Zero health is what marks the adventurer as defeated.
  fallen.hp = 0;
  fallen.level = 6;
  for (auto c : cases) {
    p().currentHP = c.health;
    tk::AdventurerEvents::adventurerChanged.raise(fallen);
    EXPECT_EQ(p().currentHP, c.healed) << "at " << c.health;
  }
  EXPECT_EQ(p().highestEnemy, 6);
}

TEST_F(Defeat, OnlyADefeatHealsAndTheRecordNeverDrops) {
  p().currentHP = 100;
  p().highestEnemy = 9;
  tk::Adventurer standing;
  standing.hp = 5;
  // Above the record of 9, yet it must not count while the adventurer stands. The fallen one below
  // has level 3, which must not lower the record.
  standing.level = 12;
  tk::AdventurerEvents::adventurerChanged.raise(standing);
  EXPECT_EQ(p().currentHP, 100);
  EXPECT_EQ(p().highestEnemy, 9);
  tk::Adventurer fallen;
  fallen.hp = 0;
  fallen.level = 3;
  tk::AdventurerEvents::adventurerChanged.raise(fallen);
  EXPECT_EQ(p().highestEnemy, 9);
}

TEST_F(Defeat, AnInactivePlayerStateDoesNotListen) {
  // Deactivating the object must stop the healing; the same event would otherwise raise 100 to
  // 105.
  info->gameObject().setActive(false);
  p().currentHP = 100;
  tk::Adventurer fallen;
  fallen.hp = 0;
  tk::AdventurerEvents::adventurerChanged.raise(fallen);
  EXPECT_EQ(p().currentHP, 100);
}

using wipe = PlayerTest;

TEST_F(wipe, ResetsTheLiveRecordTheFileAndTheDisplays) {
  p().gold = 50;
  p().expLevel = 3;
  p().currentHP = 20;
  p().triggers[1] = true;
  // Puts the changed record into the file, so that the check after the wipe proves the file was
  // rewritten.
  info->savePlayer();
  events.clear();

  tk::PlayerState::wipe();
  EXPECT_EQ(p(), tk::Player{});
  EXPECT_EQ(tk::SaveSystem::loadPlayer(), tk::Player{});
  // The displays refresh in this order. No money event is among them, although the gold went from
  // 50 to 0.
  EXPECT_EQ(events, (std::vector<std::string>{"xp 0/160", "hp 180/180 heal", "mana 0/10"}));
}

using PlayerDump = PlayerTest;

TEST_F(PlayerDump, ShowsTheLiveRecord) {
  tk::registerPlayerDump(engine());
  p().gold = 12;
  p().triggers[7] = true;
  const auto j = engine().extension<tw::DumpSections>().dump(engine())["player"];
  EXPECT_EQ(j["health"], 180);
  EXPECT_EQ(j["maxHealth"], 180);
  EXPECT_EQ(j["maxMana"], 10);
  EXPECT_EQ(j["level"], 1);
  EXPECT_EQ(j["gold"], 12);
  EXPECT_EQ(j["name"], "Mr. Nobody");
  // Triggers are listed by the index of those that are set, not as a row of flags.
  EXPECT_EQ(j["triggers"], nlohmann::json::array({7}));
}

}  // namespace
