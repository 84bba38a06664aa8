/*
 * Builds the runner's JSON dump by letting the registered writers fill one shared object, in the
 * order they were first added, between the engine's own entries.
 */
#include "platform/headless/dump_sections.h"

#include "platform/engine.h"
#include "platform/headless/ui_snapshot.h"

namespace tw {

void DumpSections::add(const std::string& name, Writer writer) {
  for (auto& [n, w] : writers)
    if (n == name) {
      w = std::move(writer);
      return;
    }
  writers.emplace_back(name, std::move(writer));
}

nlohmann::json DumpSections::dump(Engine& engine) const {
  nlohmann::json j = nlohmann::json::object();
  j["scene"] = engine.sceneName();
  j["elapsed"] = engine.clock().time();
  for (auto& [name, writer] : writers) writer(engine, j);
  // Written last, so it replaces any "ui" a writer has set; "scene" and "elapsed" can be replaced
  // by writers.
  j["ui"] = uiSnapshot(engine);
  return j;
}

std::string DumpSections::text(Engine& engine) const {
  return dump(engine).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace tw
