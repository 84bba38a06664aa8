#pragma once
// The time service: an HTTP server that answers GET and HEAD of "/timer.php"
// with "YYYY-MM-DD/HH:MM:SS" from its time source. Other paths are 404, other
// methods 405, and requests larger than a time request has any need to be are
// refused. It serves on threads of its own until stopped.
#include <cstddef>
#include <memory>
#include <string>

#include "app/time_service/time_source.h"

namespace timed {

struct TimeServerOptions {
  std::string bind = "127.0.0.1";
  int port = 8080;  // 0: a free port
  // Each open connection holds one while it is served; enough for the load
  // the service is measured under (50 connections).
  std::size_t workerThreads = 64;
};

class TimeServer {
 public:
  static constexpr const char* path = "/timer.php";
  // A request body (a time request has none) or header may be no longer.
  static constexpr std::size_t requestBodyLimit = 1024;

  explicit TimeServer(TimeSource source);
  ~TimeServer();  // stops
  TimeServer(const TimeServer&) = delete;
  TimeServer& operator=(const TimeServer&) = delete;

  // Binds and starts serving; false with `problem` said when it cannot.
  bool start(const TimeServerOptions& options, std::string& problem);
  // Stops serving and waits for the server's threads. Safe to call twice.
  void stop();

  bool running() const;
  int port() const { return port_; }
  // "http://HOST:PORT/timer.php", as the game's --time-url takes it.
  std::string url() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::string host_;
  int port_ = 0;
};

}  // namespace timed
