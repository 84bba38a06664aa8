/*
 * Moves reports from the calling thread to a worker that writes them in batches. post fills
 * queue_, run swaps it out and storeBatch writes it unlocked, so posting does not wait for the
 * disk. The mutex guards the queue, the warnings and both flags; store_ is left to the worker.
 */
#include "platform/game_service/store_writer.h"

#include <chrono>
#include <utility>

namespace tw::gameservice {

namespace {

constexpr auto retryPause = std::chrono::milliseconds(100);

}  // namespace

// thread_ is the last member declared, so the mutex, queue and flags exist before run starts using
// them.
StoreWriter::StoreWriter(std::unique_ptr<ServiceStore> store, std::string where)
    : store_(std::move(store)), where_(std::move(where)), thread_([this] { run(); }) {}

StoreWriter::~StoreWriter() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_one();
  thread_.join();
}

void StoreWriter::post(Report report) {
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(report));
  }
  wake_.notify_one();
}

void StoreWriter::flush() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
}

std::vector<std::string> StoreWriter::takeWarnings() {
  std::lock_guard lock(mutex_);
  return std::exchange(warnings_, {});
}

void StoreWriter::run() {
  std::vector<Report> batch;
  std::unique_lock lock(mutex_);
  for (;;) {
    wake_.wait(lock, [this] { return stopping_ || !queue_.empty(); });
    if (queue_.empty()) break;  // stopping, and nothing is left to store
    batch.swap(queue_);
    // Marks the batch as unfinished while the queue already looks empty; without it flush would
    // return too early.
    busy_ = true;
    lock.unlock();
    storeBatch(batch);
    batch.clear();
    lock.lock();
    busy_ = false;
    if (queue_.empty()) idle_.notify_all();
  }
  idle_.notify_all();
}

void StoreWriter::storeBatch(std::vector<Report>& batch) {
  std::string why;
  for (int attempt = 1; attempt <= attempts; ++attempt) {
    try {
      store_->store(batch);
      return;
    } catch (const StoreError& e) {
      why = e.what();
    }
    // Three attempts have two pauses between them, and none follows the last.
    if (attempt < attempts) std::this_thread::sleep_for(retryPause);
  }
  std::lock_guard lock(mutex_);
  warnings_.push_back("The game service could not store " + std::to_string(batch.size()) + " reports in " + where_ +
                      " (" + why + "); they are kept for this session only.");
}

}  // namespace tw::gameservice
