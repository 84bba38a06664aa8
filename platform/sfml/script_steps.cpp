#include "platform/sfml/script_steps.h"

#include <cmath>
#include <sstream>

#include "platform/headless/script_runner.h"

namespace tw::sfml {

std::vector<ScriptStep> splitScript(std::istream& script) {
  std::vector<ScriptStep> steps;
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    std::istringstream in(line);
    std::string cmd, arg, extra;
    in >> cmd >> arg;
    const bool oneArg = !arg.empty() && !(in >> extra);
    if ((cmd == "wait" || cmd == "frames") && oneArg) {
      char* end = nullptr;
      const double v = std::strtod(arg.c_str(), &end);
      if (end && *end == '\0' && std::isfinite(v) && v >= 0) {
        const long n = cmd == "wait" ? std::lround(v / ScriptRunner::frameStep) : std::lround(v);
        for (long i = 0; i < n; ++i) steps.push_back({number, "frames 1"});
        continue;
      }
    }
    steps.push_back({number, line});
  }
  return steps;
}

}  // namespace tw::sfml
