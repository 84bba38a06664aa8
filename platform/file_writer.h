#pragma once
// Writes files on a thread of its own, so that a save costs the frame no more
// than handing over a snapshot of what to write: the bytes, or a function
// that makes them from its own copy of the data (encoding six save files
// takes longer than copying their records). Files are written one at a time
// in the order they were handed over; a file handed over again while its
// earlier snapshot still waits takes its place in the queue (the newer one
// holds everything the older one did), so a burst of saves of one file costs
// one write.
//
// The thread logs nothing: what each write came to is kept until the owner
// takes it, on the thread that reports to the player.
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tw {

// What one write came to.
struct FileWriteOutcome {
  std::string name;
  bool written = false;
  bool hadFile = false;                   // something was at the name before the write
  std::string error;                      // why it was not written
  std::optional<std::string> keptCopyAs;  // the copy kept of the file it replaced
};

class FileWriter {
 public:
  // The file's bytes, made on the writer's thread; it may throw.
  using Bytes = std::function<std::vector<std::uint8_t>()>;
  // Runs on the writer's thread, one call at a time.
  using Write = std::function<FileWriteOutcome(const std::string& name, const Bytes& bytes)>;

  explicit FileWriter(Write write);
  ~FileWriter();  // writes what is queued, then stops
  FileWriter(const FileWriter&) = delete;
  FileWriter& operator=(const FileWriter&) = delete;

  void post(std::string name, Bytes bytes);
  // Waits until no write of `name` is queued or under way.
  void waitFor(std::string_view name);
  // Waits until every write posted so far is done.
  void finish();
  // The outcomes of the writes done since the last call, oldest first.
  std::vector<FileWriteOutcome> takeOutcomes();

 private:
  struct Job {
    std::string name;
    Bytes bytes;
  };

  void run();
  bool busyWith(std::string_view name) const;

  Write write_;
  std::mutex mutex_;
  std::condition_variable wake_;  // the thread: a job arrived, or stop
  std::condition_variable done_;  // the owner: a job finished
  std::vector<Job> queue_;
  std::optional<std::string> writing_;  // the name under way
  std::vector<FileWriteOutcome> outcomes_;
  bool stopping_ = false;
  std::thread thread_;  // last: it starts once everything above is made
};

}  // namespace tw
