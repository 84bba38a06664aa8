#pragma once
// Turns the saved records into object graphs and back, member by member by
// name: a member the graph lacks keeps the record's initial value, a member
// the record lacks is skipped, and a member of the wrong type is an error.
// Texts the file holds as null load as empty (no record tells the two apart),
// and are saved as text; texts that are not UTF-8 load with U+FFFD in place
// of the broken bytes. What a load could not carry over is told in LoadNotes.
#include <cstdint>
#include <optional>
#include <string>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "player/save/nrbf/graph.h"
#include "player/save/record_fields.h"
#include "player/save/save_kinds.h"

namespace tk::save {

// The library our record classes are said to live in; the reader accepts any.
inline constexpr std::string_view kDefaultLibrary = "Tallowick.Records, Version=1.0.0.0, Culture=neutral, PublicKeyToken=null";

// A graph that is well formed but is not the record asked for: the message
// names the member ("currentEnemy.hp", "[3].type") and what was wrong.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// What a load found that the record does not carry as the file says, each
// entry naming the member ("currentEnemy.hp", "[3].type").
struct LoadNotes {
  std::vector<std::string> missing;  // members the file lacks: they keep their initial values
  std::vector<std::string> unknown;  // members the record does not have: they are left out
  std::vector<std::string> changed;  // "<member> held ... and takes it as ...": values clamped, texts mended
  std::vector<std::string> unnamed;  // "<member> holds 7, ...": enumeration values no member has, kept as numbers

  // Whether saving the record again would lose something the file holds.
  bool lossy() const { return !missing.empty() || !unknown.empty() || !changed.empty(); }
  bool empty() const { return !lossy() && unnamed.empty(); }
};

// T is Player, SavedGameState, or a std::vector of Achievement,
// DungeonUpgrade, Minion or Spell (the four list files). A list can also be
// read with its gaps, as std::vector<std::optional<Record>>: a null element of
// the file is an empty entry there, where the plain list refuses it.
template <class T>
nrbf::Graph toGraph(const T& record, std::string_view library = kDefaultLibrary);

// The record as the graph holds it, values out of bounds included (the save
// tool shows files so), except that a list keeps no more records than
// kMostRecordsInAList (save_kinds.h); notes collect what was missing, unknown
// or mended.
template <class T>
T fromGraph(const nrbf::Graph& graph, LoadNotes* notes = nullptr);

template <class T>
std::vector<std::uint8_t> encodeRecord(const T& record, std::string_view library = kDefaultLibrary);

// The record as the game loads it: fromGraph, then every value brought within
// what the game can hold (record_bounds.h). Throws nrbf::FormatError for a
// stream it refuses, RecordError for a graph that is not a T.
template <class T>
T decodeRecord(std::span<const std::uint8_t> bytes, LoadNotes* notes = nullptr);

// How an error names the i-th element of a list: "[3]".
std::string indexPath(std::size_t i);

// Which of the six files a graph is, told by the class at its root.
std::optional<SaveKind> kindOf(const nrbf::Graph& graph);

}  // namespace tk::save
