#include "player/save/save_system.h"

#include <ctime>
#include <exception>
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

// ".corrupt-" and the time in UTC, made unique against files already set aside.
std::string corruptSuffix(const tw::DataFolder& folder, std::string_view literal) {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, ".corrupt-%Y%m%d-%H%M%S", &utc);
  std::string suffix = stamp;
  for (int n = 2; folder.exists(std::string(literal) + suffix); ++n) suffix = std::string(stamp) + "-" + std::to_string(n);
  return suffix;
}

template <class T>
bool saveFile(SaveKind kind, const T& record) {
  tw::DataFolder& folder = tw::DataFolder::current();
  const std::string_view literal = literalOf(kind);
  std::string error;
  try {
    const std::vector<std::uint8_t> bytes = save::encodeRecord(record);
    if (folder.replace(literal, bytes, &error)) return true;
  } catch (const std::exception& e) {
    error = e.what();
  }
  tw::log::error("Could not save " + folder.fullPath(literal) + ": " + error + ". The previous file is kept.");
  return false;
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
  if (auto bytes = folder.read(literal, &error)) {
    try {
      return {Found::record, save::decodeRecord<T>(*bytes)};
    } catch (const std::exception& e) {
      error = e.what();
    }
  }
  const std::string path = folder.fullPath(literal);
  if (auto aside = folder.moveAside(literal, corruptSuffix(folder, literal))) {
    tw::log::error("Save file " + path + " cannot be read (" + error + "); moved it aside to " + *aside + ".");
    return {};
  }
  tw::log::error("Save file " + path + " cannot be read (" + error + ") and cannot be moved aside; it is left in place.");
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

bool SaveSystem::saveData(const Player& player) { return saveFile(SaveKind::player, player); }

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

std::optional<std::vector<Achievement>> SaveSystem::loadAchievements() {
  return loadOrReport<std::vector<Achievement>>(SaveKind::meta, tw::log::Level::error, "cannot find previous achievement list.");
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

std::optional<std::vector<Minion>> SaveSystem::loadMinions() {
  return loadOrReport<std::vector<Minion>>(SaveKind::minion, tw::log::Level::warning, "cannot find previous minion list.");
}

bool SaveSystem::saveSpells(const std::vector<Spell>& list) { return saveFile(SaveKind::spells, list); }

std::optional<std::vector<Spell>> SaveSystem::loadSpells() {
  return loadOrReport<std::vector<Spell>>(SaveKind::spells, tw::log::Level::warning, "cannot find previous spell list, loading default.");
}

}  // namespace tk
