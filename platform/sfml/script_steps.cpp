/*
 * Reads a script line by line and turns a wait or frame count into that many single-frame steps,
 * which share the number of the line they came from. Other lines are passed on whole, and a line
 * that cannot be read ends the list with an error step.
 */
#include "platform/sfml/script_steps.h"

#include <sstream>

#include "platform/headless/script_lines.h"
#include "platform/headless/script_runner.h"

namespace tw::sfml {

std::vector<ScriptStep> splitScript(std::istream& script) {
  std::vector<ScriptStep> steps;
  std::string line;
  int number = 1;
  for (ScriptLine got; (got = readScriptLine(script, line)) != ScriptLine::end; ++number) {
    if (got != ScriptLine::read) {
      // Refused when its turn comes, as the headless run would.
      steps.push_back({number, {},
                       got == ScriptLine::tooLong
                           ? "the line is longer than " + std::to_string(kLongestScriptLine) + " bytes"
                           : std::string("the script cannot be read any further")});
      break;
    }
    std::istringstream in(line);
    std::string cmd, arg, extra;
    in >> cmd >> arg;
    // A third word, or a value scriptFrames turns down, keeps the line as one step with its text
    // unchanged.
    const bool oneArg = !arg.empty() && !(in >> extra);
    if ((cmd == "wait" || cmd == "frames") && oneArg) {
      if (const auto n = scriptFrames(cmd, arg, ScriptRunner::frameStep)) {
        steps.insert(steps.end(), static_cast<std::size_t>(*n), ScriptStep{number, "frames 1", {}});
        continue;
      }
    }
    steps.push_back({number, line, {}});
  }
  return steps;
}

}  // namespace tw::sfml
