#pragma once
// Reads one object graph. Accepts what the reference serializer writes and
// what a reader must tolerate: bytes after MessageEnd, library records before
// any record and between member values, negative and repeated negative ids on
// values written in place, references to objects that come later, and records
// without member types. Refuses everything else with a FormatError: truncation,
// unknown record or type numbers, references to ids that never appear, lengths
// or counts that are negative or larger than the bytes left, length prefixes
// longer than five bytes, unknown metadata ids, repeated object ids and records
// nested too deeply. Memory is never sized by a length the bytes left cannot
// hold.
#include <cstdint>
#include <span>

#include "player/save/nrbf/error.h"
#include "player/save/nrbf/graph.h"

namespace tk::nrbf {

Graph decode(std::span<const std::uint8_t> bytes);

}  // namespace tk::nrbf
