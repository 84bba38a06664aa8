/*
 * Undoes the sRGB curve on each channel before weighting, so lightness and contrast both rest on
 * linear light.
 */
#include "art/color.h"

#include <cmath>

namespace tk::art {
namespace {

float linear(float channel) {
  return channel <= 0.04045f ? channel / 12.92f : std::pow((channel + 0.055f) / 1.055f, 2.4f);
}

}  // namespace

float luminance(Color c) { return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b); }

float lightness(Color c) {
  const float y = luminance(c);
  return y > 216.0f / 24389.0f ? 116.0f * std::cbrt(y) - 16.0f : y * 24389.0f / 27.0f;
}

float contrastRatio(Color a, Color b) {
  const float la = luminance(a), lb = luminance(b);
  // The 0.05 keeps the divisor above zero: white on black gives 1.05 / 0.05 = 21.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

}  // namespace tk::art
