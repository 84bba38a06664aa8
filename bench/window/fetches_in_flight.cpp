// fetches-in-flight: the hub in the window while ten fetches wait on a time
// service that never answers, then the window closes with them still in
// flight. Run with TALLOWICK_FRAME_STATS=1 to see the frame times; it prints
// how long closing took.
//
//   fetches-in-flight [--seconds N]

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/silent_port.h"
#include "hub/server_clock.h"
#include "platform/engine.h"
#include "platform/sfml/window_backend.h"
#include "scenes/game.h"
#include "scenes/time_service_link.h"

namespace {

// Keeps ten fetches in flight and closes the game after its time.
class FetchPressure : public tw::Component {
 public:
  explicit FetchPressure(float seconds) : seconds_(seconds) {}

 protected:
  void onUpdate() override {
    auto* clock = tk::ServerClock::instance();
    while (clock && clock->fetchesInFlight() < 10) clock->getCurrentTimeNow();
    if (engine().clock().time() >= seconds_) engine().quit();
  }

 private:
  float seconds_;
};

}  // namespace

int main(int argc, char** argv) {
  float seconds = 10.0f;
  if (argc == 3 && std::string(argv[1]) == "--seconds") seconds = std::strtof(argv[2], nullptr);

  const bench::SilentPort silent;
  const std::string url = silent.url();

  tw::EngineOptions options;
  options.dataDir = std::filesystem::temp_directory_path() / "tallowick-fetches-in-flight";
  auto engine = std::make_unique<tw::Engine>(options);
  tk::registerGame(*engine);
  tk::connectTimeService(*engine, tk::TimeServiceChoice{tk::TimeServiceChoice::Kind::address, url}, tk::InProcessClock::system);
  engine->loadSceneNow("warRoom");
  engine->createObject("FetchPressure").addComponent<FetchPressure>(seconds);
  const int status = tw::sfml::runWindow(*engine, tw::sfml::WindowOptions{});
  const auto closing = std::chrono::steady_clock::now();
  const int inFlight = tk::ServerClock::instance() ? tk::ServerClock::instance()->fetchesInFlight() : 0;
  engine.reset();
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - closing).count();
  std::printf("closed with %d fetches in flight in %.1f ms\n", inFlight, ms);
  return status;
}
