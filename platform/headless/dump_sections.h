#pragma once
// What a `dump` line of the headless runner holds. The engine adds the scene's
// name; each part of the game adds its own section when its scene is built.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tw {

class Engine;

struct DumpSections {
  using Writer = std::function<void(Engine&, nlohmann::json&)>;
  std::vector<std::pair<std::string, Writer>> writers;
  // Adds or replaces the writer of `name`.
  void add(const std::string& name, Writer writer);
  nlohmann::json dump(Engine& engine) const;
};

}  // namespace tw
