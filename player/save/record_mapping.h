#pragma once
// Turns the saved records into object graphs and back, member by member by
// name: a member the graph lacks keeps the record's initial value, a member
// the record lacks is skipped, and a member of the wrong type is an error.
// Texts the file holds as null load as empty (no record tells the two apart),
// and are saved as text.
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
// names the member ("currentAdventurer.hp", "[3].type") and what was wrong.
class RecordError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// T is Player, SavedGameState, or a std::vector of Achievement,
// DungeonUpgrade, Minion or Spell (the four list files). UpgradeSlots reads
// the upgrade file's null entries as nothing and writes nothing as null.
template <class T>
nrbf::Graph toGraph(const T& record, std::string_view library = kDefaultLibrary);

template <class T>
T fromGraph(const nrbf::Graph& graph);

template <class T>
std::vector<std::uint8_t> encodeRecord(const T& record, std::string_view library = kDefaultLibrary);

// Throws nrbf::FormatError for a stream it refuses, RecordError for a graph
// that is not a T.
template <class T>
T decodeRecord(std::span<const std::uint8_t> bytes);

// How an error names the i-th element of a list: "[3]".
std::string indexPath(std::size_t i);

// Which of the six files a graph is, told by the class at its root.
std::optional<SaveKind> kindOf(const nrbf::Graph& graph);

}  // namespace tk::save
