// Save-file speed: the player file is written and read on every money change
// and level-up, so each must stay well under a frame's budget. Encoding and
// decoding alone; then a save through the data folder on disk (a real
// temporary folder), which the writer thread pays; then what a save costs the
// main thread with that writer running.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "player/save/record_mapping.h"
#include "player/save/save_system.h"

namespace {

namespace fs = std::filesystem;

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

// The six records, with lists the size the game's own tables have.
struct SampleFiles {
  tk::Player player = samplePlayer();
  tk::SavedGameState board = sampleBoard();
  std::vector<tk::Achievement> meta = sampleList<tk::Achievement>(20, [](tk::Achievement& a, std::int32_t i) {
    a.text = "Defeat " + std::to_string(i * 10) + " adventurers";
    a.goal = i * 10;
    a.type = tk::GoalType::KillXAmount;
  });
  std::vector<tk::DungeonUpgrade> upgrades = sampleList<tk::DungeonUpgrade>(15, [](tk::DungeonUpgrade& u, std::int32_t i) {
    u.id = i;
    u.title = "Upgrade " + std::to_string(i);
    u.text = "Makes the dungeon a little stronger";
    u.startTime = "10:00:00";
    u.type = tk::UpgradeType::HealthBoost;
  });
  std::vector<tk::Minion> minions = sampleList<tk::Minion>(20, [](tk::Minion& m, std::int32_t i) {
    m.id = i;
    m.name = "Minion " + std::to_string(i);
    m.rarity = tk::Rarity::epic;
  });
  std::vector<tk::Spell> spells = sampleList<tk::Spell>(3, [](tk::Spell& s, std::int32_t i) {
    s.id = i;
    s.spellName = "Spell";
    s.description = "Does a thing";
  });
};

// Every file written and read back once.
void RoundTripAllSixKinds(benchmark::State& state) {
  const SampleFiles f;
  const auto& [player, board, meta, upgrades, minions, spells] = f;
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

// A data folder in a fresh temporary folder on disk, current while it lives.
struct DiskFolder {
  fs::path dir = [] {
    static std::mt19937_64 names{std::random_device{}()};
    fs::path d = fs::temp_directory_path() / ("tallowick-save-bench-" + std::to_string(names()));
    fs::create_directories(d);
    return d;
  }();
  tw::DataFolder folder{dir};
  tw::DataFolderScope scope{folder};
  ~DiskFolder() {
    folder.finishWrites();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Times each call of `save` alone (manual time) and reports the median, the
// 99th percentile and the longest in microseconds: the longest is what a frame
// may have to absorb. `between` runs untimed after each call. One call before
// the timing starts the writer's thread, which a game does once.
void timeEachCall(benchmark::State& state, const std::function<void()>& save, const std::function<void()>& between) {
  save();
  between();
  std::vector<double> us;
  us.reserve(static_cast<std::size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    save();
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    state.SetIterationTime(took.count());
    us.push_back(took.count() * 1e6);
    between();
  }
  std::sort(us.begin(), us.end());
  state.counters["median_us"] = us[us.size() / 2];
  state.counters["p99_us"] = us[us.size() * 99 / 100];
  state.counters["max_us"] = us.back();
}

void saveAllSix(const SampleFiles& f) {
  tk::SaveSystem::saveData(f.player);
  tk::SaveSystem::saveBoard(f.board);
  tk::SaveSystem::saveAchievements(f.meta);
  tk::SaveSystem::saveUpgrades(f.upgrades);
  tk::SaveSystem::saveMinions(f.minions);
  tk::SaveSystem::saveSpells(f.spells);
}

// What the writer thread pays for one player file: write, flush and rename
// through the data folder, on this machine's disk.
void PlayerFileOnDisk(benchmark::State& state) {
  DiskFolder disk;
  const auto bytes = tk::save::encodeRecord(samplePlayer());
  timeEachCall(state, [&] { disk.folder.replace("/player.dat", bytes); }, [] {});
}
BENCHMARK(PlayerFileOnDisk)->UseManualTime()->Iterations(1000)->Unit(benchmark::kMillisecond);

// The same for all six files, encoded first, one after the other.
void AllSixFilesOnDisk(benchmark::State& state) {
  DiskFolder disk;
  const SampleFiles f;
  timeEachCall(
      state,
      [&] {
        saveAllSix(f);
        disk.folder.finishWrites();
      },
      [] {});
}
BENCHMARK(AllSixFilesOnDisk)->UseManualTime()->Iterations(200)->Unit(benchmark::kMillisecond);

// The main thread's stall on a save: encoding the player and handing the
// bytes to the writer, which then writes the file while the next save waits
// for it (untimed), as the game's saves come seconds apart.
void PlayerSaveMainThread(benchmark::State& state) {
  DiskFolder disk;
  const tk::Player player = samplePlayer();
  timeEachCall(state, [&] { tk::SaveSystem::saveData(player); }, [&] { disk.folder.finishWrites(); });
}
BENCHMARK(PlayerSaveMainThread)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same timing around the encoding alone, with the same wait between:
// what the machine's own scheduling adds to the longest call, with no writer
// involved.
void PlayerEncodeAloneMainThread(benchmark::State& state) {
  DiskFolder disk;
  const tk::Player player = samplePlayer();
  const auto bytes = tk::save::encodeRecord(player);
  timeEachCall(
      state, [&] { benchmark::DoNotOptimize(tk::save::encodeRecord(player)); },
      [&] { disk.folder.replace("/player.dat", bytes); });
}
BENCHMARK(PlayerEncodeAloneMainThread)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

// All six saved in one go (the worst the game does in one frame: a quit or a
// pause on the board saves two, a wipe and the first start save more).
void AllSixSavesMainThread(benchmark::State& state) {
  DiskFolder disk;
  const SampleFiles f;
  timeEachCall(state, [&] { saveAllSix(f); }, [&] { disk.folder.finishWrites(); });
}
BENCHMARK(AllSixSavesMainThread)->UseManualTime()->Iterations(500)->Unit(benchmark::kMicrosecond);

// A save made while the writer is in the middle of flushing another file:
// the hand-over must not wait for the disk.
void PlayerSaveWhileWriterBusy(benchmark::State& state) {
  DiskFolder disk;
  const SampleFiles f;
  timeEachCall(
      state,
      [&] { tk::SaveSystem::saveData(f.player); },
      [&] {
        disk.folder.finishWrites();
        tk::SaveSystem::saveMinions(f.minions);  // under way when the next timed save comes
      });
}
BENCHMARK(PlayerSaveWhileWriterBusy)->UseManualTime()->Iterations(2000)->Unit(benchmark::kMicrosecond);

}  // namespace
