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
  // dump() as one line of JSON. Never throws: a text that is not UTF-8 (the
  // game mends those where they enter, but a dump must not be the thing that
  // stops a run) comes out with U+FFFD.
  std::string text(Engine& engine) const;
};

}  // namespace tw
