/*
 * Turns an address into an HttpGet that is either finished already or in the hands of a worker.
 * Refused requests never reach the registry, so they are not counted as in flight. The destructor
 * cancels before it waits, since otherwise the short grace would be spent on requests still
 * running normally.
 */
#include "platform/net/network.h"

#include <string>

#include "platform/engine.h"
#include "platform/net/http_address.h"
#include "platform/net/request_state.h"

namespace tw {
namespace {

HttpGet failedAtOnce(std::string problem) {
  auto state = std::make_shared<net::RequestState>();
  state->finish(HttpAnswer{HttpOutcome::networkError, 0, "", std::move(problem)});
  return HttpGet(std::move(state));
}

}  // namespace

Network& Network::of(Engine& engine) { return engine.extension<Network>(); }

Network::Network() : registry_(std::make_shared<net::WorkerRegistry>()) {}

Network::~Network() {
  registry_->cancelAll();
  registry_->waitUntilIdleFor(exitGrace);
}

HttpGet Network::get(std::string_view url) {
  if (connectivity_ == Connectivity::offline) return failedAtOnce("the network is off");
  if (url.empty()) return failedAtOnce("there is no address to ask");
  std::string problem;
  const auto address = parseHttpAddress(url, problem);
  if (!address) return failedAtOnce(problem);
  auto state = std::make_shared<net::RequestState>();
  net::startWorker(state, registry_, address->host, address->port, address->path);
  return HttpGet(std::move(state));
}

std::size_t Network::requestsInFlight() const { return registry_->running(); }

void Network::waitForAnswers(const std::function<bool()>& giveUp) {
  // With nothing running this returns at once without asking giveUp; otherwise giveUp is asked
  // after each 20 ms wait.
  while (!registry_->waitUntilIdleFor(std::chrono::milliseconds(20)))
    if (giveUp()) return;
}

}  // namespace tw
