#pragma once
// The six save files: their short names (as the save tool spells them), their
// literals in the data folder and the class of the record at their root.
#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace tk::save {

// No save file of the game comes near this; a larger one is refused unread,
// which also bounds what decoding one can cost.
inline constexpr std::size_t kLargestSaveFile = std::size_t{1} << 20;
// Every list file is an authored table (spells, achievements, upgrades, the
// minion catalogue), none near this long; a read keeps this many records at
// most, the first ones.
inline constexpr std::size_t kMostRecordsInAList = 1000;

enum class SaveKind { player, meta, upgrade, board, minion, spells };

struct SaveFileInfo {
  SaveKind kind;
  std::string_view name;
  std::string_view literal;
  std::string_view rootClass;  // for a list, the class of its elements
  bool isList;
};

inline constexpr std::array<SaveFileInfo, 6> kSaveFiles{{
    {SaveKind::player, "player", "/player.dat", "Player", false},
    {SaveKind::meta, "meta", "/meta.dat", "Achievement", true},
    {SaveKind::upgrade, "upgrade", "/upgrade.dat", "DungeonUpgrade", true},
    {SaveKind::board, "board", "/currentBoard.dat", "SavedGameState", false},
    {SaveKind::minion, "minion", "/minion.dat", "Minion", true},
    {SaveKind::spells, "spells", "/spells.dat", "Spell", true},
}};

constexpr const SaveFileInfo& saveFileInfo(SaveKind kind) { return kSaveFiles[static_cast<std::size_t>(kind)]; }

constexpr std::optional<SaveKind> saveKindNamed(std::string_view name) {
  for (const auto& f : kSaveFiles)
    if (f.name == name) return f.kind;
  return std::nullopt;
}

}  // namespace tk::save
