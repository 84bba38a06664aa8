#pragma once
// Lists a record's members as "name=value" lines through the same member lists
// the mapping uses, so a failed comparison names the member that differs.
#include <sstream>
#include <string>
#include <type_traits>
#include <vector>

#include "player/save/record_fields.h"

namespace tk::test {

class FieldList {
 public:
  template <class R>
  static std::vector<std::string> of(const R& r) {
    FieldList f;
    save::describe(f, r);
    return f.lines_;
  }
  template <class R>
  static std::vector<std::string> of(const std::vector<R>& list) {
    std::vector<std::string> all;
    for (std::size_t i = 0; i < list.size(); ++i)
      for (const std::string& line : of(list[i])) all.push_back("[" + std::to_string(i) + "]." + line);
    return all;
  }

  template <class T>
  void field(std::string_view name, const T& v) {
    if constexpr (save::SavedRecord<T>) {
      for (const std::string& line : of(v)) lines_.push_back(std::string(name) + "." + line);
    } else {
      std::ostringstream out;
      out << name << "=";
      if constexpr (std::is_enum_v<T>)
        out << static_cast<int>(v);
      else if constexpr (std::is_same_v<T, std::string> || std::is_arithmetic_v<T>)
        out << v;
      else
        for (auto item : v) out << item << ",";
      lines_.push_back(out.str());
    }
  }

 private:
  std::vector<std::string> lines_;
};

}  // namespace tk::test
