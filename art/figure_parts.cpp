/*
 * Paints eyes and floor shadows straight into a caller's image, and turns painted frames into
 * finished sheets. makeSheet hands the painter a blank image per frame, so painters work in frame
 * coordinates, and copies it into the row once the painter returns. A painter can call
 * finishFigure as one of its steps; whatever it draws afterwards gets no ink and lies over the
 * outline.
 */
#include "art/figure_parts.h"

#include "art/palette.h"

namespace tk::art {

void drawEye(tw::ImageData& img, Vec2 c, float rx, float ry, Color iris, bool closed) {
  if (closed) {
    // A squeezed "> <" reads as pain at any size.
    const float w = std::max(1.5f, rx * 0.55f);
    fill(img, line({c.x - rx, c.y - ry * 0.6f}, {c.x + rx * 0.6f, c.y}, w), pal::ink);
    fill(img, line({c.x + rx * 0.6f, c.y}, {c.x - rx, c.y + ry * 0.6f}, w), pal::ink);
    return;
  }
  fill(img, Ellipse{c, rx, ry}, pal::ink);
  fill(img, Ellipse{{c.x, c.y + ry * 0.3f}, rx * 0.7f, ry * 0.45f}, mix(pal::ink, iris, 0.8f));
  fill(img, Circle{{c.x - rx * 0.3f, c.y - ry * 0.38f}, std::max(1.0f, rx * 0.42f)}, pal::white);
  fill(img, Circle{{c.x + rx * 0.35f, c.y + ry * 0.35f}, std::max(0.6f, rx * 0.18f)}, withAlpha(pal::white, 0.8f));
}

void drawGroundShadow(tw::ImageData& img, Vec2 c, float rx, float ry, float opacity) {
  fill(img, Ellipse{c, rx, ry}, Radial{c, rx, withAlpha(pal::ink, opacity), withAlpha(pal::ink, opacity * 0.3f)});
}

void finishFigure(tw::ImageData& img, float outline, Vec2 shadowCentre, float shadowRx, float shadowRy) {
  // Inking comes before the shadow exists, otherwise the shadow would join the silhouette and be
  // outlined too. A new image is needed because the shadow must lie beneath the figure.
  outlineSilhouette(img, outline, pal::ink);
  tw::ImageData out(img.width, img.height);
  drawGroundShadow(out, shadowCentre, shadowRx, shadowRy);
  blit(out, img, 0, 0);
  img = std::move(out);
}

tw::ImageData makeSheet(const SheetLayout& layout, const std::function<void(tw::ImageData&, int)>& paint) {
  tw::ImageData sheet(layout.width(), layout.height());
  for (int i = 0; i < layout.frames; ++i) {
    tw::ImageData frame(layout.frameWidth, layout.frameHeight);
    paint(frame, i);
    blit(sheet, frame, i * layout.frameWidth, 0);
  }
  return sheet;
}

tw::ImageData halve(const tw::ImageData& img) {
  // Integer division drops the last row or column of an odd-sized image.
  tw::ImageData out(img.width / 2, img.height / 2);
  for (int y = 0; y < out.height; ++y)
    for (int x = 0; x < out.width; ++x) {
      float sum[4] = {0, 0, 0, 0};
      for (int k = 0; k < 4; ++k) {
        const std::uint8_t* p = img.pixel(x * 2 + k % 2, y * 2 + k / 2);
        const float a = p[3] / 255.0f;
        // Colour is weighted by alpha so clear pixels do not darken edges: one opaque pixel of red
        // 200 among three clear ones gives red 200 at quarter alpha, not red 50.
        for (int c = 0; c < 3; ++c) sum[c] += p[c] * a;
        sum[3] += a;
      }
      std::uint8_t* q = out.pixel(x, y);
      // A fully clear block has no weight to divide by, so its colour is set to 0.
      for (int c = 0; c < 3; ++c) q[c] = sum[3] > 0 ? static_cast<std::uint8_t>(sum[c] / sum[3] + 0.5f) : 0;
      q[3] = toByte(sum[3] / 4);
    }
  return out;
}

}  // namespace tk::art
