#pragma once
// HTTP for tests, written on bare sockets so it can misbehave: a server whose
// answer to each connection is set by the test (a status and body, late, never,
// or bytes that are no HTTP at all), a port where nobody listens, and a client
// that sends any request text and reads back whatever comes.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tktest {

struct Behaviour {
  int status = 200;
  std::string body;
  std::chrono::milliseconds delay{0};
  bool silent = false;  // accept, read the request, and never answer
};

class MisbehavingServer {
 public:
  // `behaviour` is asked once per connection, with its number from 0.
  explicit MisbehavingServer(std::function<Behaviour(int connection)> behaviour) : behaviour_(std::move(behaviour)) {
    listener_ = ::socket(AF_INET, SOCK_STREAM, 0);
    const int on = 1;
    ::setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    ::listen(listener_, 64);
    socklen_t length = sizeof address;
    ::getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    acceptor_ = std::thread([this] { acceptLoop(); });
  }
  explicit MisbehavingServer(Behaviour always) : MisbehavingServer([always](int) { return always; }) {}

  ~MisbehavingServer() {
    {
      std::lock_guard lock(mutex_);
      stopping_ = true;
    }
    wake_.notify_all();
    ::shutdown(listener_, SHUT_RDWR);
    ::close(listener_);
    acceptor_.join();
    for (auto& t : handlers_) t.join();
  }

  int port() const { return port_; }
  std::string url() const { return "http://127.0.0.1:" + std::to_string(port_) + "/timer.php"; }
  int connections() const { return connections_; }
  // Connections whose client has gone away while the server still held them.
  int hungUpOn() const { return hungUpOn_; }

  // A port on this machine where nobody listens: connecting is refused.
  static int refusingPort() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    return ntohs(address.sin_port);
  }

 private:
  void acceptLoop() {
    for (int n = 0;; ++n) {
      const int client = ::accept(listener_, nullptr, nullptr);
      if (client < 0) return;
      ++connections_;
      handlers_.emplace_back([this, client, b = behaviour_(n)] { serve(client, b); });
    }
  }

  void serve(int client, const Behaviour& b) {
    std::string request;
    char buffer[1024];
    while (request.find("\r\n\r\n") == std::string::npos) {
      const ssize_t got = ::recv(client, buffer, sizeof buffer, 0);
      if (got <= 0) break;
      request.append(buffer, static_cast<std::size_t>(got));
    }
    std::unique_lock lock(mutex_);
    const auto until = std::chrono::steady_clock::now() + b.delay;
    if (b.silent) {
      // Hold the connection until the test ends, watching for the client to hang up.
      lock.unlock();
      for (;;) {
        const ssize_t got = ::recv(client, buffer, sizeof buffer, MSG_DONTWAIT);
        if (got == 0) {
          ++hungUpOn_;
          break;
        }
        lock.lock();
        const bool stop = wake_.wait_for(lock, std::chrono::milliseconds(10), [this] { return stopping_; });
        lock.unlock();
        if (stop) break;
      }
    } else {
      wake_.wait_until(lock, until, [this] { return stopping_; });
      const bool stop = stopping_;
      lock.unlock();
      if (!stop) {
        const std::string reply = "HTTP/1.1 " + std::to_string(b.status) + " Whatever\r\nContent-Length: " +
                                  std::to_string(b.body.size()) + "\r\nConnection: close\r\n\r\n" + b.body;
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      }
    }
    ::close(client);
  }

  std::function<Behaviour(int)> behaviour_;
  int listener_ = -1;
  int port_ = 0;
  std::thread acceptor_;
  std::vector<std::thread> handlers_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool stopping_ = false;
  std::atomic<int> connections_{0};
  std::atomic<int> hungUpOn_{0};
};

// Sends `request` as it stands to 127.0.0.1:port and returns what comes back.
inline std::string rawExchange(int port, const std::string& request) {
  const int s = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  if (::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    ::close(s);
    return "";
  }
  ::send(s, request.data(), request.size(), MSG_NOSIGNAL);
  timeval limit{5, 0};
  ::setsockopt(s, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  std::string reply;
  char buffer[4096];
  // Until the server closes, or a whole answer is in: after a bad request the
  // server may keep the connection open for another.
  auto complete = [&reply] {
    const auto end = reply.find("\r\n\r\n");
    if (end == std::string::npos) return false;
    const auto length = reply.find("Content-Length: ");
    const std::size_t body = length < end ? std::stoul(reply.substr(length + 16)) : 0;
    return reply.size() >= end + 4 + body;
  };
  for (ssize_t got; !complete() && (got = ::recv(s, buffer, sizeof buffer, 0)) > 0;)
    reply.append(buffer, static_cast<std::size_t>(got));
  ::close(s);
  return reply;
}

// Polls until `done` holds or `limit` has passed; false on the limit.
inline bool eventually(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}

}  // namespace tktest
