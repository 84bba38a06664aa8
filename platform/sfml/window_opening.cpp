#include "platform/sfml/window_opening.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iostream>

#include "platform/sfml/sound_device.h"
#include "platform/sfml/window_backend.h"

namespace tw::sfml {
namespace {

// The window takes the screen's size, made smaller (aspect kept) until it
// fits the desktop, so a phone-sized screen opens on any monitor.
sf::Vector2u windowSize(int screenWidth, int screenHeight, bool screenshot) {
  const sf::VideoMode desktop = sf::VideoMode::getDesktopMode();
  const float room = screenshot ? 1.0f : 0.9f;
  const float w = static_cast<float>(screenWidth), h = static_cast<float>(screenHeight);
  const float fit = std::min({1.0f, static_cast<float>(desktop.width) * room / w, static_cast<float>(desktop.height) * room / h});
  return {static_cast<unsigned>(std::max(1.0f, std::floor(w * fit))), static_cast<unsigned>(std::max(1.0f, std::floor(h * fit)))};
}

}  // namespace

std::optional<int> WindowOpening::begin(const WindowOptions& options, int screenWidth, int screenHeight) {
  // Without a display SFML aborts the process; say so instead. The connection
  // stays open until the window has its own (see display_connection.h).
  if (!display_.open()) {
    std::cerr << "tallowick: " << display_.problem() << "\n";
    return 1;
  }
  std::string fontError;
  if (!loadFonts(fonts_, fontError)) {
    std::cerr << "tallowick: " << fontError << "\n";
    return 1;
  }
  if (options.scriptPath) {
    if (*options.scriptPath == "-") {
      steps_ = splitScript(std::cin);
    } else {
      std::ifstream file(*options.scriptPath);
      if (!file) {
        std::cerr << "tallowick: cannot open script " << *options.scriptPath << "\n";
        return 2;
      }
      steps_ = splitScript(file);
    }
  }
  // Asking for the desktop's size opens a connection to the display and closes
  // it again; with ours still open, the server does not reset in between (that
  // cost the window 40 to 50 ms, or found no display at all while it lasted).
  // It may set the sound library's environment, which must be done before
  // another thread (the window's, loading the driver) reads the environment.
  prepareSoundOutput();
  requested_ = windowSize(screenWidth, screenHeight, options.screenshotPath.has_value());
  maker_ = std::thread([this, title = options.title] {
    window_ = std::make_unique<sf::RenderWindow>(sf::VideoMode(requested_.x, requested_.y), title, sf::Style::Default);
    // Let go of the context, so the thread that draws can make it its own.
    window_->setActive(false);
  });
  return std::nullopt;
}

void WindowOpening::wait() {
  if (maker_.joinable()) maker_.join();
}

sf::RenderWindow& WindowOpening::take() {
  wait();
  if (!taken_) {
    taken_ = true;
    display_.close();
    window_->setActive(true);
  }
  return *window_;
}

// A game that ends before its first picture still waits for the window, which
// must not be left half made behind it.
WindowOpening::~WindowOpening() { wait(); }

}  // namespace tw::sfml
