#pragma once
// "Rounded" in the game's rules: to the nearest integer, halves to even.
#include <cmath>
#include <cstdint>

namespace tw {

inline int roundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

// A product with a fraction is computed in single precision, then rounded.
inline int roundedProduct(int amount, float factor) {
  const float product = static_cast<float>(amount) * factor;
  return roundHalfEven(product);
}

}  // namespace tw
