#include "app/save_tool/record_json.h"

#include <array>
#include <limits>
#include <optional>
#include <set>
#include <type_traits>

#include "player/save/nrbf/reader.h"
#include "player/save/record_fields.h"
#include "player/save/record_mapping.h"

namespace tk::savetool {
namespace {

using save::indexPath;

using json = nlohmann::ordered_json;

template <class T>
struct IsStdArray : std::false_type {};
template <class T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};

template <save::SavedEnum E>
std::string_view memberName(E e) {
  const auto names = enumMemberNames(e);
  const auto i = static_cast<std::int64_t>(e);
  return i >= 0 && i < static_cast<std::int64_t>(names.size()) ? names[static_cast<std::size_t>(i)] : std::string_view{};
}

class JsonWriter {
 public:
  template <class R>
  static json of(const R& r) {
    JsonWriter w;
    save::describe(w, r);
    return std::move(w.out_);
  }

  template <class T>
  void field(std::string_view name, const T& v) {
    json& slot = out_[std::string(name)];
    if constexpr (save::SavedEnum<T>) {
      const std::string_view member = memberName(v);
      slot = member.empty() ? json(static_cast<std::int32_t>(v)) : json(member);  // a value no member has stays a number
    } else if constexpr (save::SavedRecord<T>) {
      slot = of(v);
    } else if constexpr (IsStdArray<T>::value) {
      slot = json::array();
      for (const auto& item : v) slot.push_back(item);
    } else {
      slot = v;
    }
  }

 private:
  json out_ = json::object();
};

class JsonReader {
 public:
  template <class R>
  static void read(const json& j, R& out, const std::string& path) {
    if (!j.is_object()) throw JsonError(where(path) + ": expected an object");
    JsonReader r(j, path);
    save::describe(r, out);
    for (const auto& [key, value] : j.items())
      if (!r.known_.count(key)) throw JsonError("unknown field " + r.prefix() + key);
  }

  template <class T>
  void field(std::string_view name, T& out) {
    known_.insert(std::string(name));
    auto it = j_.find(std::string(name));
    if (it == j_.end()) return;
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
      if (!v.is_number()) throw JsonError(where(path) + ": expected a number");
      out = v.get<float>();
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!v.is_string()) throw JsonError(where(path) + ": expected a text");
      out = v.get<std::string>();
    } else if constexpr (save::SavedEnum<T>) {
      if (v.is_string()) {
        const auto names = enumMemberNames(out);
        for (std::size_t i = 0; i < names.size(); ++i)
          if (names[i] == v.get<std::string>()) {
            out = static_cast<T>(i);
            return;
          }
        throw JsonError(where(path) + ": " + v.get<std::string>() + " is no " + std::string(enumTypeName(out)));
      }
      if (!v.is_number_integer()) throw JsonError(where(path) + ": expected a " + std::string(enumTypeName(out)) + " member name");
      out = static_cast<T>(int32(v, path));
    } else if constexpr (IsStdArray<T>::value) {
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

// Finds enumeration values that name no member.
class Doubts {
 public:
  explicit Doubts(std::vector<std::string>& out, std::string path) : out_(out), path_(std::move(path)) {}

  template <class T>
  void field(std::string_view name, const T& v) {
    const std::string path = path_ + std::string(name);
    if constexpr (save::SavedEnum<T>) {
      if (memberName(v).empty())
        out_.push_back(path + " holds " + std::to_string(static_cast<std::int32_t>(v)) + ", which no " +
                       std::string(enumTypeName(v)) + " member has");
    } else if constexpr (save::SavedRecord<T>) {
      Doubts inner(out_, path + ".");
      save::describe(inner, v);
    }
  }

 private:
  std::vector<std::string>& out_;
  std::string path_;
};

// An entry of a list file that may be null (the upgrade file's) is JSON null.
template <class T>
struct Nullable : std::false_type {};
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
    if (j.is_null()) return;
    JsonReader::read(j, entry.emplace(), path);
  } else {
    JsonReader::read(j, entry, path);
  }
}

template <class R>
json dumpAs(std::span<const std::uint8_t> bytes) {
  const auto record = save::decodeRecord<R>(bytes);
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
  R record{};
  if constexpr (requires { record.size(); }) {
    if (!j.is_array()) throw JsonError("the file: expected an array of records");
    record.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) readEntry(j[i], record[i], indexPath(i));
  } else {
    JsonReader::read(j, record, "");
  }
  return save::encodeRecord(record, library);
}

template <class R>
std::vector<std::string> doubtsAs(std::span<const std::uint8_t> bytes) {
  std::vector<std::string> out;
  const auto record = save::decodeRecord<R>(bytes);
  if constexpr (requires { record.size(); }) {
    for (std::size_t i = 0; i < record.size(); ++i) {
      Doubts d(out, indexPath(i) + ".");
      if constexpr (Nullable<typename R::value_type>::value) {
        if (record[i]) save::describe(d, *record[i]);
      } else {
        save::describe(d, record[i]);
      }
    }
  } else {
    Doubts d(out, "");
    save::describe(d, record);
  }
  return out;
}

// Calls `f.template operator()<Record>()` with the record type of a kind.
template <class F>
auto withRecordOf(save::SaveKind kind, F&& f) {
  switch (kind) {
    case save::SaveKind::player: return f.template operator()<Player>();
    case save::SaveKind::meta: return f.template operator()<std::vector<Achievement>>();
    case save::SaveKind::upgrade: return f.template operator()<UpgradeSlots>();
    case save::SaveKind::board: return f.template operator()<SavedGameState>();
    case save::SaveKind::minion: return f.template operator()<std::vector<Minion>>();
    case save::SaveKind::spells: break;
  }
  return f.template operator()<std::vector<Spell>>();
}

}  // namespace

json dumpFile(const std::vector<std::uint8_t>& bytes, save::SaveKind& kind) {
  const auto found = save::kindOf(nrbf::decode(bytes));
  if (!found) throw save::RecordError("the root is not the record of any of the six save files");
  kind = *found;
  return withRecordOf(kind, [&]<class R>() { return dumpAs<R>(bytes); });
}

std::vector<std::uint8_t> buildFile(save::SaveKind kind, const json& j, std::string_view library) {
  return withRecordOf(kind, [&]<class R>() { return buildAs<R>(j, library); });
}

std::vector<std::string> doubtsAbout(const std::vector<std::uint8_t>& bytes, save::SaveKind kind) {
  return withRecordOf(kind, [&]<class R>() { return doubtsAs<R>(bytes); });
}

}  // namespace tk::savetool
