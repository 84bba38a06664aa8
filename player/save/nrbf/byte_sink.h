#pragma once
// Appends the format's little-endian numbers, length-prefixed texts and raw
// primitive values to a byte vector.
#include <cstdint>
#include <string_view>
#include <vector>

#include "player/save/nrbf/graph.h"

namespace tk::nrbf {

class ByteSink {
 public:
  explicit ByteSink(std::vector<std::uint8_t>& out) : out_(out) {}

  void u8(std::uint8_t v) { out_.push_back(v); }
  void record(RecordType t) { u8(static_cast<std::uint8_t>(t)); }
  void i32(std::int32_t v) { le(static_cast<std::uint32_t>(v), 4); }
  void le(std::uint64_t v, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) out_.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  }
  // Length in bytes, seven bits at a time, low group first; then the bytes.
  void text(std::string_view s);
  // A value of a primitive type without any record around it.
  void raw(const Primitive& p);

 private:
  std::vector<std::uint8_t>& out_;
};

}  // namespace tk::nrbf
