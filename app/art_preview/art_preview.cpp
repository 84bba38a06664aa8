// Developer tool: paints every registered texture and writes each as a PNG
// into the given folder ("sprites/adventurer_0" becomes sprites_adventurer_0.png),
// so the art can be looked at and tuned without running the game. It also
// writes contact.png: everything on one dark sheet, as it would sit in the game.
// With --sounds it synthesises every clip instead, writes each as a WAV file
// and prints how long it took to make. With --icons it paints the game's icon
// at the sizes the desktop asks for (the build installs those).
#include "app/command_line.h"
#include "art/draw.h"
#include "art/pictures.h"
#include "art/png.h"
#include "art/register_art.h"
#include "art/register_sounds.h"
#include "platform/resources.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr const char* kProgram = "art_preview";

constexpr const char* kHelp = R"(usage: art_preview [--sounds | --icons SIZES] FOLDER [KEY_PREFIX]

Writes what the game paints and synthesises into FOLDER (made if missing), from
the same code the game uses, so art and sound can be looked at and tuned.

  (no option)       every texture as PNG, or those whose key starts with
                    KEY_PREFIX (such as icons/), and contact.png with all of them
  --sounds          every sound clip as WAV, printing how long each took to make
  --icons SIZES     the game's icon at each size in the comma-separated list
                    (such as 16,32,48), as icon_SIZE.png
  --help            show this help and exit
  --version         show the version and exit

Exit status: 0 done, 1 a file could not be written, 2 a mistake on the command line.
)";

enum class Output { textures, sounds, icons };

// "16,32,48" as sizes from 8 to 1024 pixels, or nothing.
std::optional<std::vector<int>> iconSizes(const std::string& list) {
  std::vector<int> sizes;
  std::size_t from = 0;
  // The test is <= so that a comma at the very end still yields one more, empty, item, which
  // wholeNumber refuses. "16," has size 3 and leaves from at 3, so the whole list is refused; an
  // empty list fails the same way, and a returned vector therefore holds at least one size.
  while (from <= list.size()) {
    // After the last comma find gives npos, which min turns into the end of the list. For "16,32"
    // the items end at 2 and 5, and from becomes 6, past the end.
    const std::size_t comma = std::min(list.find(',', from), list.size());
    const auto size = tk::cli::wholeNumber(std::string_view(list).substr(from, comma - from), 8, 1024);
    if (!size) return std::nullopt;
    sizes.push_back(static_cast<int>(*size));
    from = comma + 1;
  }
  return sizes;
}

// Shelf-packs the images left to right in rows no wider than `maxWidth`.
tw::ImageData contactSheet(const std::vector<const tw::ImageData*>& images, int maxWidth) {
  constexpr int pad = 8;
  struct Spot { int x, y; };
  std::vector<Spot> spots;
  int x = pad, y = pad, rowHeight = 0, width = 0;
  for (const tw::ImageData* img : images) {
    // A row is closed when the image and its right margin would pass maxWidth: with 1600, a second
    // image 800 wide at x = 816 would need 1624 and moves down. The x > pad test lets an image
    // wider than a whole row stay at the row's start instead of leaving an empty row above it.
    if (x + img->width + pad > maxWidth && x > pad) {
      x = pad;
      y += rowHeight + pad;
      rowHeight = 0;
    }
    spots.push_back({x, y});
    x += img->width + pad;
    // x already includes the margin after the image, so the widest row gives the sheet's full
    // width. An oversized image can push this beyond maxWidth.
    width = std::max(width, x);
    rowHeight = std::max(rowHeight, img->height);
  }
  // The loop adds a row's height to y when the next row begins, so the last row's height is still
  // missing and is added here.
  tw::ImageData sheet(width, y + rowHeight + pad);
  tk::art::flood(sheet, tk::art::hex(0x2b2142));
  for (std::size_t i = 0; i < images.size(); ++i) tk::art::blit(sheet, *images[i], spots[i].x, spots[i].y);
  return sheet;
}

// Writes a 44-byte header and then the samples as 16-bit PCM. A failed open or write leaves the
// stream in a failed state, so the single test at the end covers every step.
bool writeWav(const std::filesystem::path& path, const tw::SoundData& sound) {
  std::ofstream out(path, std::ios::binary);
  // Puts the lowest byte first, as WAV requires, whatever the byte order of the machine: 0x0102 in
  // two bytes goes out as 02 01.
  auto put = [&out](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((v >> (8 * i)) & 0xff));
  };
  // Two bytes per sample value. 100 values give 200 bytes of data and a RIFF size of 236.
  const auto data = static_cast<std::uint32_t>(sound.samples.size() * 2);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the file: 4 for "WAVE", 24 for the format chunk
  // and 8 for the data chunk's header make the 36.
  put(36 + data, 4);
  out.write("WAVEfmt ", 8);
  put(16, 4);
  put(1, 2);
  put(static_cast<std::uint32_t>(sound.channels), 2);
  put(static_cast<std::uint32_t>(sound.sampleRate), 4);
  // Bytes per second, then bytes per frame over all channels. One channel at 44100 gives 88200 and
  // 2; both must agree with the 16 bits per sample written next.
  put(static_cast<std::uint32_t>(sound.sampleRate * sound.channels * 2), 4);
  put(static_cast<std::uint32_t>(sound.channels * 2), 2);
  put(16, 2);
  out.write("data", 4);
  put(data, 4);
  for (std::int16_t s : sound.samples) put(static_cast<std::uint16_t>(s), 2);
  // Closing flushes what is still buffered, so a disk that fills up at the last moment shows in
  // the result.
  out.close();
  return static_cast<bool>(out);
}

// Returns the exit status so that a caller can report and leave in one statement.
int cannotWrite(const std::filesystem::path& path) {
  std::cerr << kProgram << ": cannot write " << path.string() << "\n";
  return 1;
}

int previewSounds(const std::filesystem::path& folder) {
  tw::Resources resources;
  tk::art::registerSounds(resources);
  for (const std::string& name : resources.clipNames()) {
    // The clock runs around the sound() call alone, so writing the file does not count towards the
    // time shown.
    const auto start = std::chrono::steady_clock::now();
    const tw::SoundData& sound = resources.sound(name);
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    // A slash left in the name would point into a subfolder that nothing here creates.
    std::string file = name;
    for (char& c : file)
      if (c == '/') c = '_';
    if (!writeWav(folder / (file + ".wav"), sound)) return cannotWrite(folder / (file + ".wav"));
    std::printf("%-12s %6.2f s %7.1f ms\n", name.c_str(), sound.seconds(), ms);
  }
  return 0;
}

int previewTextures(const std::filesystem::path& folder, const std::string& prefix) {
  tw::Resources resources;
  tk::art::registerArt(resources);
  int written = 0;
  // Holds pointers to the images that resources handed out, so resources must stay alive until the
  // contact sheet has been drawn.
  std::vector<const tw::ImageData*> all;
  for (const std::string& key : resources.textureKeys()) {
    // An empty prefix matches every key, which is how a run without KEY_PREFIX paints everything.
    if (!key.starts_with(prefix)) continue;
    const auto start = std::chrono::steady_clock::now();
    const tw::ImageData& image = resources.image(key);
    const auto ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::string file = key;
    for (char& c : file)
      if (c == '/') c = '_';
    if (!tk::art::writePng((folder / (file + ".png")).string(), image)) return cannotWrite(folder / (file + ".png"));
    std::printf("%-32s %4dx%-4d %7.1f ms\n", key.c_str(), image.width, image.height, ms);
    ++written;
    all.push_back(&image);
  }
  // When no key matches the prefix there is nothing to lay out, so contact.png is skipped and the
  // run still ends with status 0.
  if (!all.empty() && !tk::art::writePng((folder / "contact.png").string(), contactSheet(all, 1600)))
    return cannotWrite(folder / "contact.png");
  std::printf("%d textures\n", written);
  return 0;
}

int writeIcons(const std::filesystem::path& folder, const std::vector<int>& sizes) {
  for (const int size : sizes) {
    const auto path = folder / ("icon_" + std::to_string(size) + ".png");
    if (!tk::art::writePng(path.string(), tk::art::makeAppIcon(size))) return cannotWrite(path);
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // The last of --sounds and --icons on the line decides the output.
  Output output = Output::textures;
  std::vector<int> sizes;
  std::vector<std::string> words;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::cout << kHelp;
      return 0;
    } else if (arg == "--version") {
      std::cout << kProgram << " " << TALLOWICK_VERSION << "\n";
      return 0;
    } else if (arg == "--sounds") {
      output = Output::sounds;
    } else if (arg == "--icons") {
      // The word after --icons is consumed here, so it is not taken for the folder. A missing list
      // and a malformed one both end as nothing and get the same message.
      const auto list = i + 1 < argc ? iconSizes(argv[++i]) : std::nullopt;
      if (!list) return tk::cli::refuse(kProgram, "--icons needs sizes from 8 to 1024, such as 16,32,48");
      output = Output::icons;
      sizes = *list;
    } else if (tk::cli::looksLikeOption(arg)) {
      return tk::cli::refuse(kProgram, tk::cli::notUnderstood(arg));
    } else {
      words.push_back(arg);
    }
  }
  if (words.empty()) return tk::cli::refuse(kProgram, "no output folder given");
  const bool takesPrefix = output == Output::textures;
  // Only textures take a second word: "--sounds out icons/" is refused, naming icons/.
  if (words.size() > (takesPrefix ? 2u : 1u)) return tk::cli::refuse(kProgram, tk::cli::notUnderstood(words.back()));

  const std::filesystem::path folder = words[0];
  std::error_code error;
  // The error_code form reports a failure through error instead of throwing, and a folder that
  // already exists is no failure.
  std::filesystem::create_directories(folder, error);
  if (error) {
    std::cerr << kProgram << ": cannot make " << folder.string() << ": " << error.message() << "\n";
    return 1;
  }
  switch (output) {
    case Output::sounds: return previewSounds(folder);
    case Output::icons: return writeIcons(folder, sizes);
    case Output::textures: break;
  }
  return previewTextures(folder, words.size() > 1 ? words[1] : "");
}
