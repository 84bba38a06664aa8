/*
 * Writes texts and bare primitive values in the byte layout that ByteSource reads back, and throws
 * GraphError before writing anything of a value the format cannot hold.
 */
#include "player/save/nrbf/byte_sink.h"

namespace tk::nrbf {

void ByteSink::text(std::string_view s) {
  if (s.size() > 0x7fffffffu) throw GraphError("text longer than the format allows");
  auto n = static_cast<std::uint32_t>(s.size());
  // The top bit says another length byte follows: 300 goes out as 0xAC 0x02. Testing at the end
  // gives an empty text its single zero byte.
  do {
    std::uint8_t b = n & 0x7f;
    n >>= 7;
    if (n) b |= 0x80;
    u8(b);
  } while (n);
  out_.insert(out_.end(), s.begin(), s.end());
}

void ByteSink::raw(const Primitive& p) {
  if (p.type == PrimitiveType::Char) {
    if (p.text.empty() || p.text.size() > 3) throw GraphError("a Char value must be one character of one to three UTF-8 bytes");
    out_.insert(out_.end(), p.text.begin(), p.text.end());
    return;
  }
  if (p.type == PrimitiveType::Decimal) {
    text(p.text);
    return;
  }
  const auto width = fixedWidth(p.type);
  if (!width) throw GraphError("no value can be written for primitive type " + std::string(primitiveTypeName(p.type)));
  le(p.bits, *width);
}

}  // namespace tk::nrbf
