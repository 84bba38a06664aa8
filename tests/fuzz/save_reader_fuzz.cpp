// libFuzzer target for the save reader: any bytes must either decode or be
// refused with FormatError, and a decoded graph must write back to a stream
// that decodes to the same bytes again.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <vector>

#include "player/save/nrbf/reader.h"
#include "player/save/nrbf/writer.h"
#include "player/save/record_mapping.h"

namespace {

template <class T>
void tryRecord(const tk::nrbf::Graph& g) {
  try {
    (void)tk::save::fromGraph<T>(g);
  } catch (const tk::save::RecordError&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  tk::nrbf::Graph g;
  try {
    g = tk::nrbf::decode(std::span<const std::uint8_t>(data, size));
  } catch (const tk::nrbf::FormatError&) {
    return 0;
  }
  tryRecord<tk::Player>(g);
  tryRecord<tk::SavedGameState>(g);
  tryRecord<std::vector<tk::Achievement>>(g);
  tryRecord<tk::UpgradeSlots>(g);  // how the game reads the upgrade file
  tryRecord<std::vector<tk::Minion>>(g);
  tryRecord<std::vector<tk::Spell>>(g);
  (void)tk::save::kindOf(g);

  std::vector<std::uint8_t> once;
  try {
    once = tk::nrbf::encode(g);
  } catch (const tk::nrbf::GraphError&) {
    return 0;  // graphs a file can spell but no writer lays out (a value holding itself)
  }
  // Writing is a function of the graph alone, so reading what we wrote and
  // writing it again must give the same bytes.
  if (tk::nrbf::encode(tk::nrbf::decode(once)) != once) std::abort();
  return 0;
}
