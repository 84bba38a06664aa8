// The game service's cost to the frame: a report is a memory update and a
// queue push, the store's thread does the rest. And a burst of reports, all
// of them stored by the time the service is closed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/game_service/local_game_service.h"

namespace {

namespace fs = std::filesystem;

fs::path freshFolder() {
  static std::mt19937_64 names{std::random_device{}()};
  fs::path dir = fs::temp_directory_path() / ("tallowick-service-bench-" + std::to_string(names()));
  fs::create_directories(dir);
  return dir;
}

struct Service {
  fs::path dir = freshFolder();
  tw::DataFolder folder{dir};
  std::unique_ptr<tw::LocalGameService> service = std::make_unique<tw::LocalGameService>(folder);
  Service() { service->signIn("Ada"); }
  ~Service() {
    service.reset();
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
};

// Every score is a new best, so every report goes to the store.
void ReportScore(benchmark::State& state) {
  Service s;
  std::int64_t score = 0;
  for (auto _ : state) s.service->submitScore("leaderboard_gold_horded", ++score);
  s.service->flush();
  state.counters["stored"] = static_cast<double>(s.service->bestScore("leaderboard_gold_horded").value_or(0));
}
BENCHMARK(ReportScore)->Unit(benchmark::kMicrosecond);

// Every unlock is of a new achievement, so every report goes to the store.
void ReportUnlock(benchmark::State& state) {
  Service s;
  std::vector<std::string> ids;
  for (int i = 0; i < 200'000; ++i) ids.push_back("achievement_" + std::to_string(i));
  std::size_t next = 0;
  for (auto _ : state) s.service->unlockAchievement(ids[next++ % ids.size()]);
  s.service->flush();
}
BENCHMARK(ReportUnlock)->Unit(benchmark::kMicrosecond);

// 10,000 reports at once, the service closed straight after (as at quitting),
// then opened again to count what was stored.
void BurstOfTenThousandStored(benchmark::State& state) {
  std::vector<std::string> ids;
  for (int i = 0; i < 10'000; ++i) ids.push_back("burst_" + std::to_string(i));
  std::size_t stored = 0;
  for (auto _ : state) {
    Service s;
    for (const std::string& id : ids) s.service->unlockAchievement(id);
    s.service.reset();  // as at quitting: it stores all it holds first
    s.service = std::make_unique<tw::LocalGameService>(s.folder);
    s.service->signIn("Ada");
    stored = s.service->unlockedAchievements().size();
  }
  state.counters["stored"] = static_cast<double>(stored);
  if (stored != ids.size()) state.SkipWithError("not every report of the burst was stored");
}
BENCHMARK(BurstOfTenThousandStored)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
