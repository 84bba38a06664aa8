// How much memory reading a save file takes, at its peak: never more than a
// fixed multiple of the file's size, whatever the file says. A program of its
// own, since it counts every allocation through a replaced operator new.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <new>
#include <string>
#include <vector>

#include "player/save/nrbf/reader.h"
#include "player/save/nrbf/writer.h"
#include "player/save/record_mapping.h"
#include "player/save/save_kinds.h"

namespace {

std::size_t liveBytes = 0;
std::size_t peakBytes = 0;

// Each block carries its size in front of it.
constexpr std::size_t kHeader = alignof(std::max_align_t);

}  // namespace

void* operator new(std::size_t n) {
  void* block = std::malloc(n + kHeader);
  if (!block) throw std::bad_alloc();
  *static_cast<std::size_t*>(block) = n;
  liveBytes += n;
  peakBytes = std::max(peakBytes, liveBytes);
  return static_cast<char*>(block) + kHeader;
}
void operator delete(void* p) noexcept {
  if (!p) return;
  char* block = static_cast<char*>(p) - kHeader;
  liveBytes -= *reinterpret_cast<std::size_t*>(block);
  std::free(block);
}
void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

namespace {

using Bytes = std::vector<std::uint8_t>;

// What a stream of this size may take at its peak.
constexpr std::size_t kPerByte = 96;
constexpr std::size_t kForAnyStream = std::size_t{256} << 10;

void i32(Bytes& b, std::int32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i)));
}
void text(Bytes& b, const std::string& s) {
  std::size_t n = s.size();
  do {
    std::uint8_t c = n & 0x7f;
    n >>= 7;
    if (n) c |= 0x80;
    b.push_back(c);
  } while (n);
  b.insert(b.end(), s.begin(), s.end());
}
// Header (root 1), library 2.
Bytes start() {
  Bytes b{0};
  i32(b, 1), i32(b, -1), i32(b, 1), i32(b, 0);
  b.push_back(12), i32(b, 2), text(b, "L");
  return b;
}
Bytes end(Bytes b) {
  b.push_back(11);
  return b;
}

// A record of n members of one kind, typed: names, kinds, extras, values.
Bytes classOf(std::int32_t n, std::uint8_t kind, std::uint8_t extra, std::uint8_t value, bool typed = true) {
  Bytes b = start();
  b.push_back(typed ? 5 : 3), i32(b, 1), text(b, "Player"), i32(b, n);
  for (std::int32_t i = 0; i < n; ++i) text(b, std::to_string(i));
  if (typed) {
    b.insert(b.end(), static_cast<std::size_t>(n), kind);
    b.insert(b.end(), static_cast<std::size_t>(n), extra);
  }
  i32(b, 2);
  b.insert(b.end(), static_cast<std::size_t>(n), value);
  return b;
}

// A list of n references to one minion.
Bytes sharedMinions(std::int32_t n) {
  tk::nrbf::Graph g = tk::save::toGraph(std::vector<tk::Minion>(1));
  auto& list = std::get<tk::nrbf::ArrayNode>(g.at(g.root));
  list.items.assign(static_cast<std::size_t>(n), list.items.front());
  list.lengths = {n};
  return tk::nrbf::encode(g);
}

struct Shape {
  const char* what;
  std::function<Bytes(std::int32_t)> make;
};

void PrintTo(const Shape& s, std::ostream* os) { *os << s.what; }

const Shape kShapes[] = {
    {"runs_of_nulls",
     [](std::int32_t n) {
       Bytes b = start();
       b.push_back(16), i32(b, 1), i32(b, n * 1000);
       for (std::int32_t i = 0; i < n; ++i) b.push_back(14), i32(b, 1000);
       return end(b);
     }},
    {"boolean_array",
     [](std::int32_t n) {
       Bytes b = start();
       b.push_back(15), i32(b, 1), i32(b, n), b.push_back(1);
       b.insert(b.end(), static_cast<std::size_t>(n), 1);
       return end(b);
     }},
    {"boolean_members", [](std::int32_t n) { return end(classOf(n, 0, 1, 1)); }},
    {"untyped_null_members", [](std::int32_t n) { return end(classOf(n, 0, 0, 10, false)); }},
    {"records_by_id",
     [](std::int32_t n) {
       Bytes b = classOf(64, 0, 1, 1);
       b.push_back(9), i32(b, 3);  // a reference member would follow; the records stand alone
       b.pop_back(), b.pop_back(), b.pop_back(), b.pop_back(), b.pop_back();
       for (std::int32_t i = 0; i < n; ++i) {
         b.push_back(1), i32(b, 100 + i), i32(b, 1);
         b.insert(b.end(), 64, 0);
       }
       return end(b);
     }},
    {"empty_texts",
     [](std::int32_t n) {
       Bytes b = start();
       for (std::int32_t i = 0; i < n; ++i) b.push_back(6), i32(b, 10 + i), b.push_back(0);
       return end(b);
     }},
    {"one_minion_many_times", sharedMinions},
    {"references",
     [](std::int32_t n) {
       Bytes b = start();
       b.push_back(16), i32(b, 1), i32(b, n);
       for (std::int32_t i = 0; i < n; ++i) b.push_back(9), i32(b, 1);
       return end(b);
     }},
};

class DecodeMemory : public testing::TestWithParam<Shape> {};

TEST_P(DecodeMemory, NeverTakesMoreThanAFixedMultipleOfTheFileSize) {
  // From a few bytes up to past the largest file the game reads, whether the
  // reader accepts the stream or refuses it.
  for (std::int32_t n = 1;; n *= 4) {
    const Bytes stream = GetParam().make(n);
    if (stream.size() > 2 * tk::save::kLargestSaveFile) break;
    peakBytes = liveBytes;
    const std::size_t before = liveBytes;
    try {
      const tk::nrbf::Graph g = tk::nrbf::decode(stream);
      (void)tk::save::kindOf(g);
      (void)tk::save::fromGraph<std::vector<tk::Minion>>(g);
      (void)tk::save::decodeRecord<std::vector<tk::Minion>>(stream);
    } catch (const std::exception&) {
    }
    const std::size_t peak = peakBytes - before;
    if (std::getenv("TALLOWICK_SHOW_MEMORY"))
      std::printf("%s n=%d: %zu bytes, peak %zu (%.1f per byte)\n", GetParam().what, n, stream.size(), peak,
                  static_cast<double>(peak) / static_cast<double>(stream.size()));
    EXPECT_LE(peak, kPerByte * stream.size() + kForAnyStream)
        << GetParam().what << " of " << n << ": " << stream.size() << " bytes took " << peak;
  }
}

INSTANTIATE_TEST_SUITE_P(Streams, DecodeMemory, testing::ValuesIn(kShapes),
                         [](const auto& info) { return std::string(info.param.what); });

}  // namespace
