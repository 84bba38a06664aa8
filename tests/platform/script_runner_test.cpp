/*
 * Feeds short text scripts to a ScriptRunner and checks the error it returns and the lines it
 * writes to its stream. A run that gets through its script returns something that tests false;
 * otherwise the result holds the number of the failing line and a message. The fixture tests share
 * the engine of their fixture, while the replay test builds an engine for each run, so that two
 * runs have only the seed and the script in common.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine_fixture.h"
#include "platform/headless/dump_sections.h"
#include "platform/headless/script_lines.h"
#include "platform/headless/script_runner.h"
#include "platform/log.h"
#include "scenes/game.h"

namespace {

using HeadlessRunner = tktest::EngineTest;

TEST_F(HeadlessRunner, BadLinesStopTheRunAndNameTheLine) {
  tk::registerGame(engine());
  engine().loadSceneNow("board");
  struct Case {
    const char* line;
    const char* message;
  } cases[] = {
      {"jump", "unknown command 'jump'"},
      {"wait", "'wait' takes 1 argument"},
      {"wait -1", "'wait' needs a number of seconds from 0 to 86400 (a day)"},
      {"wait inf", "'wait' needs a number of seconds from 0 to 86400 (a day)"},
      {"wait 86401", "'wait' needs a number of seconds from 0 to 86400 (a day)"},
      {"frames many", "'frames' needs a number from 0 to 5184000 (a day of frames)"},
      {"frames nan", "'frames' needs a number from 0 to 5184000 (a day of frames)"},
      {"frames 1e12", "'frames' needs a number from 0 to 5184000 (a day of frames)"},
      {"key Q", "unknown key 'Q'"},
      {"swipe sideways", "swipe needs left, right, up or down"},
      {"touch pressed 1 2", "unknown touch phase 'pressed'"},
      {"tap 1", "'tap' takes 2 arguments"},
      {"click NoSuchButton", "no active button named 'NoSuchButton'"},
      {"load nowhere", "no scene named 'nowhere'"},
      {"pause maybe", "'pause' needs on or off"},
      {"net maybe", "'net' needs on or off"},
      {"dump now", "'dump' takes 0 arguments"},
  };
  for (const auto& c : cases) {
    std::ostringstream out;
    tw::ScriptRunner runner(engine(), out);
    std::istringstream script(std::string("# a comment\n\nframes 1\n") + c.line + "\nframes 1\n");
    auto error = runner.run(script);
    ASSERT_TRUE(error) << c.line;
    EXPECT_EQ(error->line, 4) << c.line;
    EXPECT_EQ(error->message, c.message);
  }
}

TEST_F(HeadlessRunner, ALineOver64KiBIsABadLineAndMessagesQuoteAtMost200Characters) {
  tk::registerGame(engine());
  engine().loadSceneNow("board");
  const auto firstError = [&](const std::string& text) {
    std::ostringstream out;
    tw::ScriptRunner runner(engine(), out);
    std::istringstream script(text);
    return runner.run(script);
  };
  const std::string huge(tw::kLongestScriptLine + 1, 'x');
  auto error = firstError("frames 1\n" + huge + "\nframes 1\n");
  ASSERT_TRUE(error);
  EXPECT_EQ(error->line, 2);
  EXPECT_EQ(error->message, "the line is longer than 65536 bytes");

  // Just within the limit it is read whole, and the message quotes its start.
  error = firstError(std::string(tw::kLongestScriptLine, 'y'));
  ASSERT_TRUE(error);
  // The three escaped bytes are a UTF-8 ellipsis, which marks the cut after 200 characters. The
  // script has no final newline, so this also shows that an unended last line is run.
  EXPECT_EQ(error->message, "unknown command '" + std::string(200, 'y') + "\xE2\x80\xA6'");
  // Each byte here opens a three-byte UTF-8 character that never gets its other bytes, so the
  // quote must be kept short without a whole character to cut at.
  error = firstError("click " + std::string(300, '\xE2') + "\n");
  ASSERT_TRUE(error);
  EXPECT_LT(error->message.size(), 300u);
}

TEST_F(HeadlessRunner, ADumpOfTextThatIsNotUtf8IsStillOneLineOfJson) {
  // 0xFF never occurs in UTF-8, and 0xC3 opens a two-byte character that the end of the string
  // cuts off.
  engine().extension<tw::DumpSections>().add("probe", [](tw::Engine&, nlohmann::json& j) { j["name"] = "Bo\xFF\xC3"; });
  std::ostringstream out;
  tw::ScriptRunner runner(engine(), out);
  std::istringstream script("dump\n");
  // By default nlohmann's dump() throws on text that is not UTF-8, which would end the run here.
  ASSERT_NO_THROW(EXPECT_FALSE(runner.run(script)));
  ASSERT_TRUE(out.str().starts_with("dump ")) << out.str();
  // Each bad byte comes out as U+FFFD, the three bytes EF BF BD.
  EXPECT_EQ(nlohmann::json::parse(out.str().substr(5))["name"], "Bo\xEF\xBF\xBD\xEF\xBF\xBD");
}

// Plays the same script on a fresh engine and returns everything it printed.
std::string play(std::uint64_t seed, const std::string& text) {
  tw::EngineOptions o;
  o.seed = seed;
  o.dataDir = tktest::freshTempDir("replay");
  std::ostringstream out;
  {
    // Set up before the engine and so destroyed after it, the listener also hears what is logged
    // while the engine starts and shuts down.
    tw::log::ListenerScope print([&](tw::log::Level level, std::string_view line) {
      out << tw::log::levelName(level) << " " << line << "\n";
    });
    tw::Engine e(o);
    tk::registerGame(e);
    e.loadSceneNow("board");
    tw::ScriptRunner runner(e, out);
    std::istringstream script(text);
    EXPECT_FALSE(runner.run(script));
  }
  // The engine is gone by now, so nothing of it still uses the folder.
  std::filesystem::remove_all(*o.dataDir);
  std::string s = out.str();
  // The data folder's own name is the one thing allowed to differ.
  for (auto at = s.find(o.dataDir->string()); at != std::string::npos; at = s.find(o.dataDir->string()))
    s.replace(at, o.dataDir->string().size(), "DIR");
  return s;
}

TEST(HeadlessReplay, TheSameSeedAndScriptPrintTheSameLines) {
  const std::string script = "swipe left\nwait 0.4\nswipe up\nwait 0.4\nkey D\nwait 0.4\ndump\nswipe down\nwait 0.4\ndump\n";
  const std::string first = play(11, script);
  EXPECT_EQ(first, play(11, script));
  // Two runs that printed no dump would compare equal as well.
  EXPECT_NE(first.find("dump {"), std::string::npos);
  EXPECT_NE(first, play(12, script)) << "another seed, another game";
}

}  // namespace
