/*
 * Measures signed distances to shapes, evaluates gradients and composites pixels with straight
 * alpha. The filling templates turn a shape's distance into coverage, and blend does the actual
 * mixing, as it does for blit and both silhouette passes. Those passes derive a mask from the
 * alpha already in the image, then rebuild the image over it, so they must run after the parts
 * they should surround. The noise functions stand apart: they depend only on their arguments, so
 * equal inputs repeat the same pattern.
 */
#include "art/draw.h"

#include "art/random.h"

#include <numbers>

namespace tk::art {

Vec2 rotate(Vec2 p, Vec2 centre, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  const Vec2 d = p - centre;
  return {centre.x + d.x * c - d.y * s, centre.y + d.x * s + d.y * c};
}

float Ellipse::distance(float x, float y) const {
  Vec2 p = Vec2{x, y} - c;
  // Turning the point back by the angle lets the rest work with an axis-aligned ellipse at the
  // origin.
  if (angle != 0.0f) p = rotate(p, {}, -angle);
  // A close approximation of the true distance that stays well-behaved for
  // long thin ellipses, which a plain scaled circle does not.
  const float k0 = length(Vec2{p.x / rx, p.y / ry});
  const float k1 = length(Vec2{p.x / (rx * rx), p.y / (ry * ry)});
  // At the centre both lengths are zero and the quotient is undefined; the nearest edge is the
  // smaller radius away.
  if (k1 < 1e-6f) return -std::min(rx, ry);
  return k0 * (k0 - 1.0f) / k1;
}

float RoundRect::distance(float x, float y) const {
  const float cx = (x0 + x1) * 0.5f, cy = (y0 + y1) * 0.5f;
  // Half-sizes of the inner box whose edges, pushed out by radius, form the outline. For a 10 by
  // 10 box with radius 2, hx is 3; a point on the right edge has qx = 2, and 2 - 2 gives 0.
  const float hx = (x1 - x0) * 0.5f - radius, hy = (y1 - y0) * 0.5f - radius;
  const float qx = std::abs(x - cx) - hx, qy = std::abs(y - cy) - hy;
  const float outside = length(Vec2{std::max(qx, 0.0f), std::max(qy, 0.0f)});
  return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Capsule::distance(float x, float y) const {
  const Vec2 pa = Vec2{x, y} - a, ba = b - a;
  const float len2 = dot(ba, ba);
  // h is the nearest position along the axis, held to the ends so the caps are round. Coincident
  // ends would divide by zero, so they use a and ra.
  const float h = len2 > 0 ? std::clamp(dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
  return length(pa - ba * h) - (ra + (rb - ra) * h);
}

float Polygon::distance(float x, float y) const {
  const Vec2 p{x, y};
  float best = 1e30f;
  bool inside = false;
  const std::size_t n = points.size();
  // j trails i and starts at the last point, which closes the outline. Without points the loop
  // never runs and everything counts as far outside.
  for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
    const Vec2 a = points[j], b = points[i];
    const Vec2 e = b - a, w = p - a;
    const float h = std::clamp(dot(w, e) / std::max(dot(e, e), 1e-12f), 0.0f, 1.0f);
    const Vec2 d = w - e * h;
    best = std::min(best, dot(d, d));
    // Each edge crossed by a ray towards larger x flips inside. The differing y tests also
    // guarantee that e.y is not zero, and count a shared vertex consistently.
    if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) * e.x / e.y) inside = !inside;
  }
  const float dist = std::sqrt(best);
  return inside ? -dist : dist;
}

Box Polygon::bounds() const {
  Box b{1e30f, 1e30f, -1e30f, -1e30f};
  for (const Vec2& p : points) b = join(b, Box{p.x, p.y, p.x, p.y});
  return b;
}

Polygon star(Vec2 centre, int points, float outer, float inner, float angle) {
  Polygon poly;
  for (int i = 0; i < points * 2; ++i) {
    // The quarter turn back puts the first tip straight up, as y points down. Five points make ten
    // vertices 36 degrees apart, alternating outer and inner.
    const float a = angle - std::numbers::pi_v<float> / 2 + std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
    const float r = i % 2 == 0 ? outer : inner;
    poly.points.push_back({centre.x + std::cos(a) * r, centre.y + std::sin(a) * r});
  }
  return poly;
}

Polygon regular(Vec2 centre, int sides, float radius, float angle) {
  Polygon poly;
  for (int i = 0; i < sides; ++i) {
    const float a = angle - std::numbers::pi_v<float> / 2 + 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(sides);
    poly.points.push_back({centre.x + std::cos(a) * radius, centre.y + std::sin(a) * radius});
  }
  return poly;
}

Color Linear::operator()(float x, float y) const {
  const Vec2 d = pb - pa;
  // The floor on the divisor makes coincident ends yield colour a instead of dividing by zero.
  const float t = std::clamp(dot(Vec2{x, y} - pa, d) / std::max(dot(d, d), 1e-12f), 0.0f, 1.0f);
  return mix(a, b, t);
}

Color Radial::operator()(float x, float y) const {
  return mix(inner, outer, std::clamp(length(Vec2{x, y} - c) / r, 0.0f, 1.0f));
}

Linear topLit(Color base, float y0, float y1, float light, float dark) {
  return Linear{{0, y0}, shade(base, light), {0, y1}, shade(base, -dark)};
}

void blend(tw::ImageData& img, int x, int y, Color c, float coverage) {
  if (x < 0 || y < 0 || x >= img.width || y >= img.height) return;
  const float sa = std::clamp(c.a * coverage, 0.0f, 1.0f);
  if (sa <= 0.0f) return;
  std::uint8_t* p = img.pixel(x, y);
  const float da = static_cast<float>(p[3]) / 255.0f;
  // Colours are stored unpremultiplied, so each channel is weighted by alpha and divided by the
  // result, which is above zero because sa is. Half-covered white over opaque black gives oa = 1
  // and a channel of 0.5, stored as 128.
  const float oa = sa + da * (1.0f - sa);
  auto channel = [&](float s, std::uint8_t d) {
    return (s * sa + static_cast<float>(d) / 255.0f * da * (1.0f - sa)) / oa;
  };
  p[0] = toByte(channel(c.r, p[0]));
  p[1] = toByte(channel(c.g, p[1]));
  p[2] = toByte(channel(c.b, p[2]));
  p[3] = toByte(oa);
}

namespace {

// The image drawn over a solid layer made from a per-pixel alpha mask.
void underlay(tw::ImageData& img, const std::vector<float>& mask, Color c) {
  tw::ImageData out(img.width, img.height);
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const float m = mask[static_cast<std::size_t>(y) * img.width + x];
      if (m > 0) blend(out, x, y, c, m);
      const std::uint8_t* s = img.pixel(x, y);
      // Alpha travels as coverage, so the colour itself is passed as opaque; otherwise alpha would
      // count twice.
      if (s[3] > 0) blend(out, x, y, fromRgba8({s[0], s[1], s[2], 255}), static_cast<float>(s[3]) / 255.0f);
    }
  img = std::move(out);
}

}  // namespace

void outlineSilhouette(tw::ImageData& img, float radius, Color ink) {
  const int r = static_cast<int>(std::ceil(radius));
  std::vector<float> mask(static_cast<std::size_t>(img.width) * img.height, 0.0f);
  // Dilate the alpha by a disc: each pixel takes the strongest neighbour,
  // weighted so the outer edge stays anti-aliased.
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      float best = 0;
      for (int dy = -r; dy <= r && best < 1.0f; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
          const int sx = x + dx, sy = y + dy;
          if (sx < 0 || sy < 0 || sx >= img.width || sy >= img.height) continue;
          const float a = static_cast<float>(img.pixel(sx, sy)[3]) / 255.0f;
          if (a <= 0) continue;
          // Full weight up to radius - 0.5, none from radius + 0.5. With radius 2, a neighbour 1
          // away counts fully and one 2 away counts half.
          const float edge = std::clamp(radius + 0.5f - std::sqrt(static_cast<float>(dx * dx + dy * dy)), 0.0f, 1.0f);
          best = std::max(best, a * edge);
        }
      mask[static_cast<std::size_t>(y) * img.width + x] = best;
    }
  underlay(img, mask, ink);
}

void glow(tw::ImageData& img, int radius, Color c, float strength) {
  const int w = img.width, h = img.height;
  std::vector<float> a(static_cast<std::size_t>(w) * h), tmp(a.size());
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) a[static_cast<std::size_t>(y) * w + x] = static_cast<float>(img.pixel(x, y)[3]) / 255.0f;
  // Two passes of a separable box blur approximate a soft gaussian halo.
  for (int pass = 0; pass < 2; ++pass) {
    // Rows go from a into tmp and columns back into a, so no sum reads values already blurred in
    // its own direction.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) {
          const int sx = x + k;
          if (sx >= 0 && sx < w) sum += a[static_cast<std::size_t>(y) * w + sx];
        }
        // The divisor stays the full window even at the borders, so outside pixels count as
        // transparent. Two passes can spread alpha up to twice radius along each axis.
        tmp[static_cast<std::size_t>(y) * w + x] = sum / static_cast<float>(2 * radius + 1);
      }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        float sum = 0;
        for (int k = -radius; k <= radius; ++k) {
          const int sy = y + k;
          if (sy >= 0 && sy < h) sum += tmp[static_cast<std::size_t>(sy) * w + x];
        }
        a[static_cast<std::size_t>(y) * w + x] = sum / static_cast<float>(2 * radius + 1);
      }
  }
  for (float& v : a) v = std::min(1.0f, v * strength);
  underlay(img, a, c);
}

void blit(tw::ImageData& dst, const tw::ImageData& src, int x, int y) {
  for (int sy = 0; sy < src.height; ++sy)
    for (int sx = 0; sx < src.width; ++sx) {
      const std::uint8_t* s = src.pixel(sx, sy);
      if (s[3] == 0) continue;
      blend(dst, x + sx, y + sy, fromRgba8({s[0], s[1], s[2], 255}), static_cast<float>(s[3]) / 255.0f);
    }
}

void fade(tw::ImageData& img, float alpha) {
  // Alpha is every fourth byte, starting at index 3; colours stay untouched.
  for (std::size_t i = 3; i < img.rgba.size(); i += 4)
    img.rgba[i] = toByte(static_cast<float>(img.rgba[i]) / 255.0f * alpha);
}

namespace {

// The slope is zero at 0 and 1, so neighbouring noise cells join without creases.
float smooth(float t) { return t * t * (3.0f - 2.0f * t); }

float lattice(int ix, int iy, std::uint32_t seed, int period) {
  // The remainder of a negative number is negative, so a period is added before the second one:
  // with period 4, column -1 becomes 3.
  if (period > 0) ix = ((ix % period) + period) % period;
  return static_cast<float>(hash32(static_cast<std::uint32_t>(ix), static_cast<std::uint32_t>(iy), seed) >> 8) /
         static_cast<float>(1u << 24);
}

}  // namespace

float valueNoise(float x, float y, float cell, std::uint32_t seed, int periodX) {
  const float fx = x / cell, fy = y / cell;
  // Rounding down rather than towards zero keeps the fractions in 0..1 for negative coordinates
  // too: -0.5 lies in cell -1 at 0.5.
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const float tx = smooth(fx - static_cast<float>(ix)), ty = smooth(fy - static_cast<float>(iy));
  // The period is counted in cells: 256 pixels with cells of 64 repeat after 4 columns.
  const int period = periodX > 0 ? static_cast<int>(std::lround(static_cast<float>(periodX) / cell)) : 0;
  const float a = lattice(ix, iy, seed, period), b = lattice(ix + 1, iy, seed, period);
  const float c = lattice(ix, iy + 1, seed, period), d = lattice(ix + 1, iy + 1, seed, period);
  return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * ty;
}

float fractalNoise(float x, float y, float cell, int octaves, std::uint32_t seed, int periodX) {
  float sum = 0, weight = 0, amp = 1;
  // Cells under one pixel are skipped. Halving the cell doubles the columns per period, so every
  // octave still repeats at periodX.
  for (int i = 0; i < octaves && cell >= 1.0f; ++i) {
    sum += valueNoise(x, y, cell, seed + static_cast<std::uint32_t>(i) * 7919u, periodX) * amp;
    weight += amp;
    amp *= 0.5f;
    cell *= 0.5f;
  }
  // Dividing by the summed weights, 1.75 for three octaves, keeps the range; with no octave run,
  // the middle value stands in.
  return weight > 0 ? sum / weight : 0.5f;
}

}  // namespace tk::art
