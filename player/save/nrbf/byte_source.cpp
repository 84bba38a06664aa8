/*
 * Decodes numbers, texts and primitive values by moving one cursor forward through the stream.
 * Lengths are compared with the bytes left before anything is copied, so a false length ends in
 * FormatError and not in a large allocation. Errors found after a field was consumed name the
 * offset where that field began.
 */
#include "player/save/nrbf/byte_source.h"

namespace tk::nrbf {

void ByteSource::need(std::size_t n) const {
  if (left() < n) fail("the stream ends early (" + std::to_string(n) + " more bytes needed, " + std::to_string(left()) + " left)");
}

std::uint8_t ByteSource::u8() {
  need(1);
  return bytes_[pos_++];
}

std::uint64_t ByteSource::le(std::size_t width) {
  need(width);
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < width; ++i) v |= static_cast<std::uint64_t>(bytes_[pos_ + i]) << (8 * i);
  pos_ += width;
  return v;
}

std::int32_t ByteSource::i32() { return static_cast<std::int32_t>(static_cast<std::uint32_t>(le(4))); }

// The product is taken in 64 bits so it cannot wrap for small item sizes. With perItem 4 and 10
// bytes left, 2 passes and 3 is refused, since 12 is more than 10.
std::int32_t ByteSource::length(const char* what, std::size_t perItem) {
  const std::size_t at = pos_;
  const std::int32_t n = i32();
  if (n < 0) throw FormatError(at, std::string(what) + " is negative (" + std::to_string(n) + ")");
  if (static_cast<std::uint64_t>(n) * perItem > left())
    throw FormatError(at, std::string(what) + " " + std::to_string(n) + " is larger than the " + std::to_string(left()) +
                              " bytes left");
  return n;
}

std::string ByteSource::text() {
  const std::size_t at = pos_;
  std::uint32_t n = 0;
  for (int i = 0;; ++i) {
    const std::uint8_t b = u8();
    if (i == 4 && (b & 0x80)) throw FormatError(at, "a text length prefix longer than 5 bytes");
    // Four bytes have supplied 28 bits, so the fifth may add only three more; 0x08 here would set
    // bit 31.
    if (i == 4 && (b & 0xf8)) throw FormatError(at, "a text length beyond 2147483647");
    n |= static_cast<std::uint32_t>(b & 0x7f) << (7 * i);
    if (!(b & 0x80)) break;
  }
  if (n > left()) throw FormatError(at, "a text of " + std::to_string(n) + " bytes with " + std::to_string(left()) + " left");
  std::string s(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
  pos_ += n;
  return s;
}

PrimitiveType ByteSource::primitiveType() {
  const std::uint8_t t = u8();
  if (!isValuePrimitive(t)) throw FormatError(pos_ - 1, "unknown primitive type " + std::to_string(t));
  return static_cast<PrimitiveType>(t);
}

Primitive ByteSource::raw(PrimitiveType type) {
  Primitive p;
  p.type = type;
  if (type == PrimitiveType::Char) {
    // Peeks without consuming. At the end of the stream the zero counts as a one-byte character,
    // so need(1) reports the early end. Leads 0x80 to 0xc1 and from 0xf0 up give 0 and are
    // refused.
    const std::uint8_t lead = bytes_.size() > pos_ ? bytes_[pos_] : 0;
    const std::size_t n = lead < 0x80 ? 1 : (lead >= 0xc2 && lead < 0xe0) ? 2 : (lead >= 0xe0 && lead < 0xf0) ? 3 : 0;
    if (n == 0 && left() > 0) fail("an invalid Char value");
    need(n == 0 ? 1 : n);
    for (std::size_t i = 1; i < n; ++i)
      if ((bytes_[pos_ + i] & 0xc0) != 0x80) fail("an invalid Char value");
    p.text.assign(reinterpret_cast<const char*>(bytes_.data() + pos_), n);
    pos_ += n;
    return p;
  }
  if (type == PrimitiveType::Decimal) {
    p.text = text();
    return p;
  }
  const auto width = fixedWidth(type);
  if (!width) fail("no value of primitive type " + std::string(primitiveTypeName(type)));
  p.bits = le(*width);
  // Any nonzero byte becomes 1, so two true values compare equal; a 2 in the stream is written
  // back as 1.
  if (type == PrimitiveType::Boolean) p.bits = p.bits != 0;
  return p;
}

}  // namespace tk::nrbf
