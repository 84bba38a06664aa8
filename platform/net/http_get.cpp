/*
 * Runs each GET on its own detached thread and hands the answer back through a shared
 * RequestState. startWorker counts the request in, the thread runs perform, then finish stores the
 * answer and raises `finished`, which done() reads before the answer is looked at. Going the other
 * way, dropping an HttpGet or calling cancelAll marks the request cancelled and stops its attached
 * client. The request's mutex guards the client pointer and the cancelled flag, but not the
 * answer.
 */
#include "platform/net/http_get.h"

#include <system_error>
#include <thread>
#include <utility>

#include <httplib.h>

#include "platform/net/request_state.h"

namespace tw {
namespace net {

bool RequestState::attach(httplib::Client* client) {
  std::lock_guard lock(mutex_);
  if (cancelled_) return false;
  client_ = client;
  return true;
}

void RequestState::detach() {
  std::lock_guard lock(mutex_);
  client_ = nullptr;
}

void RequestState::cancel() {
  std::lock_guard lock(mutex_);
  cancelled_ = true;
  // The one thing that is safe while the client is inside a request: it
  // shuts the socket down, and the worker's read or write fails at once.
  if (client_) client_->stop();
}

bool RequestState::cancelled() {
  std::lock_guard lock(mutex_);
  return cancelled_;
}

void RequestState::finish(HttpAnswer a) {
  // The answer is a plain field, so it must be complete before the release store, which pairs with
  // the acquire load in done().
  answer = std::move(a);
  finished.store(true, std::memory_order_release);
}

void WorkerRegistry::started(const std::shared_ptr<RequestState>& request) {
  std::lock_guard lock(mutex_);
  ++running_;
  // Requests nobody holds any more are dropped at each start, so the list does not grow with every
  // request made.
  std::erase_if(requests_, [](const std::weak_ptr<RequestState>& r) { return r.expired(); });
  requests_.push_back(request);
}

void WorkerRegistry::stopped() {
  std::lock_guard lock(mutex_);
  if (--running_ == 0) idle_.notify_all();
}

std::size_t WorkerRegistry::running() {
  std::lock_guard lock(mutex_);
  return running_;
}

bool WorkerRegistry::waitUntilIdleFor(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return idle_.wait_for(lock, limit, [this] { return running_ == 0; });
}

void WorkerRegistry::cancelAll() {
  // Strong references are taken under the lock and cancelled after it is released, so workers can
  // still call stopped() meanwhile and no request's mutex is taken while this one is held.
  std::vector<std::shared_ptr<RequestState>> live;
  {
    std::lock_guard lock(mutex_);
    for (auto& weak : requests_)
      if (auto r = weak.lock()) live.push_back(std::move(r));
  }
  for (auto& r : live) r->cancel();
}

namespace {

HttpAnswer failure(HttpOutcome outcome, std::string problem, int status = 0) {
  HttpAnswer a;
  a.outcome = outcome;
  a.status = status;
  a.problem = std::move(problem);
  return a;
}

std::string describe(httplib::Error error) {
  switch (error) {
    case httplib::Error::Connection: return "could not connect";
    case httplib::Error::ConnectionTimeout: return "no connection within 5 s";
    case httplib::Error::Read: return "no answer (the server was silent for 5 s or hung up)";
    case httplib::Error::Write: return "could not send the request";
    case httplib::Error::Canceled: return "cut short";
    default: return "network error " + std::to_string(static_cast<int>(error));
  }
}

HttpAnswer perform(RequestState& request, const std::string& host, int port, const std::string& path) {
  httplib::Client client(host, port);
  // The library's built-in defaults are compiled into it and far too long for
  // a game (a connect may wait five minutes); these are ours.
  client.set_connection_timeout(HttpGet::connectTimeout);
  client.set_read_timeout(HttpGet::readTimeout);
  client.set_write_timeout(HttpGet::readTimeout);
  client.set_keep_alive(false);
  if (!request.attach(&client)) return failure(HttpOutcome::networkError, "cut short");

  int status = 0;
  bool tooLong = false;
  std::string body;
  const auto result = client.Get(
      path,
      [&](const httplib::Response& response) {
        status = response.status;
        // An error's body is of no use to anyone: stop reading there.
        return status >= 200 && status < 300;
      },
      [&](const char* data, std::size_t length) {
        // Checked before appending: with 1000 bytes held, a piece of 24 is taken and one of 25 is
        // refused.
        if (body.size() + length > HttpGet::bodyLimit) {
          tooLong = true;
          return false;
        }
        body.append(data, length);
        return true;
      });
  // Has to come before `client` goes out of scope: cancel() takes the same mutex, so it either
  // stops a live client or finds nullptr.
  request.detach();

  // Returning false from either callback also makes `result` an error, so those two cases are told
  // apart first: a 404 becomes httpError, not "cut short".
  if (tooLong)
    return failure(HttpOutcome::networkError, "the answer is longer than " + std::to_string(HttpGet::bodyLimit) + " bytes", status);
  if (status != 0 && (status < 200 || status >= 300))
    return failure(HttpOutcome::httpError, "the server answered with status " + std::to_string(status), status);
  if (!result) return failure(HttpOutcome::networkError, request.cancelled() ? "cut short" : describe(result.error()), status);
  HttpAnswer ok;
  ok.outcome = HttpOutcome::ok;
  ok.status = status;
  ok.body = std::move(body);
  return ok;
}

}  // namespace

void startWorker(std::shared_ptr<RequestState> request, std::shared_ptr<WorkerRegistry> registry, std::string host, int port,
                 std::string path) {
  // Counted before the thread exists, so a wait that begins right after this call cannot find the
  // registry idle too early.
  registry->started(request);
  try {
    // Detached: a worker stuck in a connect must not hold up the game's exit.
    // It owns what it touches through the two shared pointers.
    std::thread([request, registry, host = std::move(host), port, path = std::move(path)] {
      // The answer goes in before the count goes down, so once the registry is idle the answers
      // are there to read.
      request->finish(perform(*request, host, port, path));
      registry->stopped();
    }).detach();
  } catch (const std::system_error&) {
    // The thread's lambda copied both pointers, so they still hold here; stopped() balances the
    // started() above.
    request->finish(failure(HttpOutcome::networkError, "no thread could be started for the request"));
    registry->stopped();
  }
}

}  // namespace net

HttpGet::HttpGet(std::shared_ptr<net::RequestState> state) : state_(std::move(state)) {}

HttpGet& HttpGet::operator=(HttpGet&& other) noexcept {
  if (this != &other) {
    abandon();
    state_ = std::move(other.state_);
  }
  return *this;
}

HttpGet::~HttpGet() { abandon(); }

void HttpGet::abandon() {
  if (state_ && !done()) state_->cancel();
}

// An empty state counts as done, so polling a moved-from request ends.
bool HttpGet::done() const { return !state_ || state_->finished.load(std::memory_order_acquire); }

const HttpAnswer& HttpGet::answer() const {
  // What a moved-from request reads.
  static const HttpAnswer movedAway{HttpOutcome::networkError, 0, "", "never sent"};
  return state_ ? state_->answer : movedAway;
}

}  // namespace tw
