#pragma once
// The window backend: opens a portrait window, draws the presentation model,
// feeds mouse, touch and keys to the input model and plays the audio channels.
#include <chrono>
#include <optional>
#include <string>

namespace tw {
class Engine;
}

namespace tw::sfml {

struct WindowOptions {
  std::optional<std::string> screenshotPath;  // save what is on screen as PNG, then close
  int frames = 0;                             // with a screenshot: frames to run first (0: 60)
  std::optional<std::string> scriptPath;      // drive the window with a headless script
  std::string title = "Tallowick";
  std::optional<std::string> iconTexture;     // the registered texture the window lists show
  // When the game started, for the start-up time TALLOWICK_FRAME_STATS prints.
  std::chrono::steady_clock::time_point startedAt = std::chrono::steady_clock::now();
};

class WindowOpening;

// Runs until the window closes or the game quits; returns the exit status.
// `opening` has begun (window_opening.h); the engine's scene is loaded.
int runWindow(Engine& engine, WindowOpening& opening, const WindowOptions& options);
// The same, opening the window for the engine's screen first.
int runWindow(Engine& engine, const WindowOptions& options);

}  // namespace tw::sfml
