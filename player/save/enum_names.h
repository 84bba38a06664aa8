#pragma once
// An enumeration value from a file may be any 32-bit number. It is kept as it
// is (the next save writes back the same number), so whatever shows one must
// ask for its member's name and be ready for none.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "player/save/record_fields.h"

namespace tk::save {

template <SavedEnum E>
std::optional<std::string_view> memberName(E e) {
  const auto names = enumMemberNames(e);
  const auto i = static_cast<std::int64_t>(e);
  if (i < 0 || i >= static_cast<std::int64_t>(names.size())) return std::nullopt;
  return names[static_cast<std::size_t>(i)];
}

// For a JSON dump: the member's name, or the bare number when no member has it.
template <class Json, SavedEnum E>
Json enumJson(E e) {
  if (const auto name = memberName(e)) return Json(std::string(*name));
  return Json(static_cast<std::int32_t>(e));
}

}  // namespace tk::save
