#pragma once
// A small seeded generator (splitmix64). Every picture and clip seeds its own,
// so the same key always gives the same pixels and the same samples, whatever
// was made before it.
#include <cstdint>

namespace tk::art {

class Random {
 public:
  explicit constexpr Random(std::uint64_t seed) : state_(seed) {}
  constexpr std::uint64_t next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    return z ^ (z >> 31);
  }
  // Uniform in [0, 1).
  constexpr float unit() { return static_cast<float>(next() >> 40) / static_cast<float>(1ull << 24); }
  constexpr float range(float lo, float hi) { return lo + (hi - lo) * unit(); }
  // Uniform in [0, n).
  constexpr int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<std::uint64_t>(n)); }

 private:
  std::uint64_t state_;
};

// Mixes integers into one well-spread 32-bit hash; the basis of lattice noise.
constexpr std::uint32_t hash32(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
  std::uint32_t h = a * 0x8da6b343u ^ b * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 15;
  h *= 0x2c1b3c6du;
  h ^= h >> 12;
  h *= 0x297a2d39u;
  h ^= h >> 15;
  return h;
}

}  // namespace tk::art
