#pragma once
// How much processor time the game's own work takes per frame (updating and
// building the draw calls, not the graphics driver), printed at exit when
// TALLOWICK_FRAME_STATS is set. Thread time, not wall time, so a busy machine
// does not inflate it.
#include <array>
#include <cstdio>
#include <vector>

namespace tw::sfml {

// Processor time of the calling thread, in milliseconds.
double threadMs();

class FrameStats {
 public:
  // `timedDriverCalls`: how many driver calls the paint timed. Reading the
  // thread's clock is a system call of about a microsecond that an unmeasured
  // game does not make; the pair around each timed call leaves one read's cost
  // in the paint, as the pairs around the update and the paint leave one each.
  // That share is taken out when the figures are printed, and said.
  void add(double updateMs, double paintMs, int timedDriverCalls) {
    update_.push_back(updateMs);
    paint_.push_back(paintMs);
    reads_.push_back(timedDriverCalls + 1);
  }
  void firstFrameShown(double msSinceStart) { firstFrame_ = msSinceStart; }
  // Measures a clock read (here, so the start-up does not pay for it) and prints.
  void print(std::FILE* out) const;

 private:
  std::vector<double> update_, paint_;
  std::vector<int> reads_;  // clock reads left in each frame's paint
  double firstFrame_ = 0.0;
};

}  // namespace tw::sfml
