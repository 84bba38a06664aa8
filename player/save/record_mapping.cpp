/*
 * Converts saved records to object graphs and encoded bytes, and back. GraphWriter and GraphReader
 * are the two visitors that `describe` drives: one adds a node per object and collects members,
 * the other looks each member up by name and checks its type before assigning. `toGraph` and
 * `fromGraph` put the list handling around them, and `encodeRecord` and `decodeRecord` add the
 * byte format, with the bounds applied last on loading. `kindOf` looks only at the root, without
 * reading a record. The templates are instantiated here for a fixed set of types, so a new one
 * must be added to that set.
 */
#include "player/save/record_mapping.h"

#include <array>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/utf8.h"
#include "player/save/nrbf/reader.h"
#include "player/save/nrbf/writer.h"
#include "player/save/record_bounds.h"

namespace tk::save {
namespace {


using nrbf::ArrayNode;
using nrbf::ClassNode;
using nrbf::Graph;
using nrbf::Member;
using nrbf::Primitive;
using nrbf::PrimitiveType;
using nrbf::Ref;
using nrbf::StringNode;
using nrbf::TypeInfo;
using nrbf::Value;

// Writer and reader both ask this for a member's type, so what one writes the other accepts.
// Whatever is not bool or float counts as Int32, so callers must sort out other types first.
template <class T>
constexpr PrimitiveType primitiveOf() {
  if constexpr (std::is_same_v<T, bool>)
    return PrimitiveType::Boolean;
  else if constexpr (std::is_same_v<T, float>)
    return PrimitiveType::Single;
  else
    return PrimitiveType::Int32;
}

// Has to branch exactly as `primitiveOf` does, because the declared type comes from there and the
// value from here. Without the first branch a bool would convert silently and go out as an Int32.
template <class T>
Primitive primitive(T v) {
  if constexpr (std::is_same_v<T, bool>)
    return Primitive::boolean(v);
  else if constexpr (std::is_same_v<T, float>)
    return Primitive::single(v);
  else
    return Primitive::int32(v);
}

// Builds the class records of one graph, the way the reference serializer
// sees our records: texts and arrays as objects of their own, enumeration
// values as value records, nested records as objects.
class GraphWriter {
 public:
  // `library_` is only a view, so the graph is given its own copy of the name to keep; the
  // caller's text may be gone before the graph is used.
  GraphWriter(Graph& g, std::string_view library) : g_(g), library_(g.keep(std::string(library))) {}

  template <SavedRecord R>
  Ref record(const R& r) {
    // The node is added before its members are known, so that it comes ahead of the texts,
    // enumeration values and nested records its members add.
    const Ref ref = g_.add(ClassNode{recordClassName(r), library_, false, true, {}});
    std::vector<Member> saved;
    saved.reserve(24);  // the most members a saved record has
    // Records nest while `members_` is shared, so the outer record's list is set aside here and
    // put back by the second swap. When `currentEnemy` is written, `tileValues` is already
    // collected; without the swap the enemy's members would be appended after it.
    members_.swap(saved);
    describe(*this, r);
    members_.swap(saved);
    // The node is looked up again by its reference: members added nodes meanwhile, which can move
    // the earlier ones in memory, so a C++ reference taken at the start could dangle.
    std::get<ClassNode>(g_.at(ref)).members = std::move(saved);
    return ref;
  }

  // Sets the declared type and the value together in each branch, then appends the member. The
  // append comes last because a nested `record` call borrows `members_` in between.
  template <class T>
  void field(std::string_view name, const T& v) {
    Member m{name, {}, {}};
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, float>) {
      m.type = TypeInfo::of(primitiveOf<T>());
      m.value = primitive(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
      m.type = TypeInfo::string();
      m.value = text(v);
    } else if constexpr (SavedEnum<T>) {
      const std::string_view className = enumTypeName(v);
      m.type = TypeInfo::classNamed(className, library_);
      // An enumeration becomes an object with the single Int32 member `value__`, the form the
      // reader's enumeration branch expects. The number is written as it is, whether or not a name
      // exists for it.
      m.value = g_.add(ClassNode{
          className, library_, true, true,
          {Member{"value__", TypeInfo::of(PrimitiveType::Int32), Primitive::int32(static_cast<std::int32_t>(v))}}});
    } else if constexpr (IsStdArray<T>::value) {
      using Item = typename T::value_type;
      ArrayNode a;
      // One length means one dimension: an array of three bools gives lengths {3}, item type
      // Boolean and three items.
      a.lengths = {static_cast<std::int32_t>(v.size())};
      a.itemType = TypeInfo::of(primitiveOf<Item>());
      a.items.reserve(v.size());
      for (const Item& item : v) a.items.emplace_back(primitive(item));
      m.type = TypeInfo::primitiveArray(primitiveOf<Item>());
      m.value = g_.add(std::move(a));
    } else {
      static_assert(SavedRecord<T>);
      m.type = TypeInfo::classNamed(recordClassName(v), library_);
      m.value = record(v);
    }
    members_.push_back(std::move(m));
  }

 private:
  // The reference runtime has one empty text object, which its reader hands
  // out for every empty text; sharing it here makes our files the bytes it
  // writes for the same records (later empty texts become references).
  Ref text(const std::string& v) {
    // Non-empty texts are not shared, even when equal: each gets a node of its own.
    if (!v.empty()) return g_.add(StringNode{v});
    if (!empty_) empty_ = g_.add(StringNode{});
    return *empty_;
  }

  Graph& g_;
  std::string_view library_;
  std::vector<Member> members_;
  // Unset until the first empty text, so a graph without one gains no node. One writer serves a
  // whole list, so the sharing spans its records.
  std::optional<Ref> empty_;
};

// Reads one class record into a record, member by member by name, noting the
// members it lacks and those it has beyond the record's.
class GraphReader {
 public:
  // Keeps references to the graph and node, which must outlive the reader. `path` is the finished
  // prefix, dot included, and `used_` has one mark per member of the node.
  GraphReader(const Graph& g, const ClassNode& node, std::string path, LoadNotes* notes)
      : g_(g), node_(node), path_(std::move(path)), notes_(notes), used_(node.members.size(), false) {}

  // Checks that the value is an object of the right class before touching `out`, then lets
  // `describe` pull the members. The library name is not compared. Leftovers can be told only
  // after the walk, once each wanted member has been taken.
  template <SavedRecord R>
  static void read(const Graph& g, const Value& v, R& out, const std::string& path, LoadNotes* notes) {
    const ClassNode* node = g.as<ClassNode>(v);
    if (!node) throw RecordError(describeValue(path, "is " + kindName(g, v) + ", not " + withArticle(recordClassName(out))));
    if (node->name != recordClassName(out))
      throw RecordError(describeValue(path, "is " + withArticle(node->name) + ", not " + withArticle(recordClassName(out))));
    // The root's empty path stays empty, giving `gold`; `currentEnemy` becomes `currentEnemy.`,
    // giving `currentEnemy.hp`.
    GraphReader reader(g, *node, path.empty() ? path : path + ".", notes);
    describe(reader, out);
    if (notes) reader.noteUnused();
  }

  // A missing member returns early and leaves `out` untouched, while a wrong type throws. A throw
  // can leave the record half filled, but `fromGraph` fills a local one, so its caller gets none
  // of it.
  template <class T>
  void field(std::string_view name, T& out) {
    const Member* m = take(name);
    const std::string path = path_ + std::string(name);
    if (!m) {
      if (notes_) notes_->missing.push_back(path);
      return;
    }
    const Value& v = m->value;
    if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, bool> || std::is_same_v<T, float>) {
      out = primitiveValue<T>(v, path);
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (std::holds_alternative<nrbf::Null>(v)) {
        out.clear();
      } else if (const StringNode* s = g_.as<StringNode>(v)) {
        // Comparing the mended text with the original shows whether any bytes were replaced, so
        // intact texts give no note.
        out = tw::validUtf8(s->text);
        if (notes_ && out != s->text)
          notes_->changed.push_back(path + " held text that is not UTF-8; the game takes its broken bytes as U+FFFD");
      } else {
        throw RecordError(path + " is " + kindName(g_, v) + ", not a text");
      }
    } else if constexpr (SavedEnum<T>) {
      const ClassNode* c = g_.as<ClassNode>(v);
      const std::string expected(enumTypeName(out));
      // A bare Int32 is refused here too: the number must sit in an object of the enumeration's
      // own class.
      if (!c || c->name != expected) throw RecordError(path + " is " + kindName(g_, v) + ", not " + withArticle(expected));
      const Member* raw = c->member("value__");
      if (!raw) throw RecordError(path + " has no value__");
      // The number is not checked against the enumeration's names at this point, so one without a
      // name passes through.
      out = static_cast<T>(primitiveValue<std::int32_t>(raw->value, path + ".value__"));
    } else if constexpr (IsStdArray<T>::value) {
      using Item = typename T::value_type;
      const ArrayNode* a = g_.as<ArrayNode>(v);
      if (!a || a->itemType.kind != nrbf::BinaryType::Primitive || a->itemType.primitive != primitiveOf<Item>())
        throw RecordError(path + " is " + kindName(g_, v) + ", not an array of " +
                          std::string(nrbf::primitiveTypeName(primitiveOf<Item>())));
      // The array's length is fixed by the record, so a shorter or longer one is an error; nothing
      // is padded or cut.
      if (a->items.size() != out.size())
        throw RecordError(path + " has " + std::to_string(a->items.size()) + " entries, not " + std::to_string(out.size()));
      for (std::size_t i = 0; i < out.size(); ++i) out[i] = primitiveValue<Item>(a->items[i], path);
    } else {
      static_assert(SavedRecord<T>);
      // The nested record gets a reader of its own, with its own marks and position, but shares
      // the notes.
      read(g_, v, out, path, notes_);
    }
  }

  static std::string withArticle(std::string_view name) {
    // Goes by the first letter alone: "enemy" gives "an enemy", "Player" gives "a Player".
    const bool vowel = !name.empty() && std::string_view("AEIOUaeiou").find(name[0]) != std::string_view::npos;
    return (vowel ? "an " : "a ") + std::string(name);
  }

  // Words for error messages. The last line is reached by a reference under which the graph has no
  // class, text or array.
  static std::string kindName(const Graph& g, const Value& v) {
    if (std::holds_alternative<nrbf::Null>(v)) return "null";
    if (const auto* p = std::get_if<Primitive>(&v)) return withArticle(nrbf::primitiveTypeName(p->type));
    if (const ClassNode* c = g.as<ClassNode>(v)) return withArticle(c->name);
    if (g.as<StringNode>(v)) return "a text";
    if (g.as<ArrayNode>(v)) return "an array";
    return "a dangling reference";
  }

 private:
  // The first member of that name not read yet. Files list the members in
  // the record's order, so the one after the last taken is tried first.
  const Member* take(std::string_view name) {
    // Starts at `next_` and wraps round once, so files in the expected order match at the first
    // try and others still load. With three members and `next_` at 2, the order tried is 2, 0, 1.
    // A node without members skips the loop, so the remainder is never taken by zero.
    const auto members = node_.members.size();
    for (std::size_t n = 0; n < members; ++n) {
      const std::size_t i = (next_ + n) % members;
      if (!used_[i] && node_.members[i].name == name) {
        used_[i] = true;
        next_ = i + 1;
        return &node_.members[i];
      }
    }
    return nullptr;
  }

  // Needs `notes_` to be set, which `read` checks before calling. A leftover counts as repeated
  // when looking up its name finds a different entry.
  void noteUnused() const {
    for (std::size_t i = 0; i < node_.members.size(); ++i) {
      if (used_[i]) continue;
      const std::string_view name = node_.members[i].name;
      const bool repeated = node_.member(name) != &node_.members[i];
      notes_->unknown.push_back(path_ + std::string(name) + (repeated ? " (a second time)" : ""));
    }
  }

  static std::string describeValue(const std::string& path, const std::string& what) {
    return (path.empty() ? std::string("the root") : path) + " " + what;
  }

  template <class T>
  T primitiveValue(const Value& v, const std::string& path) const {
    // The type must match exactly, with no conversion: a Single holding 3.0 is refused where an
    // Int32 is wanted.
    const auto* p = std::get_if<Primitive>(&v);
    if (!p || p->type != primitiveOf<T>())
      throw RecordError(path + " is " + kindName(g_, v) + ", not " + withArticle(nrbf::primitiveTypeName(primitiveOf<T>())));
    if constexpr (std::is_same_v<T, bool>)
      return p->asBool();
    else if constexpr (std::is_same_v<T, float>)
      return p->asSingle();
    else
      return p->asInt32();
  }

  const Graph& g_;
  const ClassNode& node_;
  std::string path_;
  LoadNotes* notes_;
  std::vector<bool> used_;
  // May equal the member count after the last one is taken; `take` wraps it.
  std::size_t next_ = 0;
};

template <class T>
struct IsVector : std::false_type {};
template <class T>
struct IsVector<std::vector<T>> : std::true_type {};

// A list read with its gaps: a null element is an empty optional.
template <class T>
struct ListItem {
  using Record = T;
  static constexpr bool withGaps = false;
};
// `Record` drops the optional, so class names and reading work on the bare record in both forms of
// list.
template <class T>
struct ListItem<std::optional<T>> {
  using Record = T;
  static constexpr bool withGaps = true;
};

}  // namespace

template <class T>
nrbf::Graph toGraph(const T& record, std::string_view library) {
  Graph g;
  // Only an estimate to save reallocations: ten records reserve room for 81 nodes, and the graph
  // may still grow past that.
  if constexpr (IsVector<T>::value)
    g.nodes.reserve(1 + record.size() * 8);
  else
    g.nodes.reserve(16);
  GraphWriter writer(g, library);
  if constexpr (IsVector<T>::value) {
    using Item = ListItem<typename T::value_type>;
    using R = typename Item::Record;
    ArrayNode a;
    a.lengths = {static_cast<std::int32_t>(record.size())};
    // The class name comes from the type, not from an element, so an empty list still says what it
    // is a list of and `kindOf` can recognise it.
    a.itemType = TypeInfo::classNamed(recordClassName(R{}), g.keep(std::string(library)));
    // An empty array holds the root's place ahead of the records. The items are gathered in `a`
    // and moved in at the end, since adding records can move the nodes.
    const Ref root = g.add(ArrayNode{});
    for (const auto& r : record) {
      if constexpr (Item::withGaps)
        a.items.push_back(r ? Value(writer.record(*r)) : Value(nrbf::Null{}));
      else
        a.items.emplace_back(writer.record(r));
    }
    std::get<ArrayNode>(g.at(root)) = std::move(a);
    g.root = root;
  } else {
    g.root = writer.record(record);
  }
  return g;
}

template <class T>
T fromGraph(const nrbf::Graph& graph, LoadNotes* notes) {
  // Members the file lacks keep the values set here.
  T out{};
  const Value root = graph.root;
  if constexpr (IsVector<T>::value) {
    using Item = ListItem<typename T::value_type>;
    using R = typename Item::Record;
    const std::string expected(recordClassName(R{}));
    const ArrayNode* a = graph.as<ArrayNode>(root);
    if (!a || a->lengths.size() != 1)
      throw RecordError("the root is " + GraphReader::kindName(graph, root) + ", not a list of " + expected);
    // Only an array declared with a class is judged as a whole. For other item types, `read`
    // checks the class of each element.
    if (a->itemType.kind == nrbf::BinaryType::Class && a->itemType.className != expected)
      throw RecordError("the root is a list of " + std::string(a->itemType.className) + ", not of " + expected);
    // No more records than the game keeps: a few bytes of references to one
    // record could otherwise ask for millions of them.
    const std::size_t count = std::min(a->items.size(), kMostRecordsInAList);
    // A list of 1200 records is cut to 1000 and noted; without `notes` the cut is silent.
    if (notes && count < a->items.size())
      notes->changed.push_back("the list held " + std::to_string(a->items.size()) + " records; the game keeps the first " +
                               std::to_string(count));
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      out.emplace_back();
      if constexpr (Item::withGaps) {
        // The empty entry added above stays, so later records keep their positions and their `[i]`
        // paths match the file. In a plain list the null reaches `read` instead, which throws "[3]
        // is null, not a Spell".
        if (std::holds_alternative<nrbf::Null>(a->items[i])) continue;
        GraphReader::read(graph, a->items[i], out.back().emplace(), indexPath(i), notes);
      } else {
        GraphReader::read(graph, a->items[i], out.back(), indexPath(i), notes);
      }
    }
  } else {
    GraphReader::read(graph, root, out, "", notes);
  }
  return out;
}

template <class T>
std::vector<std::uint8_t> encodeRecord(const T& record, std::string_view library) {
  return nrbf::encode(toGraph(record, library));
}

template <class T>
T decodeRecord(std::span<const std::uint8_t> bytes, LoadNotes* notes) {
  // The decoded graph is a temporary that lasts until this statement ends, long enough for
  // `fromGraph` to fill the record from it.
  T record = fromGraph<T>(nrbf::decode(bytes), notes);
  keepInBounds(record, notes);
  return record;
}

// Both the class name and being a list must match: a list of Player matches no kind. Members are
// not examined, so a graph with a known kind can still fail in `fromGraph`.
std::optional<SaveKind> kindOf(const nrbf::Graph& graph) {
  std::string_view name;
  bool list = false;
  if (const ClassNode* c = graph.as<ClassNode>(graph.root)) {
    name = c->name;
  } else if (const ArrayNode* a = graph.as<ArrayNode>(graph.root)) {
    list = true;
    if (a->itemType.kind == nrbf::BinaryType::Class) {
      name = a->itemType.className;
    } else {
      // Without a declared class, the first object in the list gives the name. An empty list or
      // one of nulls leaves it empty, which matches no entry of `kSaveFiles`.
      for (const Value& v : a->items)
        if (const ClassNode* item = graph.as<ClassNode>(v)) {
          name = item->name;
          break;
        }
    }
  }
  for (const SaveFileInfo& f : kSaveFiles)
    if (f.rootClass == name && f.isList == list) return f.kind;
  return std::nullopt;
}

// The template bodies are in this source file, so other sources can link only against the types
// instantiated below.
#define TALLOWICK_SAVED(T)                                                            \
  template nrbf::Graph toGraph<T>(const T&, std::string_view);                        \
  template T fromGraph<T>(const nrbf::Graph&, LoadNotes*);                            \
  template std::vector<std::uint8_t> encodeRecord<T>(const T&, std::string_view);     \
  template T decodeRecord<T>(std::span<const std::uint8_t>, LoadNotes*);

// Spell has only the plain list form here, so reading its list with gaps would need another line.
TALLOWICK_SAVED(Player)
TALLOWICK_SAVED(SavedGameState)
TALLOWICK_SAVED(std::vector<Achievement>)
TALLOWICK_SAVED(std::vector<std::optional<Achievement>>)
TALLOWICK_SAVED(std::vector<DungeonUpgrade>)
TALLOWICK_SAVED(UpgradeSlots)
TALLOWICK_SAVED(std::vector<Minion>)
TALLOWICK_SAVED(std::vector<std::optional<Minion>>)
TALLOWICK_SAVED(std::vector<Spell>)

#undef TALLOWICK_SAVED

// "[3]", built by appending: g++ 12 warns falsely (-Wrestrict) about a
// literal prefixed to a temporary string.
std::string indexPath(std::size_t i) {
  std::string s(1, '[');
  // Counts from zero, as the list does: the first record is "[0]".
  s += std::to_string(i);
  s += ']';
  return s;
}

}  // namespace tk::save
