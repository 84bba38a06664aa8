#pragma once
// What the game can hold, member by member. A save file can say anything: an
// adventurer with two thousand million shields (one icon each), a level past
// the end of the experience table, a tile whose merge overflows. Every record
// read from a file is brought within these bounds before the game sees it; a
// value outside is clamped to the nearest bound and noted under its member's
// name.
//
// Where the rules fix a range it is theirs: an adventurer has five shield
// slots, a player level indexes a table of 998, a trigger one of 30 entries, a
// cell holds at most the 131072 a 4 by 4 board can reach. Every other whole
// number stays within a thousand million either way, so that no sum of two of
// them, and no step a rule takes from one, leaves 32 bits. Enumeration values
// are not bounded: one that no member has is kept as its number and noted.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <optional>
#include <vector>

#include "player/save/record_fields.h"
#include "player/save/record_mapping.h"

namespace tk::save {

struct MemberBound {
  std::string_view record;  // the class name the files give the record
  std::string_view member;  // for an array, each of its entries
  std::int32_t least;
  std::int32_t most;
};

// Whole numbers without a range of their own.
inline constexpr std::int32_t kQuantityBound = 1'000'000'000;
// Construction times, in minutes: none is longer than a year.
inline constexpr float kLongestConstructionMinutes = 525'600.0f;

// The members with a range of their own.
std::span<const MemberBound> memberBounds();

// Clamps every value of the record into its bounds, noting each change in
// `notes` (if given) as "<member> held <value>; ...".
void keepInBounds(Player& record, LoadNotes* notes);
void keepInBounds(SavedGameState& record, LoadNotes* notes);
void keepInBounds(std::vector<Achievement>& list, LoadNotes* notes);
void keepInBounds(std::vector<DungeonUpgrade>& list, LoadNotes* notes);
void keepInBounds(std::vector<Minion>& list, LoadNotes* notes);
void keepInBounds(std::vector<Spell>& list, LoadNotes* notes);
// Lists read with their gaps: the entries are kept in bounds, the gaps left as they are.
void keepInBounds(std::vector<std::optional<Achievement>>& list, LoadNotes* notes);
void keepInBounds(std::vector<std::optional<DungeonUpgrade>>& list, LoadNotes* notes);
void keepInBounds(std::vector<std::optional<Minion>>& list, LoadNotes* notes);
void keepInBounds(std::vector<std::optional<Spell>>& list, LoadNotes* notes);

}  // namespace tk::save
