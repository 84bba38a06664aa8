#include "player/save/save_system.h"

#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "platform/data_folder.h"
#include "platform/log.h"
#include "player/save/record_mapping.h"
#include "player/save/save_kinds.h"

namespace tk {
namespace {

using save::SaveKind;

std::string_view literalOf(SaveKind kind) { return save::saveFileInfo(kind).literal; }

// A copy of the record is taken now; the folder's writer thread encodes it and
// puts it on disk (six encodings cost a frame more than six copies), and a
// failure of either is logged when the folder reports its writes.
template <class T>
bool saveFile(SaveKind kind, const T& record) {
  tw::DataFolder& folder = tw::DataFolder::current();
  // A folder that cannot hold files was reported once when the game started.
  if (folder.problem()) return false;
  folder.replaceSoon(literalOf(kind), [record] { return save::encodeRecord(record); });
  return true;
}

std::string joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& n : names) out += (out.empty() ? "" : ", ") + n;
  return out;
}

// Says what a file held that the record does not take as it stands, and asks
// the folder to keep the file before it is first replaced if saving the
// record would lose any of it.
void report(tw::DataFolder& folder, std::string_view literal, const save::LoadNotes& notes) {
  const std::string path = folder.fullPath(literal);
  if (!notes.missing.empty())
    tw::log::warning("Save file " + path + " lacks the members " + joined(notes.missing) + "; they keep their initial values.");
  if (!notes.unknown.empty())
    tw::log::warning("Save file " + path + " has members the game does not know: " + joined(notes.unknown) +
                     "; they are left out.");
  for (const std::string& change : notes.changed) tw::log::warning("Save file " + path + ": " + change + ".");
  for (const std::string& value : notes.unnamed) tw::log::warning("Save file " + path + ": " + value + "; it is kept as it is.");
  if (notes.lossy()) folder.keepBeforeReplacing(literal, "lossy");
}

enum class Found { record, none, leftInPlace };

template <class T>
struct LoadResult {
  Found found = Found::none;
  std::optional<T> record;
};

// Reads a file that is there; one that cannot be read is set aside so that
// nothing the player had is ever overwritten.
template <class T>
LoadResult<T> loadFile(SaveKind kind) {
  tw::DataFolder& folder = tw::DataFolder::current();
  const std::string_view literal = literalOf(kind);
  if (!folder.exists(literal)) return {};
  std::string error;
  if (auto bytes = folder.read(literal, save::kLargestSaveFile, &error)) {
    try {
      save::LoadNotes notes;
      T record = save::decodeRecord<T>(*bytes, &notes);
      report(folder, literal, notes);
      return {Found::record, std::move(record)};
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  const std::string path = folder.fullPath(literal);
  std::string asideError;
  if (auto aside = folder.moveAside(literal, "corrupt", &asideError)) {
    tw::log::error("Save file " + path + " cannot be read (" + error + "); moved it aside to " + *aside + ".");
    return {};
  }
  tw::log::error("Save file " + path + " cannot be read (" + error + ") and cannot be moved aside (" + asideError +
                 "); it is left in place.");
  return {Found::leftInPlace, std::nullopt};
}

template <class T>
std::optional<T> loadOrReport(SaveKind kind, tw::log::Level level, std::string_view missingLine) {
  LoadResult<T> r = loadFile<T>(kind);
  if (r.found == Found::record) return std::move(r.record);
  tw::log::write(level, missingLine);
  return std::nullopt;
}

}  // namespace

namespace {

// The holds open now, and the record the last of them will write.
int playerSaveHolds = 0;
std::optional<Player> heldPlayer;

}  // namespace

bool SaveSystem::saveData(const Player& player) {
  if (playerSaveHolds > 0) {
    heldPlayer = player;
    return true;
  }
  return saveFile(SaveKind::player, player);
}

SaveSystem::PlayerSaveHold::PlayerSaveHold() { ++playerSaveHolds; }

SaveSystem::PlayerSaveHold::~PlayerSaveHold() {
  if (--playerSaveHolds > 0 || !heldPlayer) return;
  const Player last = std::move(*heldPlayer);
  heldPlayer.reset();
  saveFile(SaveKind::player, last);
}

Player SaveSystem::wipeData() {
  Player fresh;
  saveData(fresh);
  return fresh;
}

Player SaveSystem::loadPlayer(const std::function<void(const Player&)>& onWipe) {
  LoadResult<Player> r = loadFile<Player>(SaveKind::player);
  if (r.found == Found::record) return std::move(*r.record);
  tw::log::warning("Save file not found in " + tw::DataFolder::current().fullPath(literalOf(SaveKind::player)) +
                   ". Making new player.");
  // A file that could not be set aside must not be wiped over: the player
  // starts fresh this time, and the file stays for whoever can mend it.
  if (r.found != Found::leftInPlace) {
    const Player wiped = wipeData();
    if (onWipe) onWipe(wiped);
  }
  return Player{};
}

bool SaveSystem::saveAchievements(const std::vector<Achievement>& list) { return saveFile(SaveKind::meta, list); }

std::optional<std::vector<std::optional<Achievement>>> SaveSystem::loadAchievements() {
  return loadOrReport<std::vector<std::optional<Achievement>>>(SaveKind::meta, tw::log::Level::error, "cannot find previous achievement list.");
}

bool SaveSystem::saveUpgrades(const std::vector<DungeonUpgrade>& list) { return saveFile(SaveKind::upgrade, list); }

std::optional<UpgradeSlots> SaveSystem::loadUpgrades() {
  return loadOrReport<UpgradeSlots>(SaveKind::upgrade, tw::log::Level::error, "cannot find previous upgrade list.");
}

bool SaveSystem::saveBoard(const SavedGameState& runSnapshot) { return saveFile(SaveKind::board, runSnapshot); }

std::optional<SavedGameState> SaveSystem::loadBoard() {
  return loadOrReport<SavedGameState>(SaveKind::board, tw::log::Level::warning, "cannot find previous saved gameboard.");
}

bool SaveSystem::saveMinions(const std::vector<Minion>& list) { return saveFile(SaveKind::minion, list); }

std::optional<std::vector<std::optional<Minion>>> SaveSystem::loadMinions() {
  return loadOrReport<std::vector<std::optional<Minion>>>(SaveKind::minion, tw::log::Level::warning,
                                                          "cannot find previous minion list.");
}

bool SaveSystem::saveSpells(const std::vector<Spell>& list) { return saveFile(SaveKind::spells, list); }

std::optional<std::vector<Spell>> SaveSystem::loadSpells() {
  return loadOrReport<std::vector<Spell>>(SaveKind::spells, tw::log::Level::warning, "cannot find previous spell list, loading default.");
}

}  // namespace tk
