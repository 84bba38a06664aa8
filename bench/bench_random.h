#pragma once
// The benches pick directions and new tiles with a generator of their own, so
// the game's random source draws exactly as it does in play.
#include <cstdint>

namespace bench {

struct Xorshift {
  std::uint64_t s = 0x9E3779B97F4A7C15ull;
  std::uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
};

}  // namespace bench
