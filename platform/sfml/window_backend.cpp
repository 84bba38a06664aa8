#include "platform/sfml/window_backend.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <optional>

#include <SFML/Graphics.hpp>

#include "platform/engine.h"
#include "platform/headless/script_runner.h"
#include "platform/net/network.h"
#include "platform/present/widgets.h"
#include "platform/shutdown_signal.h"
#include "platform/sfml/audio_player.h"
#include "platform/sfml/canvas.h"
#include "platform/sfml/frame_stats.h"
#include "platform/sfml/input_feed.h"
#include "platform/sfml/painter.h"
#include "platform/sfml/screen_capture.h"
#include "platform/sfml/script_steps.h"
#include "platform/sfml/window_opening.h"
#include "platform/ui/pointer_dispatch.h"

namespace tw::sfml {
namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

// The wheel scrolls the scroll content under the pointer.
void scrollWith(Engine& engine, const WheelScroll& wheel) {
  const Vec2 p = engine.screenToScene(wheel.position);
  for (GameObject* o = pointerTarget(engine, p.x, p.y); o; o = o->parent())
    if (auto* s = o->getComponent<ScrollContent>(); s && s->isActiveAndEnabled()) {
      s->scrollBy({0.0f, -wheel.delta * 60.0f});
      return;
    }
}

const sf::Color background(12, 10, 16);

}  // namespace

int runWindow(Engine& engine, const WindowOptions& options) {
  WindowOpening opening;
  if (const auto status = opening.begin(options, engine.screenWidth(), engine.screenHeight())) return *status;
  return runWindow(engine, opening, options);
}

int runWindow(Engine& engine, WindowOpening& opening, const WindowOptions& options) {
  const std::vector<ScriptStep>& steps = opening.steps();
  const bool screenshot = options.screenshotPath.has_value();
  // Screenshots and scripts run on the fixed step, so they repeat exactly.
  const bool fixedStep = screenshot || !steps.empty();
  const int framesAfterScript = options.frames > 0 ? options.frames : 60;

  // Made while the window is, so that the sound device opens on the player's
  // worker while the window waits for its graphics context.
  AudioPlayer audio(engine.resources());
  sf::RenderWindow& window = opening.take();
  window.setKeyRepeatEnabled(false);
  if (!screenshot) window.setFramerateLimit(60);
  const sf::Vector2u actual = window.getSize();
  engine.setScreenSize(static_cast<int>(actual.x), static_cast<int>(actual.y));
  const bool wantStats = std::getenv("TALLOWICK_FRAME_STATS") != nullptr;
  Canvas canvas(window, wantStats ? DriverTiming::measured : DriverTiming::off);
  canvas.setWindowSize(actual.x, actual.y);

  Painter painter(engine, opening.fonts());
  InputFeed feed;
  ScriptRunner runner(engine, std::cout);
  std::size_t nextStep = 0;
  int framesLeft = framesAfterScript;
  std::optional<FrameStats> stats;
  if (wantStats) stats.emplace();
  const auto cpuMs = [&] { return wantStats ? threadMs() : 0.0; };
  bool firstShown = false;
  // What a screenshot falls back on when the run ends before a new scene
  // started. Only a script's lines end a run inside a frame, so the picture
  // is kept only while lines are left to run.
  ScreenCapture lastShown;
  int status = 0;
  auto lastFrame = Clock::now();

  for (;;) {
    sf::Event event;
    bool closed = false;
    while (window.pollEvent(event)) {
      switch (event.type) {
        case sf::Event::Closed: closed = true; break;
        case sf::Event::Resized:
          engine.setScreenSize(static_cast<int>(event.size.width), static_cast<int>(event.size.height));
          canvas.setWindowSize(event.size.width, event.size.height);
          break;
        case sf::Event::LostFocus:
          feed.cancelPointer();
          engine.setFocused(false);
          break;
        case sf::Event::GainedFocus: engine.setFocused(true); break;
        default: feed.handle(event, window.getSize().y); break;
      }
    }
    if (closed || shutdownRequested()) {
      engine.quit();
      break;
    }

    const double updateStart = cpuMs();
    const bool scripted = nextStep < steps.size();
    if (scripted) {
      // Lines that take no frame (pause, focus, dump) run with the next one.
      const auto framesBefore = engine.clock().frameCount();
      while (nextStep < steps.size() && engine.clock().frameCount() == framesBefore && !runner.finished()) {
        std::string error;
        const ScriptStep& step = steps[nextStep++];
        if (!step.error.empty()) error = step.error;
        if (!step.error.empty() || !runner.runLine(step.text, error)) {
          std::cerr << "tallowick: script line " << step.line << ": " << error << "\n";
          engine.quit();
          return 2;
        }
      }
      feed.takeWheel();
    } else if (fixedStep) {
      engine.frame(ScriptRunner::frameStep);
      // As in the headless runner: a screenshot shows the same answers every run.
      Network::of(engine).waitForAnswers(shutdownRequested);
      engine.input().beginFrame();
      --framesLeft;
    } else {
      feed.beginFrame(engine.input());
      for (const auto& w : feed.takeWheel()) scrollWith(engine, w);
      const auto now = Clock::now();
      // A long stall (a dragged window, a breakpoint) counts as one slow frame, not a jump.
      const double dt = std::clamp(std::chrono::duration<double>(now - lastFrame).count(), 0.0, 0.1);
      lastFrame = now;
      engine.frame(dt);
    }
    audio.update(engine);
    // The saves' failures reach the log a frame or so after the save, without waiting on the disk.
    engine.dataFolder().reportFinishedWrites();
    const double updateMs = cpuMs() - updateStart;

    // A scene loaded at the end of this frame has not started yet: its cells,
    // bars and labels still hold what the builder gave them. The last picture
    // stays on screen until the next frame has started them.
    const bool leaving = runner.finished() || engine.quitRequested();
    const bool drawable = engine.sceneStarted();
    if (!drawable && !leaving) continue;
    const bool done = leaving || (fixedStep && nextStep >= steps.size() && framesLeft <= 0);

    if (drawable) {
      const double paintStart = cpuMs();
      canvas.resetStats();
      canvas.clear(background);
      painter.paint(canvas);
      if (stats) stats->add(updateMs, cpuMs() - paintStart - canvas.driverMs(), canvas.timedCalls());
    }

    if (screenshot && done) {
      // A screenshot shows every picture: wait for those still being painted.
      for (int round = 0; drawable && round < 8 && painter.textures().pending(); ++round) {
        painter.textures().waitUntilPainted();
        canvas.clear(background);
        painter.paint(canvas);
      }
      // Leaving before the new scene started, the screen still shows the last picture.
      bool saved = false;
      if (drawable || lastShown.empty()) {
        if (!drawable) canvas.clear(background);
        saved = ScreenCapture::saveDrawn(window, *options.screenshotPath);
      } else {
        saved = lastShown.save(*options.screenshotPath);
      }
      if (!saved) {
        std::cerr << "tallowick: cannot write the screenshot " << *options.screenshotPath << "\n";
        status = 1;
      }
    } else if (screenshot && drawable) {
      if (nextStep < steps.size()) lastShown.take(window);
      else lastShown.clear();
    }
    if (!drawable) {  // leaving: nothing new to show
      engine.quit();
      break;
    }
    window.display();
    if (!firstShown) {
      firstShown = true;
      if (stats) stats->firstFrameShown(msSince(options.startedAt));
      // Work the first picture does not need waits until it is on screen.
      if (options.iconTexture && engine.resources().hasTexture(*options.iconTexture)) {
        const ImageData icon = engine.resources().makeImage(*options.iconTexture);
        window.setIcon(static_cast<unsigned>(icon.width), static_cast<unsigned>(icon.height), icon.rgba.data());
      }
      audio.prepareEffects();
    }
    if (done && (screenshot || engine.quitRequested() || runner.finished())) {
      engine.quit();
      break;
    }
    // A script without a screenshot hands over to the player when it ends.
  }
  if (stats) stats->print(stderr);
  window.close();
  return status;
}

}  // namespace tw::sfml
