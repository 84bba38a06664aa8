// Save-file speed: the player file is written and read on every money change
// and level-up, so each must stay well under a frame's budget.
#include <benchmark/benchmark.h>

#include <vector>

#include "player/save/record_mapping.h"

namespace {

tk::Player samplePlayer() {
  tk::Player p;
  p.playerName = "Zo\xc3\xab the Bold";
  p.gold = 12345;
  p.triggers.fill(true);
  p.statusEffect = tk::DamageType::fire;
  return p;
}

tk::SavedGameState sampleBoard() {
  tk::SavedGameState s;
  for (std::size_t i = 0; i < s.tileValues.size(); ++i) s.tileValues[i] = static_cast<std::int32_t>(2u << (i % 10));
  s.currentAdventurer.name = "lv12 Grim Hollow Tusk";
  s.savedState = tk::GameState::Paused;
  return s;
}

template <class R>
std::vector<R> sampleList(std::size_t n, auto fill) {
  std::vector<R> list(n);
  for (std::size_t i = 0; i < n; ++i) fill(list[i], static_cast<std::int32_t>(i));
  return list;
}

void WritePlayerFile(benchmark::State& state) {
  const tk::Player p = samplePlayer();
  for (auto _ : state) benchmark::DoNotOptimize(tk::save::encodeRecord(p));
}
BENCHMARK(WritePlayerFile)->Unit(benchmark::kMicrosecond);

void ReadPlayerFile(benchmark::State& state) {
  const auto bytes = tk::save::encodeRecord(samplePlayer());
  for (auto _ : state) benchmark::DoNotOptimize(tk::save::decodeRecord<tk::Player>(bytes));
}
BENCHMARK(ReadPlayerFile)->Unit(benchmark::kMicrosecond);

// Every file written and read back once, with lists the size the game's own
// tables have.
void RoundTripAllSixKinds(benchmark::State& state) {
  const tk::Player player = samplePlayer();
  const tk::SavedGameState board = sampleBoard();
  const auto meta = sampleList<tk::Achievement>(20, [](tk::Achievement& a, std::int32_t i) {
    a.text = "Defeat " + std::to_string(i * 10) + " adventurers";
    a.goal = i * 10;
    a.type = tk::GoalType::KillXAmount;
  });
  const auto upgrades = sampleList<tk::DungeonUpgrade>(15, [](tk::DungeonUpgrade& u, std::int32_t i) {
    u.id = i;
    u.title = "Upgrade " + std::to_string(i);
    u.text = "Makes the dungeon a little stronger";
    u.startTime = "10:00:00";
    u.type = tk::UpgradeType::HealthBoost;
  });
  const auto minions = sampleList<tk::Minion>(20, [](tk::Minion& m, std::int32_t i) {
    m.id = i;
    m.name = "Minion " + std::to_string(i);
    m.rarity = tk::Rarity::epic;
  });
  const auto spells = sampleList<tk::Spell>(3, [](tk::Spell& s, std::int32_t i) {
    s.id = i;
    s.spellName = "Spell";
    s.description = "Does a thing";
  });
  for (auto _ : state) {
    benchmark::DoNotOptimize(tk::save::decodeRecord<tk::Player>(tk::save::encodeRecord(player)));
    benchmark::DoNotOptimize(tk::save::decodeRecord<tk::SavedGameState>(tk::save::encodeRecord(board)));
    benchmark::DoNotOptimize(tk::save::decodeRecord<std::vector<tk::Achievement>>(tk::save::encodeRecord(meta)));
    benchmark::DoNotOptimize(tk::save::decodeRecord<std::vector<tk::DungeonUpgrade>>(tk::save::encodeRecord(upgrades)));
    benchmark::DoNotOptimize(tk::save::decodeRecord<std::vector<tk::Minion>>(tk::save::encodeRecord(minions)));
    benchmark::DoNotOptimize(tk::save::decodeRecord<std::vector<tk::Spell>>(tk::save::encodeRecord(spells)));
  }
}
BENCHMARK(RoundTripAllSixKinds)->Unit(benchmark::kMicrosecond);

}  // namespace
