// Developer tool: paints every registered texture and writes each as a PNG
// into the given folder ("sprites/adventurer_0" becomes sprites_adventurer_0.png),
// so the art can be looked at and tuned without running the game. It also
// writes contact.png: everything on one dark sheet, as it would sit in the game.
#include "art/draw.h"
#include "art/png.h"
#include "art/register_art.h"
#include "platform/resources.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Shelf-packs the images left to right in rows no wider than `maxWidth`.
tw::ImageData contactSheet(const std::vector<const tw::ImageData*>& images, int maxWidth) {
  constexpr int pad = 8;
  struct Spot { int x, y; };
  std::vector<Spot> spots;
  int x = pad, y = pad, rowHeight = 0, width = 0;
  for (const tw::ImageData* img : images) {
    if (x + img->width + pad > maxWidth && x > pad) {
      x = pad;
      y += rowHeight + pad;
      rowHeight = 0;
    }
    spots.push_back({x, y});
    x += img->width + pad;
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, img->height);
  }
  tw::ImageData sheet(width, y + rowHeight + pad);
  tk::art::flood(sheet, tk::art::hex(0x2b2142));
  for (std::size_t i = 0; i < images.size(); ++i) tk::art::blit(sheet, *images[i], spots[i].x, spots[i].y);
  return sheet;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: art_preview OUTPUT_FOLDER [KEY_PREFIX]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string prefix = argc > 2 ? argv[2] : "";
  std::filesystem::create_directories(folder);
  tw::Resources resources;
  tk::art::registerArt(resources);
  int written = 0;
  std::vector<const tw::ImageData*> all;
  for (const std::string& key : resources.textureKeys()) {
    if (!key.starts_with(prefix)) continue;
    const auto start = std::chrono::steady_clock::now();
    const tw::ImageData& image = resources.image(key);
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::string file = key;
    for (char& c : file)
      if (c == '/') c = '_';
    if (!tk::art::writePng((folder / (file + ".png")).string(), image)) {
      std::fprintf(stderr, "cannot write %s\n", file.c_str());
      return 1;
    }
    std::printf("%-32s %4dx%-4d %7.1f ms\n", key.c_str(), image.width, image.height, ms);
    ++written;
    all.push_back(&image);
  }
  if (!all.empty()) tk::art::writePng((folder / "contact.png").string(), contactSheet(all, 1600));
  std::printf("%d textures\n", written);
  return 0;
}
