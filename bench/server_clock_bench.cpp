// Server time: how soon a fetch from the game's own service is back in the
// sequence that asked, and what ten fetches stuck in flight cost a frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "bench/silent_port.h"
#include "hub/server_clock.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "scenes/game.h"
#include "scenes/time_service_link.h"

namespace {

tw::EngineOptions benchOptions() {
  tw::EngineOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / "tallowick-bench";
  return o;
}

double percentile(std::vector<double> v, double p) {
  std::sort(v.begin(), v.end());
  return v[static_cast<std::size_t>(p * static_cast<double>(v.size() - 1))];
}

// From the request to the sequence resuming with the answer. Frames run back
// to back, so the figure is the network's and the pickup's, not the wait for
// the next 1/60 s frame.
void FetchFromTheGamesOwnService(benchmark::State& state) {
  tw::log::setConsoleEcho(false);
  tw::Engine engine(benchOptions());
  tk::connectTimeService(engine, tk::TimeServiceChoice{}, tk::InProcessClock::system);
  auto& clock = engine.createObject("ServerClock").addComponent<tk::ServerClock>();
  engine.frame(1.0 / 60.0);
  while (clock.fetchesInFlight() > 0) engine.frame(1.0 / 60.0);
  std::vector<double> micros;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    clock.startFetch();
    while (clock.fetchesInFlight() > 0) engine.frame(1.0 / 60.0);
    micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
  }
  if (!clock.connectionFound) state.SkipWithError("the fetch failed");
  state.counters["median_us"] = percentile(micros, 0.5);
  state.counters["p99_us"] = percentile(micros, 0.99);
}
BENCHMARK(FetchFromTheGamesOwnService)->Unit(benchmark::kMicrosecond)->UseRealTime();

using bench::SilentPort;

double threadMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The hub's frame, in the main thread's processor time, while ten fetches
// wait on a service that never answers. Frames come at 60 Hz for seven
// seconds, so the ten time out once (5 s) and are topped up again.
void HubFrameWithTenFetchesInFlight(benchmark::State& state) {
  tw::log::setConsoleEcho(false);
  tw::log::Capture log;
  SilentPort silent;
  tw::Engine engine(benchOptions());
  tk::registerGame(engine);
  tk::connectTimeService(engine, tk::TimeServiceChoice{tk::TimeServiceChoice::Kind::address, silent.url()},
                         tk::InProcessClock::system);
  engine.loadSceneNow("warRoom");
  engine.frame(1.0 / 60.0);
  auto& clock = *tk::ServerClock::instance();
  std::vector<double> frameMs;
  for (auto _ : state) {
    const double start = threadMs();
    // Starting a fetch is the main thread's work too, so it is counted.
    while (clock.fetchesInFlight() < 10) clock.getCurrentTimeNow();
    engine.input().beginFrame();
    engine.frame(1.0 / 60.0);
    frameMs.push_back(threadMs() - start);
    state.PauseTiming();
    std::this_thread::sleep_for(std::chrono::microseconds(16667));
    state.ResumeTiming();
  }
  state.counters["in_flight"] = clock.fetchesInFlight();
  state.counters["timed_out"] = static_cast<double>(log.count("Error connecting to server."));
  state.counters["p99_ms"] = percentile(frameMs, 0.99);
  state.counters["max_ms"] = percentile(frameMs, 1.0);
}
BENCHMARK(HubFrameWithTenFetchesInFlight)->Unit(benchmark::kMicrosecond)->Iterations(420);

}  // namespace
