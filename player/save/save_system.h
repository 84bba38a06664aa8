#pragma once
// The six save files. Stateless: a save hands a copy of its record to the
// data folder's writer thread, which encodes and writes it, so the frame
// never waits on the disk; a load waits for any save of its file still queued, then reads
// one object graph. Saves replace their file atomically (a crash or a full
// disk never leaves half a file); a failed save writes an error line when the
// folder reports its writes and leaves the previous file as it was.
//
// Loads return nothing for a missing file, after the file's own diagnostic
// line. A file that exists but cannot be read (larger than a save may be, not
// a regular file, not decodable), or whose root is not the file's record, is
// never overwritten: it is moved aside as "<name>.corrupt-<YYYYMMDD-HHMMSS>"
// (UTC), an error line names both paths, and the load goes on as for a
// missing file. A file that loads but not as it stands (members missing or
// unknown, values beyond what the game holds, broken text) is told in
// warnings naming the members, and is kept as "<name>.lossy-<...>" just
// before it is first replaced.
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

  // "/player.dat". Saves return whether the record was handed to the writer
  // (or, under a PlayerSaveHold, will be): false only for a folder that
  // cannot hold files.
  static bool saveData(const Player& player);

  // While one is alive, saveData writes nothing at once: the last record it
  // was given is written when the last hold ends. A gain of many levels in one
  // go (a file with far more experience than its level) then saves once, not
  // twice a level: a thousand flushed writes took seconds, and the file ends
  // the same.
  class PlayerSaveHold {
   public:
    PlayerSaveHold();
    ~PlayerSaveHold();
    PlayerSaveHold(const PlayerSaveHold&) = delete;
    PlayerSaveHold& operator=(const PlayerSaveHold&) = delete;
  };
  // Always gives a record. With no usable player file it writes the missing
  // file's warning, runs the wipe (see wipeData), hands the wiped record to
  // `onWipe` at the moment the wipe would make it live, and returns a further
  // fresh record.
  static Player loadPlayer(const std::function<void(const Player&)>& onWipe = {});

  // Writes a fresh player to the player file and returns it. The caller owns
  // the live record: it makes the returned record live and refreshes every
  // listener. Only the player file is touched.
  static Player wipeData();

  // "/meta.dat". A null entry of the file loads as an empty entry in its
  // place, so the tracker can tell which authored achievement it stands for.
  static bool saveAchievements(const std::vector<Achievement>& list);
  static std::optional<std::vector<std::optional<Achievement>>> loadAchievements();

  // "/upgrade.dat"
  static bool saveUpgrades(const std::vector<DungeonUpgrade>& list);
  // A null entry of the file (the reference runtime writes one for a slot it
  // never filled) loads as nothing, in its place.
  static std::optional<UpgradeSlots> loadUpgrades();

  // "/currentBoard.dat"
  static bool saveBoard(const SavedGameState& runSnapshot);
  static std::optional<SavedGameState> loadBoard();

  // "/minion.dat". A null entry in the file loads as an empty slot.
  static bool saveMinions(const std::vector<Minion>& list);
  static std::optional<std::vector<std::optional<Minion>>> loadMinions();

  // "/spells.dat"
  static bool saveSpells(const std::vector<Spell>& list);
  static std::optional<std::vector<Spell>> loadSpells();
};

}  // namespace tk
