#pragma once
// The names written and compared on every sound and every restyle (a voice's
// clip, "sfx/3"; a face's texture key) are short. Up to sixteen characters are
// compared or copied with two overlapping reads of one to eight bytes each,
// with no call into the library; a longer name takes the library's way.
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/present/text_in_place.h"

namespace tw {
namespace shortName {

// The first and the last `sizeof(Word)` bytes of `n` (sizeof(Word) <= n <=
// 2 * sizeof(Word)) bytes at `p`: between them they cover every byte.
template <typename Word>
struct Ends {
  Word first, last;
};
template <typename Word>
inline Ends<Word> ends(const char* p, std::size_t n) {
  Ends<Word> e;
  std::memcpy(&e.first, p, sizeof(Word));
  std::memcpy(&e.last, p + n - sizeof(Word), sizeof(Word));
  return e;
}
template <typename Word>
inline void put(char* p, std::size_t n, Ends<Word> e) {
  std::memcpy(p, &e.first, sizeof(Word));
  std::memcpy(p + n - sizeof(Word), &e.last, sizeof(Word));
}
template <typename Word>
inline bool same(const char* p, const char* q, std::size_t n) {
  const Ends<Word> a = ends<Word>(p, n), b = ends<Word>(q, n);
  return ((a.first ^ b.first) | (a.last ^ b.last)) == 0;
}

}  // namespace shortName

[[gnu::always_inline]] inline bool sameName(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  if (n > 16) return std::memcmp(p, q, n) == 0;
  if (n >= 8) return shortName::same<std::uint64_t>(p, q, n);
  if (n >= 4) return shortName::same<std::uint32_t>(p, q, n);
  if (n >= 2) return shortName::same<std::uint8_t>(p, q, n) && p[n / 2] == q[n / 2];
  return n == 0 || p[0] == q[0];
}

// A name of another length, or a long one: out of the short copy's way, so
// the copy stays small where it is inlined.
[[gnu::noinline]] inline void copyOtherName(std::string& to, std::string_view from) { copyInPlace(to, from); }

// As copyInPlace. Every byte is read before any is written, so `from` may lie
// anywhere in `to` itself.
[[gnu::always_inline]] inline void copyName(std::string& to, std::string_view from) {
  const std::size_t n = from.size();
  if (to.size() != n || n > 16) {
    copyOtherName(to, from);
    return;
  }
  char* d = to.data();
  const char* s = from.data();
  if (n >= 8) {
    shortName::put(d, n, shortName::ends<std::uint64_t>(s, n));
  } else if (n >= 4) {
    shortName::put(d, n, shortName::ends<std::uint32_t>(s, n));
  } else if (n >= 2) {
    const char middle = s[n / 2];
    shortName::put(d, n, shortName::ends<std::uint8_t>(s, n));
    d[n / 2] = middle;
  } else if (n == 1) {
    d[0] = s[0];
  }
}

}  // namespace tw
