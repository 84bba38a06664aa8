/*
 * Checks how tw::DataFolder saves, reads, sets aside and cleans up files, and that a
 * DataFolderLock admits one holder per folder. Each test gets two fresh temporary folders, one
 * that the DataFolder works in and one for files it must leave alone. Tests put files in place
 * with plain streams, call the DataFolder, then look at the disk directly, so its own answers are
 * not the only evidence. Saves go either through replace, which answers at once, or through
 * replaceSoon, whose results have to be waited for and reported before the log can be checked.
 * Calls that could block on a planted file run on a separate thread with a time limit.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <regex>
#include <stdexcept>
#include <thread>

#include "platform/data_folder.h"
#include "platform/data_folder_lock.h"
#include "platform/log.h"
#include "tests/platform/engine_fixture.h"
#include "tests/platform/file_size_limit.h"

namespace {

namespace fs = std::filesystem;

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// A missing file reads as "", and a symbolic link is followed to its target.
std::string contentOf(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The stream is a temporary, so the file is flushed and closed by the end of the statement, before
// the caller goes on.
void write(const fs::path& p, std::string_view text) { std::ofstream(p, std::ios::binary) << text; }

class DataFolderTest : public testing::Test {
 protected:
  // root_ is declared before folder_ and so is ready when folder_ is built from it. Reordering the
  // members would hand folder_ an unbuilt path.
  DataFolderTest() : root_(tktest::freshTempDir("folder")), outside_(tktest::freshTempDir("outside")), folder_(root_) {}
  // folder_ is destroyed only after this body, when root_ is already gone from the disk, so a test
  // that queues saves waits for them itself. The error codes keep a failed removal from throwing
  // out of a destructor.
  ~DataFolderTest() override {
    std::error_code ec;
    fs::remove_all(root_, ec);
    fs::remove_all(outside_, ec);
  }

  // Lists files, links and folders alike. A directory is read in no set order, so the names are
  // sorted to make them comparable.
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& e : fs::directory_iterator(root_)) out.push_back(e.path().filename().string());
    std::sort(out.begin(), out.end());
    return out;
  }

  // Runs `f` on a thread of its own and says whether it came back in time:
  // what is tested here used to block for ever, and a test must not.
  // (A thread left behind if it blocks: a future from std::async would wait
  // for it in its destructor.)
  template <class F>
  static bool returnsPromptly(F f) {
    // The promise is shared because the thread may outlive this call after a time-out and would
    // otherwise set a promise that is gone.
    auto done = std::make_shared<std::promise<void>>();
    auto finished = done->get_future();
    // f must not throw: an exception that leaves a thread's function ends the whole test program.
    std::thread([f = std::move(f), done]() mutable {
      f();
      done->set_value();
    }).detach();
    return finished.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  }

  fs::path root_;
  fs::path outside_;
  tw::DataFolder folder_;
};

// make is a plain function pointer, so the lambdas given for it cannot capture anything and get
// both paths as arguments.
struct Plant {
  const char* what;
  void (*make)(const fs::path& at, const fs::path& victim);
};

// Lets the test framework print a parameter by its name in place of its raw bytes.
void PrintTo(const Plant& p, std::ostream* os) { *os << p.what; }

class DataFolderPlanted : public DataFolderTest, public testing::WithParamInterface<Plant> {};

TEST_P(DataFolderPlanted, ASaveNeverWritesThroughWhatIsPlantedAtItsTemporaryName) {
  const fs::path victim = outside_ / "victim.txt";
  write(victim, "precious");
  // Where a save's temporary file used to go, and where a guess would put it.
  for (const char* name : {"player.dat.tmp", "player.dat.tmp-000000"}) GetParam().make(root_ / name, victim);

  std::string error;
  bool saved = false;
  // The time limit is for the FIFO: opening one to write waits until some reader opens it, which
  // here nobody does.
  ASSERT_TRUE(returnsPromptly([&] { saved = folder_.replace("/player.dat", bytesOf("save bytes"), &error); }));
  // Refusing is not enough. The save has to succeed under another temporary name, with the planted
  // things still there.
  EXPECT_TRUE(saved) << error;
  EXPECT_EQ(contentOf(root_ / "player.dat"), "save bytes");
  EXPECT_EQ(contentOf(victim), "precious");
}

// The last argument builds the test names from what, and these may hold only letters, digits and
// underscores, hence "hard_link".
INSTANTIATE_TEST_SUITE_P(
    Things, DataFolderPlanted,
    testing::Values(Plant{"symlink", [](const fs::path& at, const fs::path& victim) { fs::create_symlink(victim, at); }},
                    Plant{"hard_link",
                          [](const fs::path& at, const fs::path& victim) {
                            std::error_code ec;
                            fs::create_hard_link(victim, at, ec);
                            // Hard links cannot cross file systems, and the two folders may lie on
                            // different ones. The skip returns from this lambda only; the test
                            // body carries on.
                            if (ec) GTEST_SKIP() << "no hard links across these folders";
                          }},
                    Plant{"fifo", [](const fs::path& at, const fs::path&) { ASSERT_EQ(::mkfifo(at.c_str(), 0600), 0); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DataFolderTest, SavesLeaveNoTemporaryFileBehind) {
  ASSERT_TRUE(folder_.replace("/player.dat", bytesOf("one")));
  // The second save covers the case where the target already exists.
  ASSERT_TRUE(folder_.replace("/player.dat", bytesOf("two")));
  EXPECT_EQ(names(), std::vector<std::string>{"player.dat"});
  EXPECT_EQ(contentOf(root_ / "player.dat"), "two");
}

TEST_F(DataFolderTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
  ASSERT_TRUE(folder_.replace("/player.dat", bytesOf("old")));
  std::string error;
  bool ok = true;
  {
    // Four bytes let "old" stand but cut off the eleven of "much longer" partway. The block lifts
    // the limit again before the checks run.
    const tktest::FileSizeLimit limit(4);
    ok = folder_.replace("/player.dat", bytesOf("much longer"), &error);
  }

  EXPECT_FALSE(ok);
  // This is the system's own text for the failure, so the reason must reach the caller and not
  // just a false.
  EXPECT_NE(error.find("File too large"), std::string::npos) << error;
  EXPECT_EQ(contentOf(root_ / "player.dat"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"player.dat"});
}

struct Unreadable {
  const char* what;
  void (*make)(const fs::path& at, const fs::path& outside);
  const char* says;
};

void PrintTo(const Unreadable& u, std::ostream* os) { *os << u.what; }

class DataFolderRefuses : public DataFolderTest, public testing::WithParamInterface<Unreadable> {};

TEST_P(DataFolderRefuses, ToReadAnythingButASmallRegularFileAndNeverWaits) {
  write(outside_ / "elsewhere.dat", "what a link points at");
  GetParam().make(root_ / "player.dat", outside_);
  // True in every case, the dangling link included, so exists looks at the entry itself.
  // std::filesystem::exists follows the link and would say false there.
  EXPECT_TRUE(folder_.exists("/player.dat"));
  std::optional<std::vector<std::uint8_t>> got;
  std::string error;
  // A FIFO with no writer would block an ordinary open for reading, hence the time limit.
  ASSERT_TRUE(returnsPromptly([&] { got = folder_.read("/player.dat", 16, &error); }));
  EXPECT_FALSE(got);
  EXPECT_NE(error.find(GetParam().says), std::string::npos) << error;
  EXPECT_EQ(contentOf(outside_ / "elsewhere.dat"), "what a link points at");
}

// Each case has its own message, so a refusal for the wrong reason fails too. The last text is 17
// bytes long, one more than the 16 the test allows.
INSTANTIATE_TEST_SUITE_P(
    Things, DataFolderRefuses,
    testing::Values(
        Unreadable{"symlink", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "elsewhere.dat", at); },
                   "is a symbolic link"},
        Unreadable{"dangling_symlink", [](const fs::path& at, const fs::path& outside) { fs::create_symlink(outside / "nothing", at); },
                   "is a symbolic link"},
        Unreadable{"fifo", [](const fs::path& at, const fs::path&) { ::mkfifo(at.c_str(), 0600); },
                   "is not a regular file"},
        Unreadable{"folder", [](const fs::path& at, const fs::path&) { fs::create_directory(at); },
                   "is a folder"},
        Unreadable{"too_large", [](const fs::path& at, const fs::path&) { write(at, "seventeen bytes!!"); },
                   "holds 17 bytes, more than the 16 allowed"}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(DataFolderTest, ReadsAFileOfExactlyTheLimit) {
  write(root_ / "player.dat", "sixteen bytes!!!");
  // The limit is inclusive: 16 bytes pass with a limit of 16, and 17 are refused in the cases
  // above.
  EXPECT_EQ(folder_.read("/player.dat", 16), bytesOf("sixteen bytes!!!"));
  EXPECT_FALSE(folder_.exists("/meta.dat"));
}

TEST_F(DataFolderTest, SetsAsideUnderAFreeStampedNameWithoutReplacingAnything) {
  write(root_ / "minion.dat", "first");
  const auto first = folder_.moveAside("/minion.dat", "corrupt");
  ASSERT_TRUE(first);
  // The name is the old one, then the given word, then eight and six digits, as in
  // minion.dat.corrupt-12345678-123456.
  EXPECT_TRUE(std::regex_match(fs::path(*first).filename().string(), std::regex(R"(minion\.dat\.corrupt-\d{8}-\d{6})")));
  write(root_ / "minion.dat", "second");
  const auto second = folder_.moveAside("/minion.dat", "corrupt");
  ASSERT_TRUE(second);
  // Within the same second the name takes a number (or the clock moved on).
  EXPECT_NE(*second, *first);
  // Reading the first one again after the second move shows that it was not overwritten.
  EXPECT_EQ(contentOf(*first), "first");
  EXPECT_EQ(contentOf(*second), "second");
}

TEST_F(DataFolderTest, KeepsTheOldFileOnceBeforeItIsFirstReplaced) {
  tw::log::Capture log;
  write(root_ / "player.dat", "as the file was");
  // This only marks the file; the copy is made when a save first replaces it. Asking twice must
  // still give one copy.
  folder_.keepBeforeReplacing("/player.dat", "lossy");
  folder_.keepBeforeReplacing("/player.dat", "lossy");
  ASSERT_TRUE(folder_.replace("/player.dat", bytesOf("first save")));
  // Without the "once", this save would keep "first save" as a further copy and the count below
  // would be 3.
  ASSERT_TRUE(folder_.replace("/player.dat", bytesOf("second save")));

  const auto all = names();
  ASSERT_EQ(all.size(), 2u);
  // "player.dat" is the beginning of the copy's name and so sorts before it, which fixes the two
  // indexes.
  EXPECT_EQ(all[0], "player.dat");
  EXPECT_TRUE(std::regex_match(all[1], std::regex(R"(player\.dat\.lossy-\d{8}-\d{6})"))) << all[1];
  EXPECT_EQ(contentOf(root_ / all[1]), "as the file was");
  EXPECT_EQ(contentOf(root_ / "player.dat"), "second save");
  EXPECT_TRUE(log.contains(tw::log::Level::info,
                           "Kept a copy of " + folder_.fullPath("/player.dat") + " as " + (root_ / all[1]).string() +
                               " before replacing it."));
}

TEST_F(DataFolderTest, QueuedSavesAreSeenByEverythingThatLooksAtTheFile) {
  folder_.replaceSoon("/player.dat", bytesOf("one"));
  folder_.replaceSoon("/player.dat", bytesOf("two"));
  folder_.replaceSoon("/meta.dat", bytesOf("list"));
  EXPECT_TRUE(folder_.exists("/meta.dat"));
  // Whether or not the writer has got to it yet, the read must give the later of the two queued
  // contents.
  const auto read = folder_.read("/player.dat", 100);
  ASSERT_TRUE(read);
  EXPECT_EQ(std::string(read->begin(), read->end()), "two");
  EXPECT_TRUE(folder_.removeLeftoverTemporaries().empty()) << "a queued save's temporary file is no leftover";

  // Setting a file aside takes what the queue last gave it, and the queue
  // writes nothing after.
  folder_.replaceSoon("/minion.dat", bytesOf("queued"));
  // minion.dat was never written directly, so there is something to move only if the queued bytes
  // are taken into account first.
  const auto aside = folder_.moveAside("/minion.dat", "corrupt");
  ASSERT_TRUE(aside);
  EXPECT_EQ(contentOf(*aside), "queued");
  // Once the queue is drained, a write that came after the move would show as a new minion.dat.
  folder_.finishWrites();
  EXPECT_FALSE(fs::exists(root_ / "minion.dat"));
  EXPECT_EQ(contentOf(root_ / "player.dat"), "two");
}

TEST_F(DataFolderTest, AQueuedSaveThatFailsIsLoggedOnlyWhenReportedOnTheReportingThread) {
  ASSERT_TRUE(folder_.replace("/player.dat", bytesOf("old")));
  std::vector<std::thread::id> loggedOn;
  tw::log::Capture log;
  // loggedOn is declared before the listener that refers to it, so it is destroyed after it.
  tw::log::ListenerScope where([&](tw::log::Level, std::string_view) { loggedOn.push_back(std::this_thread::get_id()); });
  {
    const tktest::FileSizeLimit limit(4);
    folder_.replaceSoon("/player.dat", bytesOf("much longer"));
    folder_.replaceSoon("/spells.dat", bytesOf("much longer"));
    // This has to be inside the block: the limit must still hold when the writer gets to the two
    // files. The 1 is the direct save of "old" at the start.
    EXPECT_EQ(folder_.writes(), 1u) << "waits for both, and neither was written";
  }
  EXPECT_TRUE(log.lines().empty()) << "the writer logs nothing itself";
  folder_.reportFinishedWrites();

  ASSERT_EQ(log.lines().size(), 2u);
  const std::string player = "Could not save " + folder_.fullPath("/player.dat") + ": cannot write ";
  EXPECT_EQ(log.lines()[0].level, tw::log::Level::error);
  EXPECT_TRUE(log.lines()[0].text.starts_with(player)) << log.lines()[0].text;
  // player.dat had an earlier version, so the message says that it is kept. spells.dat had none,
  // and its message ends with the system's reason.
  EXPECT_TRUE(log.lines()[0].text.ends_with("File too large. The previous file is kept.")) << log.lines()[0].text;
  EXPECT_TRUE(log.lines()[1].text.starts_with("Could not save " + folder_.fullPath("/spells.dat")));
  EXPECT_TRUE(log.lines()[1].text.ends_with("File too large.")) << log.lines()[1].text;
  // Two entries, both with this thread's id: the failures happened on the writer's side but are
  // logged by whoever asks for the report.
  EXPECT_EQ(loggedOn, std::vector<std::thread::id>(2, std::this_thread::get_id()));
  EXPECT_EQ(contentOf(root_ / "player.dat"), "old");
  EXPECT_EQ(names(), std::vector<std::string>{"player.dat"});
}

TEST_F(DataFolderTest, BytesThatCannotBeMadeFailTheSaveAndKeepTheOldFileAndItsPendingCopy) {
  write(root_ / "player.dat", "as the file was");
  folder_.keepBeforeReplacing("/player.dat", "lossy");
  tw::log::Capture log;
  // replaceSoon also takes a function that makes the bytes. What it throws becomes the reason in
  // the log message and does not reach the caller.
  folder_.replaceSoon("/player.dat", [] () -> std::vector<std::uint8_t> { throw std::length_error("too many records"); });
  // No separate report is asked for, so finishWrites both waits for the queue and logs its
  // results.
  folder_.finishWrites();
  EXPECT_EQ(log.lines(), (std::vector<tw::log::Line>{{tw::log::Level::error, "Could not save " + folder_.fullPath("/player.dat") +
                                                                               ": too many records. The previous file is kept."}}));
  EXPECT_EQ(names(), std::vector<std::string>{"player.dat"});
  EXPECT_EQ(contentOf(root_ / "player.dat"), "as the file was");

  folder_.replaceSoon("/player.dat", bytesOf("saved"));
  folder_.finishWrites();
  // The two are player.dat and its copy. The failed save replaced nothing, so it must not use up
  // the request to keep the old file.
  EXPECT_EQ(names().size(), 2u) << "the copy is still kept before the first replace";
}

TEST_F(DataFolderTest, AQueuedSaveKeepsTheOldFileOnceAndSaysSoWhenReported) {
  tw::log::Capture log;
  write(root_ / "player.dat", "as the file was");
  folder_.keepBeforeReplacing("/player.dat", "lossy");
  folder_.replaceSoon("/player.dat", bytesOf("first save"));
  // Draining here puts the first save on disk before the second is queued, so the second really
  // replaces a file whose copy was already made.
  folder_.finishWrites();
  folder_.replaceSoon("/player.dat", bytesOf("second save"));
  folder_.finishWrites();

  const auto all = names();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(contentOf(root_ / all[1]), "as the file was");
  EXPECT_EQ(contentOf(root_ / "player.dat"), "second save");
  // Comparing the whole log shows that the second save reports no further copy.
  EXPECT_EQ(log.lines(), (std::vector<tw::log::Line>{{tw::log::Level::info, "Kept a copy of " + folder_.fullPath("/player.dat") +
                                                                              " as " + (root_ / all[1]).string() +
                                                                              " before replacing it."}}));
}

TEST_F(DataFolderTest, ClosingTheFolderWritesWhatIsStillQueued) {
  {
    // Leaving the block destroys this DataFolder with nothing having waited for its queue, so its
    // destructor has to write all 20 files.
    tw::DataFolder closing(root_);
    for (int i = 0; i < 20; ++i) closing.replaceSoon("/file" + std::to_string(i) + ".dat", bytesOf("saved"));
  }
  EXPECT_EQ(names().size(), 20u);
  for (int i = 0; i < 20; ++i) EXPECT_EQ(contentOf(root_ / ("file" + std::to_string(i) + ".dat")), "saved");
}

TEST_F(DataFolderTest, RemovesOnlyTheTemporaryFilesASaveLeaves) {
  // Just the first two are leftovers. "player.dat.tmpxyz" has no dash after tmp, and a kept copy
  // such as "player.dat.lossy-1" must survive.
  for (const char* name : {"player.dat.tmp-Ab12Cd", "meta.dat.tmp", "notes.txt", "player.dat.tmpxyz", "player.dat.lossy-1"})
    write(root_ / name, "x");
  // The target does not exist, and the link itself must go without being followed.
  fs::create_symlink(outside_ / "target", root_ / "spells.dat.tmp-zzzzzz");
  // The name fits the pattern, but it is a folder, so it has to stay.
  fs::create_directory(root_ / "mine.tmp-aaaaaa");
  auto removed = folder_.removeLeftoverTemporaries();
  std::sort(removed.begin(), removed.end());
  EXPECT_EQ(removed, (std::vector<std::string>{"meta.dat.tmp", "player.dat.tmp-Ab12Cd", "spells.dat.tmp-zzzzzz"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"mine.tmp-aaaaaa", "notes.txt", "player.dat.lossy-1", "player.dat.tmpxyz"}));
}

TEST_F(DataFolderTest, AFileWhereTheFolderShouldBeIsAProblemAndNothingIsSaved) {
  write(outside_ / "taken", "a file");
  // Construction does not throw. The trouble is kept in problem(), and saves then return false.
  tw::DataFolder onFile(outside_ / "taken");
  ASSERT_TRUE(onFile.problem());
  EXPECT_NE(onFile.problem()->find("is not a folder"), std::string::npos) << *onFile.problem();
  EXPECT_FALSE(onFile.replace("/player.dat", bytesOf("x")));
  EXPECT_FALSE(folder_.problem());
}

TEST_F(DataFolderTest, OneLockPerFolderUntilItsHolderLetsGo) {
  // Held in an optional so that reset can let go of the lock halfway through the test.
  std::optional<tw::DataFolderLock> first(std::in_place, root_);
  EXPECT_EQ(first->outcome(), tw::DataFolderLock::Outcome::held);
  {
    const tw::DataFolderLock second(root_);
    // Both locks belong to this one process, so a lock that kept out only other processes would
    // fail here.
    EXPECT_EQ(second.outcome(), tw::DataFolderLock::Outcome::inUse);
  }
  EXPECT_EQ(tw::DataFolderLock(outside_).outcome(), tw::DataFolderLock::Outcome::held);
  first.reset();
  // Succeeds only because the reset released the lock. Each unnamed lock here lasts until the end
  // of its own statement.
  EXPECT_EQ(tw::DataFolderLock(root_).outcome(), tw::DataFolderLock::Outcome::held);
  // With no folder to lock, the answer is neither held nor inUse, so callers have a third case to
  // handle.
  EXPECT_EQ(tw::DataFolderLock(root_ / "missing").outcome(), tw::DataFolderLock::Outcome::unknown);
}

}  // namespace
