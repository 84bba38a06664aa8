#pragma once
// How long the game's own work takes per frame (updating and building the draw
// calls, not the graphics driver), printed at exit when TALLOWICK_FRAME_STATS is set.
#include <chrono>
#include <array>
#include <cstdio>
#include <vector>

namespace tw::sfml {

class FrameStats {
 public:
  using Clock = std::chrono::steady_clock;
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
