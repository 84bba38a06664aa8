// tallowick-timed: the time service the game asks for the date and the time of
// day. Run one for several players and point their games at it with
// --time-url; without one, each game runs the same service inside itself.
#include <csignal>
#include <iostream>
#include <optional>
#include <string>

#include <pthread.h>

#include "app/time_service/time_server.h"
#include "app/time_service/time_source.h"

namespace {

const char* const usage =
    "Usage: tallowick-timed [options]\n"
    "\n"
    "Serves the date and time of day to Tallowick at /timer.php, answering GET\n"
    "and HEAD with \"YYYY-MM-DD/HH:MM:SS\" from the system clock.\n"
    "\n"
    "Options:\n"
    "  --help          show this help and exit\n"
    "  --version       show the version and exit\n"
    "  --bind ADDRESS  the address to listen on (default 127.0.0.1; 0.0.0.0 for every network)\n"
    "  --port N        the port (default 8080; 0 picks a free one)\n"
    "  --tz NAME       answer in this time zone, such as Europe/Berlin (default UTC)\n"
    "  --fixed TIME    always answer TIME, written YYYY-MM-DD/HH:MM:SS (for tests)\n"
    "\n"
    "When it is ready it prints one line, \"listening on http://HOST:PORT/timer.php\".\n"
    "SIGINT or SIGTERM stop it.\n";

int fail(const std::string& message) {
  std::cerr << "tallowick-timed: " << message << "\n" << "Try 'tallowick-timed --help'.\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  timed::TimeServerOptions options;
  std::optional<std::string> zone;
  std::optional<timed::CivilTime> fixed;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    auto value = [&]() -> std::optional<std::string> {
      if (i + 1 >= argc) return std::nullopt;
      return std::string(argv[++i]);
    };
    if (arg == "--help" || arg == "-h") {
      std::cout << usage;
      return 0;
    } else if (arg == "--version") {
      std::cout << "tallowick-timed " << TALLOWICK_VERSION << "\n";
      return 0;
    } else if (arg == "--bind") {
      auto v = value();
      if (!v || v->empty()) return fail("--bind needs an address");
      options.bind = *v;
    } else if (arg == "--port") {
      auto v = value();
      const bool digits = v && !v->empty() && v->size() <= 5 && v->find_first_not_of("0123456789") == std::string::npos;
      const int port = digits ? std::stoi(*v) : -1;
      if (port < 0 || port > 65535) return fail("--port needs a number from 0 to 65535");
      options.port = port;
    } else if (arg == "--tz") {
      auto v = value();
      if (!v) return fail("--tz needs a zone name, such as Europe/Berlin");
      zone = *v;
    } else if (arg == "--fixed") {
      auto v = value();
      fixed = v ? timed::parseTimeAnswer(*v) : std::nullopt;
      if (!fixed) return fail("--fixed needs a real date and time written YYYY-MM-DD/HH:MM:SS");
    } else {
      return fail("unknown option '" + arg + "'");
    }
  }

  timed::TimeSource source = timed::systemUtc();
  if (fixed) {
    source = timed::fixedTime(*fixed);
  } else if (zone) {
    std::string problem;
    auto zoned = timed::systemInZone(*zone, problem);
    if (!zoned) return fail(problem);
    source = *zoned;
  }

  // The server's threads inherit this mask, so the two signals reach only the
  // wait below and the service stops between requests, not inside one.
  // A shell starts background commands with SIGINT ignored, and an ignored
  // signal never reaches sigwait: take both back to their default first.
  std::signal(SIGINT, SIG_DFL);
  std::signal(SIGTERM, SIG_DFL);
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  timed::TimeServer server(source);
  std::string problem;
  if (!server.start(options, problem)) {
    std::cerr << "tallowick-timed: " << problem << "\n";
    return 1;
  }
  std::cout << "listening on " << server.url() << std::endl;
  int signal = 0;
  sigwait(&stopSignals, &signal);
  server.stop();
  return 0;
}
