#pragma once
// Colours as the painters use them: straight (not premultiplied) alpha in 0..1,
// channels in sRGB. Conversions to 8-bit and to perceptual lightness live here
// so the palette, the tile styles and their tests agree on one definition.
#include <algorithm>
#include <cstdint>

namespace tk::art {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
  constexpr bool operator==(const Color&) const = default;
};

// 0xRRGGBB, fully opaque.
constexpr Color hex(std::uint32_t rgb, float alpha = 1.0f) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, alpha};
}

constexpr Color withAlpha(Color c, float a) { return {c.r, c.g, c.b, a}; }

constexpr Color mix(Color a, Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Towards white (t > 0) or towards black (t < 0), keeping alpha.
constexpr Color shade(Color c, float t) {
  return t >= 0 ? mix(c, Color{1, 1, 1, c.a}, t) : mix(c, Color{0, 0, 0, c.a}, -t);
}

struct Rgba8 {
  std::uint8_t r = 0, g = 0, b = 0, a = 255;
  constexpr bool operator==(const Rgba8&) const = default;
};

constexpr std::uint8_t toByte(float v) {
  return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
constexpr Rgba8 toRgba8(Color c) { return {toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a)}; }
constexpr Color fromRgba8(Rgba8 c) {
  return {static_cast<float>(c.r) / 255.0f, static_cast<float>(c.g) / 255.0f, static_cast<float>(c.b) / 255.0f,
          static_cast<float>(c.a) / 255.0f};
}

// Relative luminance (0..1) as used for contrast ratios.
float luminance(Color c);
// CIE L* (0..100): how light a colour looks, independent of hue.
float lightness(Color c);
// Contrast ratio of two opaque colours, 1..21.
float contrastRatio(Color a, Color b);

}  // namespace tk::art
