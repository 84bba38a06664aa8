/*
 * Plays a text script against the engine, one command a line. run() reads and numbers the lines,
 * runLine() hands each to runCommand(), and commands that need game time set up input or call the
 * engine and then step(), which plays one frame and clears the one-frame input. Input must be set
 * before step(), since the frame reads it there. `finished_` ends the reading loop and a running
 * wait; it is set by a quit line, by the game's own quit request, by a shutdown signal or at the
 * script's end.
 */
#include "platform/headless/script_runner.h"

#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>

#include "platform/engine.h"
#include "platform/headless/dump_sections.h"
#include "platform/headless/script_commands.h"
#include "platform/headless/script_lines.h"
#include "platform/headless/ui_snapshot.h"
#include "platform/net/network.h"
#include "platform/shutdown_signal.h"
#include "platform/present/widgets.h"

namespace tw {
namespace {

const std::map<std::string, Key>& keyNames() {
  static const std::map<std::string, Key> names = {
      {"W", Key::W},         {"A", Key::A},         {"S", Key::S},           {"D", Key::D},
      {"Up", Key::Up},       {"Down", Key::Down},   {"Left", Key::Left},     {"Right", Key::Right},
      {"Space", Key::Space}, {"Enter", Key::Enter}, {"Escape", Key::Escape}, {"Backspace", Key::Backspace},
  };
  return names;
}

const std::map<std::string, TouchPhase>& phaseNames() {
  static const std::map<std::string, TouchPhase> names = {{"began", TouchPhase::began},
                                                           {"moved", TouchPhase::moved},
                                                           {"stationary", TouchPhase::stationary},
                                                           {"ended", TouchPhase::ended},
                                                           {"cancelled", TouchPhase::cancelled}};
  return names;
}

// Accepts the text only as a whole: stof() reads "12px" as 12 but stops after 2 of 4 characters,
// so it is refused. Infinities and NaN, which stof() does read, fail the finite test, and its
// exceptions for no number or one out of range become false. `out` may already be overwritten when
// this returns false.
bool parseFloat(const std::string& s, float& out) {
  try {
    std::size_t used = 0;
    out = std::stof(s, &used);
    return used == s.size() && std::isfinite(out);
  } catch (...) {
    return false;
  }
}

std::string trim(const std::string& s) {
  // The carriage return counts as blank, so a script with Windows line endings reads the same.
  const auto b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  const auto e = s.find_last_not_of(" \t\r");
  return s.substr(b, e - b + 1);
}

}  // namespace

ScriptRunner::ScriptRunner(Engine& engine, std::ostream& out) : engine_(engine), out_(out) {}

void ScriptRunner::step() {
  engine_.frame(frameStep);
  // Whatever the frame asked of the network is answered before the next one,
  // so the sequence waiting for it always resumes on the following frame. A
  // request to quit does not wait for a silent service.
  Network::of(engine_).waitForAnswers(shutdownRequested);
  // The input is cleared only after the frame has read it. A key pressed by a script line is let
  // go here as well, so that line gives the game one frame of keyDown() and keyHeld().
  engine_.input().beginFrame();
  if (keyToRelease_) {
    engine_.input().releaseKey(static_cast<Key>(*keyToRelease_));
    keyToRelease_.reset();
  }
  // Comes before heedShutdown(), which returns early once finished, so a game that quit by itself
  // is not told to quit again.
  if (engine_.quitRequested()) finished_ = true;
  heedShutdown();
  // The frame's saves are on disk, and their failures logged, before the
  // next frame: the log reads the same every run.
  engine_.dataFolder().finishWrites();
}

// SIGINT and SIGTERM end a scripted run the way closing the window ends a
// played one: the game hears that it quits, so it saves, and the script stops.
void ScriptRunner::heedShutdown() {
  if (finished_ || !shutdownRequested()) return;
  engine_.quit();
  finished_ = true;
}

void ScriptRunner::frameWithTouch(int finger, int phase, float x, float y) {
  engine_.input().setTouch(finger, static_cast<TouchPhase>(phase), {x, y});
  step();
}

bool ScriptRunner::runLine(const std::string& raw, std::string& error) {
  const bool good = runCommand(raw, error);
  // Lines that take no frame save too (pause, focus, quit); a dump shows
  // only what is already on disk.
  engine_.dataFolder().finishWrites();
  return good;
}

bool ScriptRunner::runCommand(const std::string& raw, std::string& error) {
  const std::string line = trim(raw);
  if (line.empty() || line[0] == '#') return true;
  std::istringstream in(line);
  std::string cmd;
  in >> cmd;
  // `rest` keeps the text after the command in one piece, so object names and typed text may hold
  // spaces; `words` is the same text split for commands that count arguments. "click New Game"
  // looks for "New Game".
  std::string rest;
  std::getline(in, rest);
  rest = trim(rest);
  std::istringstream args(rest);
  std::vector<std::string> words;
  for (std::string w; args >> w;) words.push_back(w);
  const std::string command = quotedForMessage(cmd);
  auto need = [&](std::size_t n) {
    if (words.size() == n) return true;
    error = command + " takes " + std::to_string(n) + " argument" + (n == 1 ? "" : "s");
    return false;
  };
  const float w = static_cast<float>(engine_.screenWidth()), h = static_cast<float>(engine_.screenHeight());

  if (cmd == "wait" || cmd == "frames") {
    if (!need(1)) return false;
    const auto frames = scriptFrames(cmd, words[0], frameStep);
    if (!frames) {
      error = command + (cmd == "wait" ? " needs a number of seconds from 0 to 86400 (a day)"
                                       : " needs a number from 0 to 5184000 (a day of frames)");
      return false;
    }
    // Tests `finished_` before each frame, so a quit cuts the wait short; "frames 0" plays nothing
    // and is still a good line.
    for (long i = 0; i < *frames && !finished_; ++i) step();
    return true;
  }
  if (cmd == "key") {
    if (!need(1)) return false;
    auto it = keyNames().find(words[0]);
    if (it == keyNames().end()) {
      error = "unknown key " + quotedForMessage(words[0]);
      return false;
    }
    engine_.input().pressKey(it->second);
    keyToRelease_ = static_cast<int>(it->second);
    step();
    return true;
  }
  if (cmd == "swipe") {
    if (!need(1)) return false;
    Vec2 dir;
    if (words[0] == "left") dir = {-1, 0};
    else if (words[0] == "right") dir = {1, 0};
    else if (words[0] == "up") dir = {0, 1};
    else if (words[0] == "down") dir = {0, -1};
    else {
      error = "swipe needs left, right, up or down";
      return false;
    }
    // A firm swipe: a quarter of the screen's height, over three frames.
    const float len = h * 0.25f;
    // On an 800 by 600 screen `len` is 150 and the finger starts at (400, 240). Swiping up puts it
    // at y 315, then 390, and lifts it at 390; each call plays a frame, so the game sees two moves
    // of 75.
    const Vec2 start{w * 0.5f, h * 0.4f};
    frameWithTouch(0, static_cast<int>(TouchPhase::began), start.x, start.y);
    frameWithTouch(0, static_cast<int>(TouchPhase::moved), start.x + dir.x * len * 0.5f, start.y + dir.y * len * 0.5f);
    frameWithTouch(0, static_cast<int>(TouchPhase::moved), start.x + dir.x * len, start.y + dir.y * len);
    frameWithTouch(0, static_cast<int>(TouchPhase::ended), start.x + dir.x * len, start.y + dir.y * len);
    return true;
  }
  if (cmd == "touch") {
    if (!need(3)) return false;
    auto it = phaseNames().find(words[0]);
    float x = 0, y = 0;
    if (it == phaseNames().end()) {
      error = "unknown touch phase " + quotedForMessage(words[0]);
      return false;
    }
    if (!parseFloat(words[1], x) || !parseFloat(words[2], y)) {
      error = "touch needs X and Y";
      return false;
    }
    frameWithTouch(0, static_cast<int>(it->second), x, y);
    return true;
  }
  if (cmd == "tap") {
    if (!need(2)) return false;
    float x = 0, y = 0;
    if (!parseFloat(words[0], x) || !parseFloat(words[1], y)) {
      error = "tap needs X and Y";
      return false;
    }
    // Down and up go in separate frames; within one, the touch's phase would already read ended
    // when the game looks.
    frameWithTouch(0, static_cast<int>(TouchPhase::began), x, y);
    frameWithTouch(0, static_cast<int>(TouchPhase::ended), x, y);
    return true;
  }
  if (cmd == "click") {
    if (rest.empty()) {
      error = "click needs an object name";
      return false;
    }
    GameObject* target = nullptr;
    // The first match wins, so a repeated plain name clicks the first such button found. A dump
    // name like "Row-1" falls to listedButton() unless an active button really bears it.
    engine_.forEachObject([&](GameObject& o) {
      if (!target && o.name == rest && o.activeInHierarchy() && o.getComponent<Button>()) target = &o;
    });
    // A row of a list, by the name the dump gives it ("Row-3").
    if (!target) target = listedButton(engine_, rest);
    if (!target) {
      error = "no active button named " + quotedForMessage(rest);
      return false;
    }
    auto* button = target->getComponent<Button>();
    if (!button->interactable || !button->isActiveAndEnabled()) {
      error = "button " + quotedForMessage(rest) + " is not interactable";
      return false;
    }
    button->click();
    step();
    return true;
  }
  if (cmd == "type") {
    TextInput* input = nullptr;
    // Takes the last focused input found, or the first of all when none has focus. The loop below
    // then leaves focus on that one alone, before the frame reads the typed text.
    for (auto* ti : engine_.findObjectsOfType<TextInput>())
      if (!input || ti->focused) input = ti;
    if (!input) {
      error = "there is no active text input";
      return false;
    }
    for (auto* ti : engine_.findObjectsOfType<TextInput>()) ti->focused = ti == input;
    engine_.input().typeText(rest);
    step();
    return true;
  }
  if (cmd == "load") {
    if (!need(1)) return false;
    if (!engine_.hasScene(words[0])) {
      error = "no scene named " + quotedForMessage(words[0]);
      return false;
    }
    engine_.loadScene(words[0]);
    step();
    return true;
  }
  if (cmd == "pause" || cmd == "focus") {
    if (!need(1)) return false;
    if (words[0] != "on" && words[0] != "off") {
      error = command + " needs on or off";
      return false;
    }
    if (cmd == "pause") engine_.setPaused(words[0] == "on");
    else engine_.setFocused(words[0] == "on");
    return true;
  }
  if (cmd == "quit") {
    if (!need(0)) return false;
    engine_.quit();
    finished_ = true;
    return true;
  }
  if (cmd == "net") {
    if (!need(1)) return false;
    if (words[0] != "on" && words[0] != "off") {
      error = command + " needs on or off";
      return false;
    }
    Network::of(engine_).setConnectivity(words[0] == "on" ? Connectivity::online : Connectivity::offline);
    return true;
  }
  if (cmd == "dump") {
    if (!need(0)) return false;
    // runLine() waits for writes only after the command, too late for the text built here.
    engine_.dataFolder().finishWrites();
    out_ << "dump " << engine_.extension<DumpSections>().text(engine_) << "\n";
    out_.flush();
    return true;
  }
  // Looked up last, so a built-in command hides a game command of the same name.
  const auto& extra = engine_.extension<ScriptCommands>().commands;
  if (auto it = extra.find(cmd); it != extra.end()) return it->second(words, error);
  error = "unknown command " + command;
  return false;
}

std::optional<ScriptError> ScriptRunner::run(std::istream& script) {
  std::string line;
  int number = 0;
  // The shutdown check comes before the read, so after a signal no further line is taken. Blank
  // and comment lines are counted too, so error numbers match the script's own lines, starting at
  // 1.
  for (ScriptLine got; (heedShutdown(), !finished_) && (got = readScriptLine(script, line)) != ScriptLine::end;) {
    ++number;
    if (got == ScriptLine::tooLong)
      return ScriptError{number, "the line is longer than " + std::to_string(kLongestScriptLine) + " bytes"};
    if (got == ScriptLine::unreadable) return ScriptError{number, "the script cannot be read any further"};
    std::string error;
    if (!runLine(line, error)) return ScriptError{number, error};
  }
  if (!finished_) {
    engine_.quit();
    finished_ = true;
  }
  engine_.dataFolder().finishWrites();  // what quitting saved
  return std::nullopt;
}

}  // namespace tw
