#pragma once
// The headless runner: plays a line script against the engine at a fixed frame
// step, printing every log line and every dump. One seed, one script, one
// outcome.
//
//   wait SECONDS | frames N | key NAME | swipe left|right|up|down
//   touch began|moved|stationary|ended|cancelled X Y | tap X Y
//   click OBJECT-NAME | type TEXT | load SCENE | pause on|off | focus on|off
//   net on|off | quit | dump | # comment
// and whatever lines the game adds (ScriptCommands). At the end of every frame
// the runner waits for the network's answers, so they arrive on the same frame
// every run, and for the data folder's writes, so a failed save is logged on
// the same frame every run and a dump shows what is on disk.
#include <functional>
#include <iosfwd>
#include <optional>
#include <string>

namespace tw {

class Engine;

struct ScriptError {
  int line;
  std::string message;
};

class ScriptRunner {
 public:
  static constexpr double frameStep = 1.0 / 60.0;

  ScriptRunner(Engine& engine, std::ostream& out);
  // Runs until the script ends or says quit; the game then hears it quit.
  // Returns the first bad line, if any (the run stops there).
  std::optional<ScriptError> run(std::istream& script);
  // One line; false with `error` set when the line is bad.
  bool runLine(const std::string& line, std::string& error);
  void step();  // one frame with whatever input is set
  bool finished() const { return finished_; }

 private:
  bool runCommand(const std::string& line, std::string& error);
  void frameWithTouch(int finger, int phase, float x, float y);
  void heedShutdown();
  Engine& engine_;
  std::ostream& out_;
  std::optional<int> keyToRelease_;
  bool finished_ = false;
};

}  // namespace tw
