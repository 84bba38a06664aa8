#pragma once
// A bounded cursor over the bytes of one stream. Every read checks the bytes
// left first and throws FormatError when they run out, so no caller can read
// past the end or size anything by a length the stream cannot hold.
#include <cstdint>
#include <span>
#include <string>

#include "player/save/nrbf/error.h"
#include "player/save/nrbf/graph.h"

namespace tk::nrbf {

class ByteSource {
 public:
  explicit ByteSource(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  std::size_t offset() const { return pos_; }
  std::size_t left() const { return bytes_.size() - pos_; }
  [[noreturn]] void fail(const std::string& what) const { throw FormatError(pos_, what); }

  std::uint8_t u8();
  std::int32_t i32();
  std::uint64_t le(std::size_t width);
  // A count or length: refused when negative or larger than `perItem` times
  // the bytes left.
  std::int32_t length(const char* what, std::size_t perItem = 1);
  std::string text();
  Primitive raw(PrimitiveType type);
  PrimitiveType primitiveType();

 private:
  void need(std::size_t n) const;

  std::span<const std::uint8_t> bytes_;
  std::size_t pos_ = 0;
};

}  // namespace tk::nrbf
