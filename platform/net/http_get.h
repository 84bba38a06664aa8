#pragma once
// One HTTP GET, carried out on a worker thread. The main thread sends it and
// later looks whether the answer is in; it never waits on the network. Every
// request has a 5 s limit to connect and a 5 s limit on each read, so a server
// that accepts and then says nothing is a network error, not a hang; and an
// answer longer than 1 KiB is refused.
//
// Requests are made through Network (platform/net/network.h), which also
// switches the network off for scripts and cuts requests short at exit.
#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

namespace tw {

enum class HttpOutcome {
  ok,            // a 2xx answer; the body is in
  networkError,  // no answer: refused, timed out, cut off, too long, or no network
  httpError,     // the server answered with a status outside 2xx
};

struct HttpAnswer {
  HttpOutcome outcome = HttpOutcome::networkError;
  int status = 0;       // the server's status; 0 when none came
  std::string body;     // the body of a 2xx answer
  std::string problem;  // what went wrong, said for a log line; empty when ok
};

namespace net {
struct RequestState;
}

class HttpGet {
 public:
  static constexpr std::chrono::seconds connectTimeout{5};
  static constexpr std::chrono::seconds readTimeout{5};
  static constexpr std::size_t bodyLimit = 1024;

  explicit HttpGet(std::shared_ptr<net::RequestState> state);
  HttpGet(HttpGet&&) noexcept = default;
  HttpGet& operator=(HttpGet&& other) noexcept;
  HttpGet(const HttpGet&) = delete;
  HttpGet& operator=(const HttpGet&) = delete;
  // A request still under way is cut short; its thread ends on its own.
  ~HttpGet();

  bool done() const;
  // Only once done().
  const HttpAnswer& answer() const;

 private:
  void abandon();
  std::shared_ptr<net::RequestState> state_;
};

}  // namespace tw
