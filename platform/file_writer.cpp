#include "platform/file_writer.h"

#include <pthread.h>
#include <sched.h>

#include <algorithm>
#include <exception>
#include <utility>

namespace tw {

FileWriter::FileWriter(Write write) : write_(std::move(write)), thread_([this] { run(); }) {}

FileWriter::~FileWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void FileWriter::post(std::string name, Bytes bytes) {
  {
    std::lock_guard lock(mutex_);
    auto waiting = std::find_if(queue_.begin(), queue_.end(), [&](const Job& j) { return j.name == name; });
    if (waiting != queue_.end()) {
      // The old bytes' place in the order: the file is no later on disk than
      // it would have been.
      waiting->bytes = std::move(bytes);
      return;
    }
    queue_.push_back({std::move(name), std::move(bytes)});
  }
  wake_.notify_one();
}

bool FileWriter::busyWith(std::string_view name) const {
  return writing_ == name || std::any_of(queue_.begin(), queue_.end(), [&](const Job& j) { return j.name == name; });
}

void FileWriter::waitFor(std::string_view name) {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return !busyWith(name); });
}

void FileWriter::finish() {
  std::unique_lock lock(mutex_);
  done_.wait(lock, [&] { return queue_.empty() && !writing_; });
}

std::vector<FileWriteOutcome> FileWriter::takeOutcomes() {
  std::lock_guard lock(mutex_);
  return std::exchange(outcomes_, {});
}

void FileWriter::run() {
  // A batch thread gets its fair share of the processor but never takes it
  // from the thread that just woke it: handing over a save would otherwise
  // let the writer run its encoding in the middle of the game's frame.
  const sched_param batch{};
  pthread_setschedparam(pthread_self(), SCHED_BATCH, &batch);
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and nothing is left to write
    Job job = std::move(queue_.front());
    queue_.erase(queue_.begin());
    writing_ = job.name;
    lock.unlock();
    FileWriteOutcome outcome;
    try {
      outcome = write_(job.name, job.bytes);
    } catch (const std::exception& e) {  // out of memory, say: the file stays as it was
      outcome = {job.name, false, false, e.what(), std::nullopt};
    }
    job.bytes = nullptr;  // its copy of the data goes before the lock is taken again
    lock.lock();
    outcomes_.push_back(std::move(outcome));
    writing_.reset();
    done_.notify_all();
  }
}

}  // namespace tw
