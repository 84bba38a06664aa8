#pragma once
// Spelling out expected streams in tests: hex groups and length-prefixed texts.
#include <cstdint>
#include <initializer_list>
#include <string_view>
#include <vector>

namespace tk::test {

using Bytes = std::vector<std::uint8_t>;

// "05 01000000" -> {0x05, 0x01, 0x00, 0x00, 0x00}; spaces are ignored.
inline Bytes hex(std::string_view digits) {
  Bytes out;
  int pending = -1;
  for (char c : digits) {
    int v = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    if (v < 0) continue;
    if (pending < 0) {
      pending = v;
    } else {
      out.push_back(static_cast<std::uint8_t>(pending * 16 + v));
      pending = -1;
    }
  }
  return out;
}

// A short text with its one-byte length prefix.
inline Bytes lps(std::string_view s) {
  Bytes out{static_cast<std::uint8_t>(s.size())};
  out.insert(out.end(), s.begin(), s.end());
  return out;
}

inline Bytes cat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

}  // namespace tk::test
