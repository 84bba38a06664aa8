#pragma once
// The six save files. Stateless: each call opens its file, writes or reads one
// object graph and closes it before it returns. Saves replace their file
// atomically (a crash or a full disk never leaves half a file); a failed save
// writes an error line and leaves the previous file as it was.
//
// Loads return nothing for a missing file, after the file's own diagnostic
// line. A file that exists but cannot be read, or whose root is not the
// file's record, is never overwritten: it is moved aside as
// "<name>.corrupt-<YYYYMMDD-HHMMSS>" (UTC), an error line names both paths, and
// the load goes on as for a missing file.
#include <functional>
#include <optional>
#include <vector>

#include "board/saved_game_state.h"
#include "collection/achievement_record.h"
#include "collection/minion_record.h"
#include "combat/spell_record.h"
#include "hub/dungeon_upgrade_record.h"
#include "player/player_record.h"

namespace tk {

class SaveSystem {
 public:
  SaveSystem() = delete;

  // "/player.dat". Saves return whether the file was written.
  static bool saveData(const Player& player);
  // Always gives a record. With no usable player file it writes the missing
  // file's warning, runs the wipe (see wipeData), hands the wiped record to
  // `onWipe` at the moment the wipe would make it live, and returns a further
  // fresh record.
  static Player loadPlayer(const std::function<void(const Player&)>& onWipe = {});

  // Writes a fresh player to the player file and returns it. The caller owns
  // the live record: it makes the returned record live and refreshes every
  // listener. Only the player file is touched.
  static Player wipeData();

  // "/meta.dat"
  static bool saveAchievements(const std::vector<Achievement>& list);
  static std::optional<std::vector<Achievement>> loadAchievements();

  // "/upgrade.dat"
  static bool saveUpgrades(const std::vector<DungeonUpgrade>& list);
  // A null entry of the file (the reference runtime writes one for a slot it
  // never filled) loads as nothing, in its place.
  static std::optional<UpgradeSlots> loadUpgrades();

  // "/currentBoard.dat"
  static bool saveBoard(const SavedGameState& runSnapshot);
  static std::optional<SavedGameState> loadBoard();

  // "/minion.dat"
  static bool saveMinions(const std::vector<Minion>& list);
  static std::optional<std::vector<Minion>> loadMinions();

  // "/spells.dat"
  static bool saveSpells(const std::vector<Spell>& list);
  static std::optional<std::vector<Spell>> loadSpells();
};

}  // namespace tk
