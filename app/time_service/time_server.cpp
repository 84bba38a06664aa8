#include "app/time_service/time_server.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <sys/socket.h>

#include <httplib.h>

namespace timed {

struct TimeServer::Impl {
  TimeSource source;
  httplib::Server server;
  std::thread listener;
  std::atomic<bool> listenEnded{false};
};

TimeServer::TimeServer(TimeSource source) : impl_(std::make_unique<Impl>()) {
  impl_->source = std::move(source);
  auto& server = impl_->server;
  server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& response) {
    if (request.path != path) {
      response.status = 404;
      return httplib::Server::HandlerResponse::Handled;
    }
    if (request.method != "GET" && request.method != "HEAD") {
      response.status = 405;
      response.set_header("Allow", "GET, HEAD");
      return httplib::Server::HandlerResponse::Handled;
    }
    return httplib::Server::HandlerResponse::Unhandled;
  });
  // HEAD is served by the same handler; the library leaves the body out.
  server.Get(path, [this](const httplib::Request&, httplib::Response& response) {
    response.set_header("Cache-Control", "no-store");
    response.set_content(formatTimeAnswer(impl_->source()), "text/plain");
  });
  server.set_payload_max_length(requestBodyLimit);
  // A client that opens a connection and says nothing gives its thread back soon.
  server.set_read_timeout(5, 0);
  server.set_write_timeout(5, 0);
  server.set_keep_alive_timeout(2);
  server.set_keep_alive_max_count(1000);
  server.set_tcp_nodelay(true);
  // The library's own choice adds SO_REUSEPORT, which lets a second service
  // start on a taken port and quietly share its requests. Reusing the address
  // alone still allows a restart while old connections linger.
  server.set_socket_options([](int socket) {
    const int on = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  });
}

TimeServer::~TimeServer() { stop(); }

bool TimeServer::start(const TimeServerOptions& options, std::string& problem) {
  if (impl_->listener.joinable()) {
    problem = "the service is already running";
    return false;
  }
  if (options.port < 0 || options.port > 65535) {
    problem = "the port must be from 0 to 65535";
    return false;
  }
  const std::size_t threads = options.workerThreads > 0 ? options.workerThreads : 1;
  impl_->server.new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  auto& server = impl_->server;
  int port = options.port;
  if (port == 0) {
    port = server.bind_to_any_port(options.bind);
    if (port < 0) port = -1;
  } else if (!server.bind_to_port(options.bind, port)) {
    port = -1;
  }
  if (port <= 0) {
    problem = "cannot listen on " + options.bind + ":" + std::to_string(options.port) +
              " (the port is taken, or that is not an address of this machine)";
    return false;
  }
  host_ = options.bind;
  port_ = port;
  impl_->listenEnded = false;
  impl_->listener = std::thread([impl = impl_.get()] {
    impl->server.listen_after_bind();
    impl->listenEnded = true;
  });
  // stop() may only be called once the server runs; a start that returns
  // has a running server.
  while (!server.is_running() && !impl_->listenEnded) std::this_thread::sleep_for(std::chrono::microseconds(100));
  if (!server.is_running()) {
    impl_->listener.join();
    problem = "the service stopped as soon as it started";
    return false;
  }
  return true;
}

void TimeServer::stop() {
  if (!impl_->listener.joinable()) return;
  impl_->server.stop();
  impl_->listener.join();
}

bool TimeServer::running() const { return impl_->server.is_running(); }

std::string TimeServer::url() const {
  const bool ipv6 = host_.find(':') != std::string::npos;
  return "http://" + (ipv6 ? "[" + host_ + "]" : host_) + ":" + std::to_string(port_) + path;
}

}  // namespace timed
