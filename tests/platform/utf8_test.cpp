/*
 * Feeds a table of byte strings through tw::validUtf8 and tw::isValidUtf8. Each row holds an input
 * and the text it must be mended to, and one parameterised test checks that text, that the
 * validity check says yes exactly when mending changes nothing, and that mended text is itself
 * valid.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/utf8.h"

namespace {

struct Mend {
  const char* what;
  std::string in;
  std::string out;
};

// GoogleTest finds this by argument-dependent lookup and prints the row's name instead of its raw
// bytes.
void PrintTo(const Mend& m, std::ostream* os) { *os << m.what; }

class Utf8Mending : public testing::TestWithParam<Mend> {};

const std::string fffd = "\xEF\xBF\xBD";

TEST_P(Utf8Mending, ReplacesEachIllFormedSequenceWithOneReplacementCharacter) {
  EXPECT_EQ(tw::validUtf8(GetParam().in), GetParam().out);
  EXPECT_EQ(tw::isValidUtf8(GetParam().in), GetParam().in == GetParam().out);
  EXPECT_TRUE(tw::isValidUtf8(tw::validUtf8(GetParam().in)));
}

// A cut-short start counts once: F0 9F 90 before z gives one replacement. In E0 80 AF the 80 may
// not follow E0, so each byte is replaced alone, giving three.
INSTANTIATE_TEST_SUITE_P(
    Texts, Utf8Mending,
    testing::Values(Mend{"ascii", "Mr. Nobody", "Mr. Nobody"},
                    Mend{"one_to_four_bytes", "Zo\xc3\xab \xe2\x9a\x94 \xf0\x9f\x90\x89", "Zo\xc3\xab \xe2\x9a\x94 \xf0\x9f\x90\x89"},
                    Mend{"embedded_nul", std::string("a\0b", 3), std::string("a\0b", 3)},
                    Mend{"lone_continuation", "a\x80z", "a" + fffd + "z"},
                    Mend{"two_continuations", "\x80\xBF", fffd + fffd},
                    Mend{"lead_without_its_continuation", "\xC3z", fffd + "z"},
                    Mend{"truncated_at_the_end", "ok\xE2\x9A", "ok" + fffd},
                    Mend{"overlong_slash", "\xC0\xAF", fffd + fffd},
                    Mend{"overlong_three_bytes", "\xE0\x80\xAF", fffd + fffd + fffd},
                    Mend{"surrogate", "\xED\xA0\x80", fffd + fffd + fffd},
                    Mend{"above_the_last_code_point", "\xF4\x90\x80\x80", fffd + fffd + fffd + fffd},
                    Mend{"four_byte_start_cut_short", "\xF0\x9F\x90z", fffd + "z"},
                    Mend{"never_a_lead", "\xFF\xFE", fffd + fffd}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
