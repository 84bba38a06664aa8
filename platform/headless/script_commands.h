#pragma once
// Script lines that the game brings to the headless runner, beside the ones the
// runner knows itself (as the dump takes sections from the game). A command
// runs between frames; it returns false and says why in `error` when its line
// is bad.
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace tw {

struct ScriptCommands {
  using Command = std::function<bool(const std::vector<std::string>& words, std::string& error)>;
  std::map<std::string, Command> commands;
  // Adds or replaces the command `name`.
  void add(const std::string& name, Command command) { commands[name] = std::move(command); }
};

}  // namespace tw
