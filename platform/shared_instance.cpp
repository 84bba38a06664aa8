#include "platform/shared_instance.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "platform/engine.h"
#include "platform/log.h"

namespace tw {
namespace {
// What each engine has already reported missing, so a miswired scene says so
// once rather than every frame.
struct ReportedMissing {
  std::set<std::pair<std::type_index, std::string>> seen;
};
}  // namespace

std::string readableTypeName(std::type_index type) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
  return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

namespace shared {

void reportMissing(std::type_index type, std::string_view who) {
  if (!Engine::exists()) return;
  Engine& e = Engine::current();
  auto& seen = e.extension<ReportedMissing>().seen;
  if (!seen.emplace(type, std::string(who)).second) return;
  log::error("No " + readableTypeName(type) + " in scene '" + e.sceneName() + "': " + std::string(who) + " needs one.");
}

}  // namespace shared
}  // namespace tw
