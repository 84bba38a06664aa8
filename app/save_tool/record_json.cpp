/*
 * Turns save files into JSON and back by letting save::describe walk a record's fields past a
 * visitor: JsonWriter fills an object on the way out, JsonReader checks and stores values on the
 * way in. withRecordOf turns the kind, known at run time, into a record type, and dumpFile,
 * buildFile and doubtsAbout all go through it. dumpFile finds the kind from the root of the
 * decoded graph and hands it back, and doubtsAbout needs that same kind. Dumping keeps odd values
 * as they are, while building refuses JSON that does not fit the record.
 */
#include "app/save_tool/record_json.h"

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <set>
#include <type_traits>

#include "player/save/enum_names.h"
#include "player/save/nrbf/reader.h"
#include "player/save/record_bounds.h"
#include "player/save/record_fields.h"
#include "player/save/record_mapping.h"

namespace tk::savetool {
namespace {

using save::indexPath;

using json = nlohmann::ordered_json;

// JSON has no NaN and no infinities; they are written as these texts, which
// build reads back, so every real number survives a dump and a build.
constexpr std::array<std::pair<std::string_view, float>, 3> kNonFinite{{
    {"NaN", std::numeric_limits<float>::quiet_NaN()},
    {"Infinity", std::numeric_limits<float>::infinity()},
    {"-Infinity", -std::numeric_limits<float>::infinity()},
}};

// The positions in kNonFinite matter here: 0 is NaN, 1 is plus and 2 is minus infinity. Left as
// numbers, these values would be printed by the library as null and be lost.
json realJson(float v) {
  if (std::isnan(v)) return kNonFinite[0].first;
  if (std::isinf(v)) return v > 0 ? kNonFinite[1].first : kNonFinite[2].first;
  return v;
}

// The visitor that save::describe calls with a record's fields. Because the JSON type is ordered,
// the members appear in the order in which describe names them.
class JsonWriter {
 public:
  template <class R>
  static json of(const R& r) {
    // A new writer for each record, so a nested record fills an object of its own instead of
    // adding to its parent's.
    JsonWriter w;
    save::describe(w, r);
    // out_ is a member, not a local variable, so without the move it would be copied.
    return std::move(w.out_);
  }

  template <class T>
  void field(std::string_view name, const T& v) {
    json& slot = out_[std::string(name)];
    if constexpr (save::SavedEnum<T>) {
      slot = save::enumJson<json>(v);  // a value no member has stays a number
    } else if constexpr (std::is_same_v<T, float>) {
      slot = realJson(v);
    } else if constexpr (save::SavedRecord<T>) {
      slot = of(v);
    } else if constexpr (save::IsStdArray<T>::value) {
      slot = json::array();
      for (const auto& item : v) slot.push_back(item);
    } else {
      slot = v;
    }
  }

 private:
  json out_ = json::object();
};

// The visitor for the way in. It notes the names describe asks for, which lets read find fields
// that belong to no member.
class JsonReader {
 public:
  template <class R>
  static void read(const json& j, R& out, const std::string& path) {
    if (!j.is_object()) throw JsonError(where(path) + ": expected an object");
    JsonReader r(j, path);
    save::describe(r, out);
    // This has to follow describe, because known_ is empty until then. An error at this point
    // leaves out already filled, so the caller must discard the record.
    for (const auto& [key, value] : j.items())
      if (!r.known_.count(key)) throw JsonError("unknown field " + r.prefix() + key);
  }

  template <class T>
  void field(std::string_view name, T& out) {
    known_.insert(std::string(name));
    auto it = j_.find(std::string(name));
    // A field that is absent keeps the value out already had, which is the record's initial value.
    // A field given as null is not absent: it goes on to value and is refused there.
    if (it == j_.end()) return;
    // The path grows with the nesting, so field b inside field a is reported as a.b.
    value(*it, out, prefix() + std::string(name));
  }

 private:
  JsonReader(const json& j, std::string path) : j_(j), path_(std::move(path)) {}

  static std::string where(const std::string& path) { return path.empty() ? "the file" : "field " + path; }
  std::string prefix() const { return path_.empty() ? "" : path_ + "."; }

  template <class T>
  static void value(const json& v, T& out, const std::string& path) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!v.is_boolean()) throw JsonError(where(path) + ": expected true or false");
      out = v.get<bool>();
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
      out = int32(v, path);
    } else if constexpr (std::is_same_v<T, float>) {
      // A text that is none of the three names falls through to the number check and is refused
      // there.
      if (v.is_string())
        for (const auto& [name, value] : kNonFinite)
          if (v.get<std::string>() == name) {
            out = value;
            return;
          }
      if (!v.is_number()) throw JsonError(where(path) + ": expected a number (or NaN, Infinity, -Infinity)");
      out = v.get<float>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!v.is_string()) throw JsonError(where(path) + ": expected a text");
      out = v.get<std::string>();
    } else if constexpr (save::SavedEnum<T>) {
      if (v.is_string()) {
        // A member's position in the list is taken as its value, so the name at index 2 becomes 2.
        // The list must therefore start at value 0 and have no gaps.
        const auto names = enumMemberNames(out);
        for (std::size_t i = 0; i < names.size(); ++i)
          if (names[i] == v.get<std::string>()) {
            out = static_cast<T>(i);
            return;
          }
        throw JsonError(where(path) + ": " + v.get<std::string>() + " is no " + std::string(enumTypeName(out)));
      }
      if (!v.is_number_integer()) throw JsonError(where(path) + ": expected a " + std::string(enumTypeName(out)) + " member name");
      // A number is accepted even when no member has it, because the dump writes such values as
      // numbers and they must survive the way back.
      out = static_cast<T>(int32(v, path));
    } else if constexpr (save::IsStdArray<T>::value) {
      if (!v.is_array() || v.size() != out.size())
        throw JsonError(where(path) + ": expected an array of " + std::to_string(out.size()) + " entries");
      for (std::size_t i = 0; i < out.size(); ++i) value(v[i], out[i], path + indexPath(i));
    } else {
      static_assert(save::SavedRecord<T>);
      read(v, out, path);
    }
  }

  static std::int32_t int32(const json& v, const std::string& path) {
    if (!v.is_number_integer()) throw JsonError(where(path) + ": expected a whole number");
    const auto n = v.get<std::int64_t>();
    // A whole number above the signed 64-bit range wraps when read as int64: 18446744073709551615
    // would become -1 and pass the range test below. Comparing the unsigned value first refuses
    // it.
    if (v.is_number_unsigned() && v.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max()))
      throw JsonError(where(path) + ": " + v.dump() + " does not fit 32 bits");
    if (n < std::numeric_limits<std::int32_t>::min() || n > std::numeric_limits<std::int32_t>::max())
      throw JsonError(where(path) + ": " + v.dump() + " does not fit 32 bits");
    return static_cast<std::int32_t>(n);
  }

  const json& j_;
  std::string path_;
  std::set<std::string> known_;
};

// An entry of a list file that may be null (the meta, upgrade and minion files') is JSON null.
template <class T>
struct Nullable : std::false_type {};
// Lets the code choose at compile time between entries that may be null and those that may not.
template <class T>
struct Nullable<std::optional<T>> : std::true_type {};

template <class E>
json entryJson(const E& entry) {
  if constexpr (Nullable<E>::value)
    return entry ? JsonWriter::of(*entry) : json(nullptr);
  else
    return JsonWriter::of(entry);
}

template <class E>
void readEntry(const json& j, E& entry, const std::string& path) {
  if constexpr (Nullable<E>::value) {
    // The entry is left as resize made it, an empty optional. Otherwise emplace creates a fresh
    // record first, so absent fields have initial values to keep.
    if (j.is_null()) return;
    JsonReader::read(j, entry.emplace(), path);
  } else {
    JsonReader::read(j, entry, path);
  }
}

template <class R>
json dumpAs(const nrbf::Graph& graph) {
  // As the file holds it, out-of-bounds values included: dump then build gives
  // back the same file.
  const auto record = save::fromGraph<R>(graph);
  // A record type that has size() is a list file and becomes an array; anything else is a single
  // object.
  if constexpr (requires { record.size(); }) {
    json list = json::array();
    for (const auto& item : record) list.push_back(entryJson(item));
    return list;
  } else {
    return JsonWriter::of(record);
  }
}

template <class R>
std::vector<std::uint8_t> buildAs(const json& j, std::string_view library) {
  // Value-initialised, so fields missing from the JSON start from defined values.
  R record{};
  if constexpr (requires { record.size(); }) {
    if (!j.is_array()) throw JsonError("the file: expected an array of records");
    // Tested before resize, so an overlong list is refused before space for its records is taken.
    if (j.size() > save::kMostRecordsInAList)
      throw JsonError("the file: a list of " + std::to_string(j.size()) + " records, more than the " +
                      std::to_string(save::kMostRecordsInAList) + " the game keeps");
    record.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) readEntry(j[i], record[i], indexPath(i));
  } else {
    JsonReader::read(j, record, "");
  }
  return save::encodeRecord(record, library);
}

// Decodes the file for the notes that this leaves behind and drops the record itself. The result
// lists missing members first, then unknown, changed and unnamed ones.
template <class R>
std::vector<std::string> doubtsAs(std::span<const std::uint8_t> bytes) {
  save::LoadNotes notes;
  (void)save::decodeRecord<R>(bytes, &notes);
  std::vector<std::string> out;
  for (const std::string& m : notes.missing) out.push_back(m + " is missing; the game would give it its initial value");
  for (const std::string& m : notes.unknown) out.push_back(m + " is a member the game does not know; it would be left out");
  out.insert(out.end(), notes.changed.begin(), notes.changed.end());
  for (const std::string& u : notes.unnamed) out.push_back(u + "; the game would carry it without understanding it");
  return out;
}

// Calls `f.template operator()<Record>()` with the record type of a kind.
template <class F>
auto withRecordOf(save::SaveKind kind, F&& f) {
  // All branches must return the same type, since the return type is deduced once for each f. The
  // spells case leaves the switch and shares the final return, so a value outside the enumeration
  // is treated as spells too.
  switch (kind) {
    case save::SaveKind::player: return f.template operator()<Player>();
    case save::SaveKind::meta: return f.template operator()<std::vector<std::optional<Achievement>>>();
    case save::SaveKind::upgrade: return f.template operator()<UpgradeSlots>();
    case save::SaveKind::board: return f.template operator()<SavedGameState>();
    case save::SaveKind::minion: return f.template operator()<std::vector<std::optional<Minion>>>();
    case save::SaveKind::spells: break;
  }
  return f.template operator()<std::vector<Spell>>();
}

}  // namespace

json dumpFile(const std::vector<std::uint8_t>& bytes, save::SaveKind& kind) {
  const nrbf::Graph graph = nrbf::decode(bytes);
  const auto found = save::kindOf(graph);
  if (!found) throw save::RecordError("the root is not the record of any of the six save files");
  // Set once the root is recognised; if decoding or recognition throws, the caller's kind is
  // unchanged.
  kind = *found;
  return withRecordOf(kind, [&]<class R>() { return dumpAs<R>(graph); });
}

std::vector<std::uint8_t> buildFile(save::SaveKind kind, const json& j, std::string_view library) {
  auto bytes = withRecordOf(kind, [&]<class R>() { return buildAs<R>(j, library); });
  // The size is known once the record is encoded, so the limit is tested here. A file of exactly
  // the limit passes.
  if (bytes.size() > save::kLargestSaveFile)
    throw JsonError("the file would hold " + std::to_string(bytes.size()) + " bytes, more than the " +
                    std::to_string(save::kLargestSaveFile) + " the game reads");
  return bytes;
}

std::vector<std::string> doubtsAbout(const std::vector<std::uint8_t>& bytes, save::SaveKind kind) {
  return withRecordOf(kind, [&]<class R>() { return doubtsAs<R>(bytes); });
}

}  // namespace tk::savetool
