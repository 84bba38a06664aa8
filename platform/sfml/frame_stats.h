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
  void add(double updateMs, double paintMs) {
    update_.push_back(updateMs);
    paint_.push_back(paintMs);
  }
  void firstFrameShown(double msSinceStart) { firstFrame_ = msSinceStart; }
  void print(std::FILE* out) const;

 private:
  std::vector<double> update_, paint_;
  double firstFrame_ = 0.0;
};

}  // namespace tw::sfml
