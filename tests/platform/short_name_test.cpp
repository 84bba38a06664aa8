// The short-name compare and copy read a name as two overlapping words: every
// length up to the words' reach and past it, a difference at any place, and a
// copy whose source is the string itself or a part of it.
#include <gtest/gtest.h>

#include <string>

#include "platform/present/short_name.h"

namespace tktest {
namespace {

std::string nameOf(std::size_t length) {
  std::string s;
  for (std::size_t i = 0; i < length; ++i) s.push_back(static_cast<char>('a' + i % 26));
  return s;
}

TEST(ShortName, SameNameAgreesWithStringEqualityAtEveryLengthAndPlace) {
  for (std::size_t n = 0; n <= 20; ++n) {
    const std::string a = nameOf(n);
    EXPECT_TRUE(tw::sameName(a, std::string(a))) << n;
    EXPECT_FALSE(tw::sameName(a, a + "x")) << n;
    for (std::size_t at = 0; at < n; ++at) {
      std::string b = a;
      b[at] = '#';
      EXPECT_FALSE(tw::sameName(a, b)) << n << " characters, differing at " << at;
    }
  }
}

TEST(ShortName, CopyNameWritesTheNameWhateverTheLengthsAndWherePutFrom) {
  for (std::size_t from = 0; from <= 20; ++from)
    for (const std::size_t to : {from, from + 1, std::size_t{0}, std::size_t{17}}) {
      std::string target(to, '-');
      const std::string source = nameOf(from);
      tw::copyName(target, source);
      EXPECT_EQ(target, source) << from << " over " << to;
    }
  for (std::size_t n = 0; n <= 20; ++n) {
    std::string self = nameOf(n);
    tw::copyName(self, self);
    EXPECT_EQ(self, nameOf(n)) << "over itself, " << n;
  }
  // The string's own tail, shorter than the string.
  std::string tail = nameOf(12);
  tw::copyName(tail, std::string_view(tail).substr(3));
  EXPECT_EQ(tail, nameOf(12).substr(3));
}

}  // namespace
}  // namespace tktest
