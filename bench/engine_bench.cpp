// The engine's own costs: one frame of a busy scene, and a headless start.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/engine.h"
#include "scenes/game.h"

namespace {

// A component with nothing to do each frame, waiting on a long sequence.
class Waiter : public tw::Component {
 public:
  tw::Sequence waitLong() {
    for (;;) co_await tw::seconds(1000.0f);
  }
};

class Ticker : public tw::Component {
 public:
  int ticks = 0;
  tw::Sequence waitLong() {
    for (;;) co_await tw::seconds(1000.0f);
  }

 protected:
  void onUpdate() override { ++ticks; }
};

tw::EngineOptions benchOptions() {
  tw::EngineOptions o;
  o.dataDir = std::filesystem::temp_directory_path() / "tallowick-bench";
  return o;
}

// A frame of 100 objects with ten `Part`s each, every one waiting on a long sequence.
template <class Part>
void FrameWithThousandOf(benchmark::State& state) {
  tw::Engine engine(benchOptions());
  for (int i = 0; i < 100; ++i) {
    auto& o = engine.createObject("o" + std::to_string(i));
    for (int j = 0; j < 10; ++j) {
      auto& part = o.addComponent<Part>();
      part.startSequence(part.waitLong());
    }
  }
  engine.frame(1.0 / 60.0);
  for (auto _ : state) {
    engine.input().beginFrame();
    engine.frame(1.0 / 60.0);
  }
  state.counters["components"] = static_cast<double>(engine.componentCount());
  state.counters["sequences"] = static_cast<double>(engine.sequenceCount());
}

// 1,000 idle components and 1,000 sequences waiting: what a frame costs when
// nothing has work to do, which should be next to nothing.
void FrameWithThousandIdleComponentsAndWaitingSequences(benchmark::State& state) { FrameWithThousandOf<Waiter>(state); }
BENCHMARK(FrameWithThousandIdleComponentsAndWaitingSequences)->Unit(benchmark::kMicrosecond);

// 1,000 components updating and 1,000 sequences waiting.
void FrameWithThousandComponentsAndSequences(benchmark::State& state) { FrameWithThousandOf<Ticker>(state); }
BENCHMARK(FrameWithThousandComponentsAndSequences)->Unit(benchmark::kMicrosecond);

// From nothing to the first frame of the game's first scene, as the headless runner does it.
void HeadlessStartToFirstFrame(benchmark::State& state) {
  for (auto _ : state) {
    tw::Engine engine(benchOptions());
    tk::registerGame(engine);
    engine.loadSceneNow(tk::firstScene());
    engine.frame(1.0 / 60.0);
    benchmark::DoNotOptimize(engine.componentCount());
  }
}
BENCHMARK(HeadlessStartToFirstFrame)->Unit(benchmark::kMillisecond);

}  // namespace
