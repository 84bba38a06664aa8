#pragma once
// What a request's worker thread shares with the main thread, and the list of
// workers still running. Both live as long as either side holds them, so a
// worker that outlives the engine (stuck in a connect when the game closes)
// touches nothing that is gone. Used by http_get.cpp and network.cpp only.
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "platform/net/http_get.h"

namespace httplib {
class Client;
}

namespace tw::net {

struct RequestState {
  // Lets the worker's client be stopped from the main thread; false when the
  // request was cut short before it began.
  bool attach(httplib::Client* client);
  void detach();
  // Cuts the request short: the client's socket is shut down under it.
  void cancel();
  bool cancelled();
  // The worker's last act; the answer is read only after `finished` is seen.
  void finish(HttpAnswer answer);

  std::atomic<bool> finished{false};
  HttpAnswer answer;

 private:
  std::mutex mutex_;
  httplib::Client* client_ = nullptr;
  bool cancelled_ = false;
};

struct WorkerRegistry {
  void started(const std::shared_ptr<RequestState>& request);
  void stopped();
  std::size_t running();
  // False when some are still running after `limit`.
  bool waitUntilIdleFor(std::chrono::milliseconds limit);
  void cancelAll();

 private:
  std::mutex mutex_;
  std::condition_variable idle_;
  std::size_t running_ = 0;
  std::vector<std::weak_ptr<RequestState>> requests_;
};

// Sends `path` to host:port on a new detached thread that ends by calling
// `registry->stopped()`.
void startWorker(std::shared_ptr<RequestState> request, std::shared_ptr<WorkerRegistry> registry, std::string host, int port,
                 std::string path);

}  // namespace tw::net
