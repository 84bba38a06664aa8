// libFuzzer target for the game's own load paths. The input becomes the save
// files the board screen reads (player, board with its adventurer, spells);
// the game starts on the board with them, makes a few moves, dumps its state
// and quits, which saves. Whatever the files hold, none of that may crash,
// overflow, hang or leak.
//
// The first byte picks how the input becomes files:
// - even: edits of whole records. The rest is read as edits of six bytes: a
//   file, a member (a number, a flag, a text, an enumeration or one entry of
//   an array, counted in file order) and four bytes for its new value. Every
//   member can reach any value in a few steps, which raw mutation of a stream
//   seldom finds (a shield count of two thousand million, a status of 512).
// - odd: the rest is one file as it stands, put where its root says it goes.
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/script_runner.h"
#include "platform/log.h"
#include "player/save/nrbf/reader.h"
#include "player/save/record_fields.h"
#include "player/save/record_mapping.h"
#include "player/save/save_kinds.h"
#include "scenes/game.h"
#include "tests/player/save/record_samples.h"

namespace {

namespace fs = std::filesystem;
using tk::save::SaveKind;

const fs::path& dataDir() {
  static const fs::path dir = [] {
    const fs::path base = fs::exists("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
    return base / ("tallowick-game-fuzz-" + std::to_string(::getpid()));
  }();
  return dir;
}

void put(SaveKind kind, std::span<const std::uint8_t> bytes) {
  std::ofstream out(dataDir().string() + std::string(tk::save::saveFileInfo(kind).literal), std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Sets the leaf member numbered `target` (in file order, arrays entry by
// entry, nested records inside) to `raw`.
class LeafEditor {
 public:
  LeafEditor(std::size_t target, std::uint32_t raw) : target_(target), raw_(raw) {}

  template <class T>
  void field(std::string_view, T& v) {
    if constexpr (tk::save::IsStdArray<T>::value) {
      for (auto& item : v) leaf(item);
    } else if constexpr (tk::save::SavedRecord<T>) {
      tk::save::describe(*this, v);
    } else {
      leaf(v);
    }
  }

 private:
  template <class T>
  void leaf(T& v) {
    if (next_++ != target_) return;
    if constexpr (std::is_same_v<T, bool>)
      v = raw_ & 1;
    else if constexpr (std::is_same_v<T, float>)
      v = std::bit_cast<float>(raw_);
    else if constexpr (std::is_same_v<T, std::string>)
      v.assign(reinterpret_cast<const char*>(&raw_), 1 + raw_ % 4);  // bytes of any kind, UTF-8 or not
    else
      v = static_cast<T>(static_cast<std::int32_t>(raw_));
  }

  std::size_t target_;
  std::uint32_t raw_;
  std::size_t next_ = 0;
};

template <class R>
void edit(R& record, std::uint8_t member, std::uint32_t raw) {
  LeafEditor editor(member, raw);
  if constexpr (requires { record.size(); }) {
    if (record.empty()) return;
    tk::save::describe(editor, record[member % record.size()]);
  } else {
    tk::save::describe(editor, record);
  }
}

void editedRecords(std::span<const std::uint8_t> edits) {
  tk::Player player = tk::test::filledPlayer();
  tk::SavedGameState board = tk::test::filledBoard();
  std::vector<tk::Spell> SpellPanel = tk::test::filledSpells();
  for (std::size_t at = 0; at + 6 <= edits.size(); at += 6) {
    std::uint32_t raw = 0;
    std::memcpy(&raw, edits.data() + at + 2, 4);
    switch (edits[at] % 3) {
      case 0: edit(player, edits[at + 1], raw); break;
      case 1: edit(board, edits[at + 1], raw); break;
      default: edit(SpellPanel, edits[at + 1], raw); break;
    }
  }
  put(SaveKind::player, tk::save::encodeRecord(player));
  put(SaveKind::board, tk::save::encodeRecord(board));
  put(SaveKind::spells, tk::save::encodeRecord(SpellPanel));
}

void fileAsItStands(std::span<const std::uint8_t> bytes) {
  try {
    if (const auto kind = tk::save::kindOf(tk::nrbf::decode(bytes))) return put(*kind, bytes);
  } catch (const std::exception&) {
  }
  constexpr SaveKind read[] = {SaveKind::player, SaveKind::board, SaveKind::spells};
  put(read[bytes.size() % 3], bytes);
}

// Moves each way with time for their animations, for the adventurer and the hits.
constexpr const char* kScript = "frames 3\nkey D\nwait 0.4\nkey W\nwait 0.4\nswipe left\nwait 1.2\ndump\n";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  tw::log::setConsoleEcho(false);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  std::error_code ec;
  fs::remove_all(dataDir(), ec);
  fs::create_directories(dataDir());
  const std::span<const std::uint8_t> rest(data + 1, size - 1);
  if (data[0] % 2 == 0)
    editedRecords(rest);
  else
    fileAsItStands(rest);

  tw::EngineOptions options;
  options.dataDir = dataDir();
  options.seed = 7;
  {
    tw::Engine engine(options);
    tk::registerGame(engine);
    engine.loadSceneNow("board");
    std::ostringstream out;
    tw::ScriptRunner runner(engine, out);
    std::istringstream script(kScript);
    (void)runner.run(script);
  }
  fs::remove_all(dataDir(), ec);
  return 0;
}
