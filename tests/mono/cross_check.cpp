// Cross-check with the format's reference serializer (Mono's): files we write
// are read by it member for member and written back by it byte for byte; files
// it writes are read by us. Run by CTest with TALLOWICK_MONO (the runtime) and
// TALLOWICK_MONO_CHECK (the compiled check program) set.
#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "player/save/nrbf/reader.h"
#include "player/save/nrbf/writer.h"
#include "player/save/record_mapping.h"
#include "tests/player/save/record_samples.h"

namespace tk {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// getenv gives null for an unset name and a std::string must not be built from null, so unset and
// empty both come back as "". SetUp relies on that to skip in either case.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

class ReferenceSerializer : public testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp at once, so the test body does not run and dir_ stays empty.
    // TearDown still runs and tells the skipped case by that empty path.
    if (env("TALLOWICK_MONO").empty() || env("TALLOWICK_MONO_CHECK").empty())
      GTEST_SKIP() << "TALLOWICK_MONO and TALLOWICK_MONO_CHECK are not set; run this through CTest";
    // The process id keeps test processes that run side by side out of each other's files. Tests
    // within one process use the same path in turn, each removing it at its end.
    dir_ = fs::temp_directory_path() / ("tallowick-mono-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }

  // Runs the check program; returns what it printed, fails the test on a
  // non-zero exit.
  std::string mono(const std::string& args) {
    // The two program paths are quoted here, but args goes to the shell as it is, so callers quote
    // the paths they put in it. Standard error is merged into the result: it shows up in failure
    // messages, and anything printed there also breaks the exact comparison in roundTrip.
    const std::string command = "'" + env("TALLOWICK_MONO") + "' '" + env("TALLOWICK_MONO_CHECK") + "' " + args + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    // ADD_FAILURE and not an ASSERT macro, because those return without a value and this method
    // returns a string.
    if (!pipe) {
      ADD_FAILURE() << "cannot run " << command;
      return {};
    }
    std::string out;
    std::array<char, 4096> chunk{};
    while (std::size_t n = std::fread(chunk.data(), 1, chunk.size(), pipe)) out.append(chunk.data(), n);
    // The output has been read to its end by now, so the program cannot be stuck on a full pipe
    // while pclose waits for it. The status is 0 only for a normal exit with code 0.
    const int status = ::pclose(pipe);
    EXPECT_EQ(status, 0) << command << "\n" << out;
    return out;
  }

  fs::path path(const std::string& name) const { return dir_ / name; }

  // Our file read by the reference serializer, printed and written back.
  template <class R>
  void roundTrip(const std::string& name, const R& record);

  // A file that is missing or cannot be opened reads as no bytes and raises no error, so callers
  // notice it by a failed comparison or by checking for empty.
  static Bytes read(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  static void write(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
  }

  fs::path dir_;
};

// The members of a record as the check program prints them: texts as the hex
// of their UTF-8 bytes, reals as their bit pattern, enumerations as numbers.
class MemberLines {
 public:
  // A record with size() is taken as a list and each element's lines start with its index, as in
  // "[0].name=". A single record gets no prefix. An empty list gives an empty text.
  template <class R>
  static std::string of(const R& r) {
    MemberLines m;
    if constexpr (requires { r.size(); }) {
      for (std::size_t i = 0; i < r.size(); ++i) m.walk(r[i], "[" + std::to_string(i) + "].");
    } else {
      m.walk(r, "");
    }
    return m.out_.str();
  }

  template <class T>
  void field(std::string_view name, const T& v) {
    // A nested record is walked by a printer of its own, because walk overwrites prefix_ and the
    // members after this one still need the outer prefix. Under "[1]." a nested member "a" prints
    // its members as "[1].a.x=".
    if constexpr (save::SavedRecord<T>) {
      MemberLines inner;
      inner.walk(v, prefix_ + std::string(name) + ".");
      out_ << inner.out_.str();
    } else {
      out_ << prefix_ << name << "=" << scalarOrList(v) << "\n";
    }
  }

 private:
  template <class R>
  void walk(const R& r, std::string prefix) {
    prefix_ = std::move(prefix);
    // describe hands the record's members back to field, which is why field is public while the
    // rest stays private.
    save::describe(*this, r);
  }

  template <class T>
  static std::string scalarOrList(const T& v) {
    // std::string has begin() too, so it is shut out here. Otherwise a text would print as a list
    // of numbers.
    if constexpr (requires { v.begin(); } && !std::is_same_v<T, std::string>) {
      std::string s = "[";
      for (std::size_t i = 0; i < v.size(); ++i) s += (i ? "," : "") + scalarOrList(v[i]);
      return s + "]";
    } else if constexpr (std::is_same_v<T, std::string>) {
      static const char* digits = "0123456789abcdef";
      std::string s = "\"";
      // The unsigned char matters: a byte such as 0xe2 could be negative as a plain char and index
      // before the digits. It gives 'e' from the high four bits and '2' from the low four.
      for (unsigned char c : v) s += {digits[c >> 4], digits[c & 15]};
      return s + "\"";
    } else if constexpr (std::is_same_v<T, bool>) {
      return v ? "true" : "false";
    } else if constexpr (std::is_same_v<T, float>) {
      // Bits show differences that a rounded decimal would hide: 1.0f prints as f1065353216, and
      // -0.0f as f-2147483648 where 0.0f is f0.
      return "f" + std::to_string(std::bit_cast<std::int32_t>(v));
    } else {
      return std::to_string(static_cast<std::int32_t>(v));
    }
  }

  std::ostringstream out_;
  std::string prefix_;
};

template <class R>
void ReferenceSerializer::roundTrip(const std::string& name, const R& record) {
  const Bytes ours = save::encodeRecord(record);
  write(path(name + ".dat"), ours);
  const std::string printed = mono("roundtrip '" + path(name + ".dat").string() + "' '" + path(name + ".back").string() + "'");
  EXPECT_EQ(printed, MemberLines::of(record)) << name;
  const Bytes theirs = read(path(name + ".back"));
  EXPECT_EQ(theirs, ours) << name << ": the reference serializer lays the same graph out differently";
  // Decoding their bytes checks our reader as well. When the bytes also equal ours, it shows that
  // decodeRecord undoes encodeRecord for this record.
  EXPECT_TRUE(save::decodeRecord<R>(theirs) == record) << name;
}

TEST_F(ReferenceSerializer, ReadsOurFilesMemberForMemberAndWritesThemBackByteForByte) {
  Player emptyName;
  emptyName.playerName = "";
  Player allTriggers = test::filledPlayer();
  allTriggers.triggers.fill(true);
  // Names of 128 bytes and more take a length prefix of two bytes.
  Player longName = test::filledPlayer();
  // The length is stored seven bits to a byte, so 127 is the last that fits in one and 128 becomes
  // 0x80 0x01.
  longName.playerName = std::string(128, 'n');
  Player longerName = test::filledPlayer();
  // Each turn appends three bytes for the sign and one for the space. The 60 turns add 120
  // characters but 240 bytes, so a prefix that counted characters would come out wrong.
  for (int i = 0; i < 60; ++i) longerName.playerName += "\xe2\x9a\x94 ";  // 240 bytes
  for (const auto& [name, record] : std::vector<std::pair<std::string, Player>>{
           {"player_filled", test::filledPlayer()}, {"player_fresh", Player{}}, {"player_empty_name", emptyName},
           {"player_all_triggers", allTriggers}, {"player_name_of_128_bytes", longName},
           {"player_name_of_240_bytes", longerName}})
    roundTrip(name, record);
  roundTrip("board_filled", test::filledBoard());
  roundTrip("board_fresh", SavedGameState{});
  roundTrip("meta", test::filledAchievements());
  roundTrip("upgrade", test::filledUpgrades());
  roundTrip("minion", test::filledMinions());
  roundTrip("spells", test::filledSpells());
  // MemberLines gives an empty text for no elements, so the check program must print nothing at
  // all here.
  roundTrip("spells_none", std::vector<Spell>{});
}

TEST_F(ReferenceSerializer, WritesFreshRecordsThatWeReadAsOurInitialValues) {
  mono("fresh '" + dir_.string() + "'");
  // Its fresh records hold null texts where ours hold empty ones.
  EXPECT_EQ(save::decodeRecord<Player>(read(path("player.dat"))), Player{});
  EXPECT_EQ(save::decodeRecord<SavedGameState>(read(path("currentBoard.dat"))), SavedGameState{});
  EXPECT_EQ(save::decodeRecord<std::vector<Achievement>>(read(path("meta.dat"))), std::vector<Achievement>(2));
  EXPECT_EQ(save::decodeRecord<std::vector<DungeonUpgrade>>(read(path("upgrade.dat"))), std::vector<DungeonUpgrade>(2));
  EXPECT_EQ(save::decodeRecord<std::vector<Minion>>(read(path("minion.dat"))), std::vector<Minion>(2));
  EXPECT_EQ(save::decodeRecord<std::vector<Spell>>(read(path("spells.dat"))), std::vector<Spell>(2));
}

TEST_F(ReferenceSerializer, WritesGraphsThatWeReadAndWriteBackByteForByte) {
  // The two runs together leave the nine files read below in the one folder.
  mono("fresh '" + dir_.string() + "'");
  mono("specials '" + dir_.string() + "'");
  for (const char* name : {"player.dat", "currentBoard.dat", "meta.dat", "upgrade.dat", "minion.dat", "spells.dat", "shared.dat",
                           "nullruns.dat", "lineup.dat"}) {
    const Bytes theirs = read(path(name));
    // A file the program did not write reads as empty, so this stops with its name before decode
    // is given nothing.
    ASSERT_FALSE(theirs.empty()) << name;
    nrbf::Graph g;
    ASSERT_NO_THROW(g = nrbf::decode(theirs)) << name;
    EXPECT_EQ(nrbf::encode(g), theirs) << name;
  }
}

TEST_F(ReferenceSerializer, WritesNullRunsAndSharedObjectsThatWeReadAsTheyWere) {
  mono("specials '" + dir_.string() + "'");
  const nrbf::Graph runs = nrbf::decode(read(path("nullruns.dat")));
  const auto& items = std::get<nrbf::ArrayNode>(runs.at(runs.root)).items;
  ASSERT_EQ(items.size(), 561u);
  for (std::size_t i = 0; i < items.size(); ++i) {
    // The gaps between these give null runs of 1, 2, 255 (6 to 260) and 299 (262 to 560). 255 is
    // the longest run whose count fits in one byte, and 299 needs a wider count.
    const bool present = i == 0 || i == 2 || i == 5 || i == 261;
    EXPECT_EQ(std::holds_alternative<nrbf::Ref>(items[i]), present) << i;
  }
  // One spell object twice and one text object in three members.
  const nrbf::Graph shared = nrbf::decode(read(path("shared.dat")));
  const auto& SpellPanel = std::get<nrbf::ArrayNode>(shared.at(shared.root)).items;
  EXPECT_EQ(SpellPanel[0], SpellPanel[1]);
  const auto* first = shared.as<nrbf::ClassNode>(SpellPanel[0]);
  const auto* third = shared.as<nrbf::ClassNode>(SpellPanel[2]);
  // Both are dereferenced below, so a wrong node type has to end the test here.
  ASSERT_TRUE(first && third);
  EXPECT_EQ(first->member("spellName")->value, first->member("description")->value);
  EXPECT_EQ(first->member("spellName")->value, third->member("spellName")->value);
}

}  // namespace
}  // namespace tk
