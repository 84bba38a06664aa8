#include "platform/present/animator_name.h"

#include <deque>
#include <mutex>
#include <unordered_map>

namespace tw {
namespace {

struct NameTable {
  std::mutex lock;  // names are made at start-up or first use, from any thread a test runs on
  std::deque<std::string> texts;  // a deque keeps every entry where it is as it grows
  std::unordered_map<std::string_view, const std::string*> byText;
};

NameTable& names() {
  static NameTable table;
  return table;
}

}  // namespace

AnimatorName::AnimatorName(std::string_view text) {
  NameTable& table = names();
  const std::lock_guard<std::mutex> held(table.lock);
  if (auto it = table.byText.find(text); it != table.byText.end()) {
    text_ = it->second;
    return;
  }
  const std::string& kept = table.texts.emplace_back(text);
  table.byText.emplace(kept, &kept);
  text_ = &kept;
}

}  // namespace tw
