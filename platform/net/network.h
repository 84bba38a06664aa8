#pragma once
// The engine's network: where requests are made, the switch a script uses to
// take the network away, and the end-of-frame wait that makes headless runs
// repeat exactly. One per engine (Network::of).
#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/net/http_get.h"

namespace tw {

class Engine;

namespace net {
struct WorkerRegistry;
}

enum class Connectivity { online, offline };

class Network {
 public:
  // How long closing the game waits for requests it has cut short.
  static constexpr std::chrono::milliseconds exitGrace{500};

  static Network& of(Engine& engine);

  Network();
  // Cuts every request short and gives their threads a moment to end; one
  // still stuck in a connect is left to end on its own.
  ~Network();
  Network(const Network&) = delete;
  Network& operator=(const Network&) = delete;

  // A GET of `url` ("http://HOST[:PORT]/PATH"). A bad address, an empty one
  // or an offline network give a request that is already done, as a network
  // error, without touching the network.
  HttpGet get(std::string_view url);

  void setConnectivity(Connectivity c) { connectivity_ = c; }
  Connectivity connectivity() const { return connectivity_; }

  // Requests whose worker has not finished yet.
  std::size_t requestsInFlight() const;
  // Blocks until every request sent so far has its answer (at most the two
  // timeouts), or until `giveUp` says to (checked every few milliseconds).
  // Only the headless runner does this, at the end of a frame, so an answer is
  // always picked up on the frame after it was asked for.
  void waitForAnswers(const std::function<bool()>& giveUp = [] { return false; });

 private:
  std::shared_ptr<net::WorkerRegistry> registry_;
  Connectivity connectivity_ = Connectivity::online;
};

}  // namespace tw
