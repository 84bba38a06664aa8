#pragma once
// The game's one random source. Draws happen in the order the rules give, so a
// seed and a script always replay the same game.
#include <cstdint>

namespace tw {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // Uniform integer from `lower` inclusive to `upper` exclusive; `lower` when the range is empty.
  int range(int lower, int upper);
  // Uniform real from the closed interval [lower, upper].
  float range(float lower, float upper);
  // Uniform real from [0, 1].
  float value() { return range(0.0f, 1.0f); }

  std::uint64_t next();  // raw 64-bit draw (xoshiro256**)

 private:
  std::uint64_t s_[4]{};
};

}  // namespace tw
