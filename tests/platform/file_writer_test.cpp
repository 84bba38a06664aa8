/*
 * Tests the queue of a background file writer: which posts replace one another, what waiting waits
 * for, and what closing and a throwing write do. A Recorder takes the place of the disk and can
 * stall the writer's thread inside a chosen name, so a test can fill the queue while one write is
 * known to be under way. A stalling test goes through hold, post, awaitEntered and release in that
 * order. Each Recorder is declared before its writer, so it outlives the thread that calls into
 * it.
 */
#include "platform/file_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

tw::FileWriter::Bytes bytesOf(std::string text) {
  // Holds its own copy of the text, since the bytes are made later, on the writer's thread.
  return [text] { return std::vector<std::uint8_t>(text.begin(), text.end()); };
}

// A write function that records what it wrote ("a=1") and, while held,
// blocks in the middle of writing the name it is told to hold.
class Recorder {
 public:
  tw::FileWriter::Write write() {
    return [this](const std::string& name, const tw::FileWriter::Bytes& make) {
      const std::vector<std::uint8_t> bytes = make();
      std::unique_lock lock(mutex_);
      // Noted before the wait, so awaitEntered can return while this write is still stuck;
      // written_ gets its entry only once the wait is over.
      entered_.push_back(name);
      changed_.notify_all();
      changed_.wait(lock, [&] { return held_ != name; });
      written_.push_back(name + "=" + std::string(bytes.begin(), bytes.end()));
      if (name == "throws") throw std::runtime_error("out of room");
      return tw::FileWriteOutcome{name, true, false, {}, std::nullopt};
    };
  }
  void hold(std::string name) {
    std::lock_guard lock(mutex_);
    held_ = std::move(name);
  }
  void release() {
    std::lock_guard lock(mutex_);
    held_.clear();
    changed_.notify_all();
  }
  // Until the writer is inside the write of `name`.
  void awaitEntered(const std::string& name) {
    std::unique_lock lock(mutex_);
    // Names stay in entered_, so this returns at once if a write of that name has already begun.
    changed_.wait(lock, [&] { return std::find(entered_.begin(), entered_.end(), name) != entered_.end(); });
  }
  std::vector<std::string> written() {
    std::lock_guard lock(mutex_);
    return written_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  std::string held_;
  std::vector<std::string> entered_;
  std::vector<std::string> written_;
};

TEST(FileWriter, ALaterSaveOfAWaitingFileTakesItsPlaceAndTheRestKeepTheirOrder) {
  Recorder r;
  r.hold("a");
  tw::FileWriter writer(r.write());
  writer.post("a", bytesOf("1"));
  r.awaitEntered("a");  // under way: a later "a" cannot replace it
  writer.post("b", bytesOf("1"));
  writer.post("a", bytesOf("2"));
  writer.post("b", bytesOf("2"));
  writer.post("c", bytesOf("1"));
  writer.post("a", bytesOf("3"));
  r.release();
  writer.finish();

  // Behind the stuck a=1 the queue grows to b, a, c: b=2 takes the place of b=1, and a=3 that of
  // a=2, still ahead of c.
  EXPECT_EQ(r.written(), (std::vector<std::string>{"a=1", "b=2", "a=3", "c=1"}));
  std::vector<std::string> outcomes;
  for (const auto& o : writer.takeOutcomes()) outcomes.push_back(o.name);
  EXPECT_EQ(outcomes, (std::vector<std::string>{"a", "b", "a", "c"}));
  EXPECT_TRUE(writer.takeOutcomes().empty()) << "each outcome is handed over once";
}

TEST(FileWriter, WaitingForAFileWaitsForItsWriteUnderWayButNotForOtherFiles) {
  Recorder r;
  r.hold("a");
  tw::FileWriter writer(r.write());
  writer.post("a", bytesOf("1"));
  r.awaitEntered("a");
  writer.waitFor("elsewhere");  // returns at once while "a" is stuck

  std::atomic<bool> done = false;
  std::thread waiter([&] {
    writer.waitFor("a");
    done = true;
  });
  // Gives a waitFor that returns too soon the time to set done.
  std::this_thread::sleep_for(30ms);
  EXPECT_FALSE(done) << "returned while the write was under way";
  r.release();
  waiter.join();
  EXPECT_EQ(r.written(), std::vector<std::string>{"a=1"});
}

TEST(FileWriter, ClosingWritesEverythingStillQueued) {
  Recorder r;
  r.hold("first");
  std::vector<std::string> expected;
  {
    tw::FileWriter writer(r.write());
    writer.post("first", bytesOf("x"));
    r.awaitEntered("first");
    for (int i = 0; i < 50; ++i) {
      writer.post("file" + std::to_string(i), bytesOf("x"));
      expected.push_back("file" + std::to_string(i) + "=x");
    }
    // Must come before the scope ends: the writer's destructor waits for the queue, which cannot
    // move while "first" is held.
    r.release();
  }
  expected.insert(expected.begin(), "first=x");
  EXPECT_EQ(r.written(), expected);
}

TEST(FileWriter, AWriteThatThrowsIsAFailureAndTheWriterGoesOn) {
  Recorder r;
  tw::FileWriter writer(r.write());
  writer.post("throws", bytesOf("1"));
  writer.post("after", bytesOf("2"));
  writer.finish();
  const auto outcomes = writer.takeOutcomes();
  ASSERT_EQ(outcomes.size(), 2u);
  EXPECT_EQ(outcomes[0].name, "throws");
  EXPECT_FALSE(outcomes[0].written);
  EXPECT_EQ(outcomes[0].error, "out of room");
  EXPECT_TRUE(outcomes[1].written);
}

}  // namespace
