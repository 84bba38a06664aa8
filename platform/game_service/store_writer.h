#pragma once
// Stores the game service's reports on a thread of its own, so that a report
// costs the frame no more than putting it in a queue. The thread takes every
// report waiting at once and stores them in one transaction; a store that
// fails is tried again a few times before the reports are given up with a
// warning. Closing stores everything still queued before the thread ends, so
// quitting loses nothing.
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/game_service/reports.h"
#include "platform/game_service/service_store.h"

namespace tw::gameservice {

class StoreWriter {
 public:
  static constexpr int attempts = 3;

  explicit StoreWriter(std::unique_ptr<ServiceStore> store, std::string where);
  ~StoreWriter();  // stores what is queued, then stops
  StoreWriter(const StoreWriter&) = delete;
  StoreWriter& operator=(const StoreWriter&) = delete;

  void post(Report report);
  // Waits until every report posted so far has been stored or given up.
  void flush();
  // Warnings the thread wrote for the log, oldest first; the caller logs them
  // on the main thread.
  std::vector<std::string> takeWarnings();

 private:
  void run();
  void storeBatch(std::vector<Report>& batch);

  std::unique_ptr<ServiceStore> store_;
  std::string where_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Report> queue_;
  std::vector<std::string> warnings_;
  bool busy_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace tw::gameservice
