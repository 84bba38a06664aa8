#pragma once
// A line script cut into steps of at most one frame each, so the window draws
// every frame the script plays: "wait 0.5" and "frames 30" become that many
// single frames; every other line stays one step.
#include <istream>
#include <string>
#include <vector>

namespace tw::sfml {

struct ScriptStep {
  int line;           // in the script, for messages
  std::string text;   // a line the headless script runner understands
  std::string error;  // set for a line that cannot be played at all
};

std::vector<ScriptStep> splitScript(std::istream& script);

}  // namespace tw::sfml
