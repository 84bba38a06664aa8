#pragma once
// The save tool's JSON form of the six files: one object per record with its
// members by name, enumeration values by member name, a list file as an array.
// Reading is strict: a field the record does not have, a value of the wrong
// type or an array of the wrong length is an error naming the field.
#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <vector>

#include "player/save/save_kinds.h"

namespace tk::savetool {

class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The file's JSON form, every value as the file holds it; throws the reader's
// and the mapping's errors.
nlohmann::ordered_json dumpFile(const std::vector<std::uint8_t>& bytes, save::SaveKind& kind);

// A file of the kind from its JSON form; throws JsonError.
std::vector<std::uint8_t> buildFile(save::SaveKind kind, const nlohmann::ordered_json& json, std::string_view library);

// What the game would not take as the file holds it, beyond what stops it
// loading: missing and unknown members, values it would clamp, texts it would
// mend, enumeration values no member has; empty when nothing.
std::vector<std::string> doubtsAbout(const std::vector<std::uint8_t>& bytes, save::SaveKind kind);

}  // namespace tk::savetool
