// Developer tool: paints every registered texture and writes each as a PNG
// into the given folder ("sprites/adventurer_0" becomes sprites_adventurer_0.png),
// so the art can be looked at and tuned without running the game. It also
// writes contact.png: everything on one dark sheet, as it would sit in the game.
// With --sounds it synthesises every clip instead, writes each as a WAV file
// and prints how long it took to make.
#include "art/draw.h"
#include "art/png.h"
#include "art/register_art.h"
#include "art/register_sounds.h"
#include "platform/resources.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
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

void writeWav(const std::filesystem::path& path, const tw::SoundData& sound) {
  std::ofstream out(path, std::ios::binary);
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  const auto data = static_cast<std::uint32_t>(sound.samples.size() * 2);
  out.write("RIFF", 4);
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);
  put(static_cast<std::uint32_t>(sound.channels), 2);
  put(static_cast<std::uint32_t>(sound.sampleRate), 4);
  put(static_cast<std::uint32_t>(sound.sampleRate * sound.channels * 2), 4);
  put(static_cast<std::uint32_t>(sound.channels * 2), 2);
  put(16, 2);
  out.write("data", 4);
  put(data, 4);
  for (std::int16_t s : sound.samples) put(static_cast<std::uint16_t>(s), 2);
}

int previewSounds(const std::filesystem::path& folder) {
  tw::Resources resources;
  tk::art::registerSounds(resources);
  for (const std::string& name : resources.clipNames()) {
    const auto start = std::chrono::steady_clock::now();
    const tw::SoundData& sound = resources.sound(name);
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::string file = name;
    for (char& c : file)
      if (c == '/') c = '_';
    writeWav(folder / (file + ".wav"), sound);
    std::printf("%-12s %6.2f s %7.1f ms\n", name.c_str(), sound.seconds(), ms);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: art_preview OUTPUT_FOLDER [KEY_PREFIX | --sounds]\n");
    return 2;
  }
  const std::filesystem::path folder = argv[1];
  const std::string prefix = argc > 2 ? argv[2] : "";
  std::filesystem::create_directories(folder);
  if (prefix == "--sounds") return previewSounds(folder);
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
