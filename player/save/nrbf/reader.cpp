#include "player/save/nrbf/reader.h"

#include <algorithm>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "player/save/nrbf/byte_source.h"

namespace tk::nrbf {
namespace {

// Deeper nesting than any real graph has; it bounds the reader's recursion.
constexpr int kMaxNesting = 64;
// What the graph of a stream may take in memory: this many bytes for each
// byte of the stream, and a little for a stream of any size. A run of nulls
// takes five bytes however long it is, a boolean member one byte and a member
// of our graph some eighty, so without a budget a few bytes could ask for a
// great deal; every save file we and the reference serializer write needs
// well under half of it.
constexpr std::size_t kMemoryPerStreamByte = 64;
constexpr std::size_t kMemoryForAnyStream = std::size_t{64} << 10;
// What a map entry, and a text kept apart, take beyond their contents.
constexpr std::size_t kEntryCost = 64;
constexpr std::size_t kUnresolved = std::numeric_limits<std::size_t>::max();

struct MemberDecl {
  std::string_view name;
  TypeInfo type;
};

// A class description, kept under the id of the record that carried it for
// later ClassWithId records.
struct ClassLayout {
  std::string_view name;
  std::string_view library;
  bool typed = true;
  std::vector<MemberDecl> members;
};

// A reference whose target may come later; resolved once the stream is read.
struct Fixup {
  std::size_t node;
  std::size_t slot;
  std::int32_t id;
  std::size_t offset;
};

bool isOffsetShape(BinaryArrayType s) {
  return s == BinaryArrayType::SingleOffset || s == BinaryArrayType::JaggedOffset || s == BinaryArrayType::RectangularOffset;
}

class Reader {
 public:
  explicit Reader(std::span<const std::uint8_t> bytes)
      : in_(bytes), budget_(kMemoryForAnyStream + kMemoryPerStreamByte * bytes.size()) {
    // Every object takes five bytes at least; most save-file objects take ten.
    charge(bytes.size() / 10 * sizeof(Node), 0);
    graph_.nodes.reserve(bytes.size() / 10);
  }

  Graph run() {
    if (in_.left() == 0) in_.fail("an empty stream");
    if (in_.u8() != static_cast<std::uint8_t>(RecordType::SerializedStreamHeader))
      throw FormatError(0, "not a serialized object graph (no header record)");
    const std::size_t rootAt = in_.offset();
    const std::int32_t rootId = in_.i32();
    in_.i32();  // header id: only remoting headers use it
    const std::int32_t major = in_.i32();
    const std::int32_t minor = in_.i32();
    if (major != 1 || minor != 0)
      throw FormatError(rootAt + 8, "format version " + std::to_string(major) + "." + std::to_string(minor) + " (only 1.0 exists)");

    for (;;) {
      const std::size_t at = in_.offset();
      const std::uint8_t t = in_.u8();
      switch (static_cast<RecordType>(t)) {
        case RecordType::MessageEnd: return finish(rootId, rootAt);
        case RecordType::BinaryLibrary: readLibrary(); break;
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes: readClass(static_cast<RecordType>(t), at, false, 0); break;
        case RecordType::BinaryObjectString: readString(at); break;
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: readArray(static_cast<RecordType>(t), at, 0); break;
        default: throw unexpected(t, at, "at the top level");
      }
    }
  }

 private:
  static FormatError unexpected(std::uint8_t t, std::size_t at, const char* where) {
    if (t == 21 || t == 22) return FormatError(at, "a remoting call record, which no save file holds");
    if (t > 22 || (t > 17 && t < 21)) return FormatError(at, "unknown record type " + std::to_string(t));
    return FormatError(at, "record type " + std::to_string(t) + " is not allowed " + where);
  }

  // Takes `bytes` from the budget before they are allocated.
  void charge(std::size_t bytes, std::size_t at) {
    if (bytes > budget_)
      throw FormatError(at, "a graph that would take more than " + std::to_string(kMemoryPerStreamByte) +
                                " times the stream's size in memory");
    budget_ -= bytes;
  }

  // A text read from the stream and kept in the graph.
  std::string_view keepText(std::size_t at) {
    std::string text = in_.text();
    charge(text.size() + kEntryCost, at);
    return graph_.keep(std::move(text));
  }

  // One more node; the vector of nodes may double, so each is counted twice.
  void chargeNode(std::size_t at) { charge(2 * sizeof(Node) + kEntryCost, at); }

  Graph finish(std::int32_t rootId, std::size_t rootAt) {
    for (const Fixup& f : fixups_) {
      auto it = objects_.find(f.id);
      if (it == objects_.end())
        throw FormatError(f.offset, "a reference to object " + std::to_string(f.id) + ", which never appears");
      Value target = Ref{it->second};
      Node& node = graph_.nodes[f.node];
      if (auto* c = std::get_if<ClassNode>(&node))
        c->members[f.slot].value = target;
      else
        std::get<ArrayNode>(node).items[f.slot] = target;
    }
    auto root = objects_.find(rootId);
    if (root == objects_.end()) throw FormatError(rootAt, "the root object " + std::to_string(rootId) + " never appears");
    graph_.root = Ref{root->second};
    return std::move(graph_);
  }

  void readLibrary() {
    const std::size_t at = in_.offset();
    const std::int32_t id = in_.i32();
    const std::string_view name = keepText(at);
    if (id <= 0) throw FormatError(at, "library id " + std::to_string(id) + " is not positive");
    libraries_[id] = name;
  }

  std::string_view libraryName(std::size_t at, std::int32_t id) const {
    auto it = libraries_.find(id);
    if (it == libraries_.end()) throw FormatError(at, "library id " + std::to_string(id) + " was never defined");
    return it->second;
  }

  void registerObject(std::int32_t id, std::size_t node, std::size_t at) {
    if (id <= 0) return;  // values written in place; nothing may refer to them
    if (!objects_.emplace(id, node).second) throw FormatError(at, "object id " + std::to_string(id) + " appears twice");
  }

  TypeInfo typeExtra(BinaryType kind) {
    TypeInfo t;
    t.kind = kind;
    switch (kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: t.primitive = in_.primitiveType(); break;
      case BinaryType::SystemClass: t.className = keepText(in_.offset()); break;
      case BinaryType::Class: {
        t.className = keepText(in_.offset());
        const std::size_t at = in_.offset();
        t.library = libraryName(at, in_.i32());
        break;
      }
      default: break;
    }
    return t;
  }

  BinaryType binaryType() {
    const std::uint8_t b = in_.u8();
    if (b > 7) throw FormatError(in_.offset() - 1, "unknown member type kind " + std::to_string(b));
    return static_cast<BinaryType>(b);
  }

  std::size_t readClass(RecordType t, std::size_t at, bool inPlace, int depth) {
    if (depth > kMaxNesting) throw FormatError(at, "records nested more than " + std::to_string(kMaxNesting) + " deep");
    const std::int32_t id = in_.i32();
    const ClassLayout* layout = nullptr;
    if (t == RecordType::ClassWithId) {
      const std::size_t metaAt = in_.offset();
      const std::int32_t metaId = in_.i32();
      auto it = layouts_.find(metaId);
      if (it == layouts_.end()) throw FormatError(metaAt, "metadata id " + std::to_string(metaId) + " names no class described before");
      layout = &it->second;
      if (layout->members.size() > in_.left())
        throw FormatError(metaAt, "a class of " + std::to_string(layout->members.size()) + " members with " +
                                      std::to_string(in_.left()) + " bytes left");
    } else {
      ClassLayout l;
      l.name = keepText(in_.offset());
      const std::size_t countAt = in_.offset();
      const std::int32_t count = in_.length("member count");
      charge(sizeof(ClassLayout) + kEntryCost + static_cast<std::size_t>(count) * sizeof(MemberDecl), countAt);
      l.members.resize(static_cast<std::size_t>(count));
      for (MemberDecl& m : l.members) m.name = keepText(in_.offset());
      l.typed = t == RecordType::ClassWithMembersAndTypes || t == RecordType::SystemClassWithMembersAndTypes;
      if (l.typed) {
        std::vector<BinaryType> kinds(l.members.size());
        for (BinaryType& k : kinds) k = binaryType();
        for (std::size_t i = 0; i < kinds.size(); ++i) l.members[i].type = typeExtra(kinds[i]);
      }
      if (t == RecordType::ClassWithMembersAndTypes || t == RecordType::ClassWithMembers) {
        const std::size_t libAt = in_.offset();
        l.library = libraryName(libAt, in_.i32());
      }
      // A later description under the same id replaces the earlier one, as in
      // the reference reader; repeated negative ids are legal.
      layout = &(layouts_[id] = std::move(l));
    }

    chargeNode(at);
    charge(layout->members.size() * sizeof(Member), at);
    ClassNode node;
    node.name = layout->name;
    node.library = layout->library;
    node.typed = layout->typed;
    node.valueType = inPlace;
    node.members.reserve(layout->members.size());
    for (const MemberDecl& m : layout->members) node.members.push_back(Member{m.name, m.type, Null{}});
    const std::size_t index = graph_.nodes.size();
    graph_.nodes.emplace_back(ClassNode{});
    registerObject(id, index, at);

    // The layout may move as nested records add theirs, so read from the copy.
    for (std::size_t i = 0; i < node.members.size(); ++i) {
      const TypeInfo& type = node.members[i].type;
      if (type.kind == BinaryType::Primitive)
        node.members[i].value = in_.raw(type.primitive);
      else
        node.members[i].value = readObjectValue(index, i, depth, nullptr);
    }
    graph_.nodes[index] = std::move(node);
    return index;
  }

  void readString(std::size_t at) {
    const std::int32_t id = in_.i32();
    std::string text = in_.text();
    chargeNode(at);
    charge(text.size(), at);
    const std::size_t index = graph_.nodes.size();
    graph_.nodes.emplace_back(StringNode{std::move(text)});
    registerObject(id, index, at);
  }

  std::size_t readArray(RecordType t, std::size_t at, int depth) {
    if (depth > kMaxNesting) throw FormatError(at, "records nested more than " + std::to_string(kMaxNesting) + " deep");
    const std::int32_t id = in_.i32();
    ArrayNode a;
    std::size_t total = 0;
    if (t == RecordType::BinaryArray) {
      const std::uint8_t shape = in_.u8();
      if (shape > 5) throw FormatError(in_.offset() - 1, "unknown array shape " + std::to_string(shape));
      a.shape = static_cast<BinaryArrayType>(shape);
      const std::int32_t rank = in_.length("array rank", 4);
      if (rank < 1 || rank > 32) throw FormatError(in_.offset() - 4, "array rank " + std::to_string(rank));
      total = 1;
      for (std::int32_t i = 0; i < rank; ++i) {
        a.lengths.push_back(itemCount());
        // Runs of nulls let an array hold more items than the bytes left;
        // the memory budget bounds how many.
        const std::size_t length = static_cast<std::size_t>(a.lengths.back());
        if (length != 0 && total > budget_ / sizeof(Value) / length)
          throw FormatError(in_.offset() - 4, "an array of more items than memory allows for this stream");
        total *= length;
      }
      if (isOffsetShape(a.shape))
        for (std::int32_t i = 0; i < rank; ++i) a.lowerBounds.push_back(in_.i32());
      a.itemType = typeExtra(binaryType());
    } else if (t == RecordType::ArraySinglePrimitive) {
      const std::size_t lengthAt = in_.offset();
      const std::int32_t length = in_.i32();
      a.itemType = TypeInfo::of(in_.primitiveType());
      const std::size_t width = fixedWidth(a.itemType.primitive).value_or(1);
      if (length < 0 || static_cast<std::uint64_t>(length) * width > in_.left())
        throw FormatError(lengthAt, "array length " + std::to_string(length) + " does not fit the " + std::to_string(in_.left()) +
                                        " bytes left");
      a.lengths.push_back(length);
      total = static_cast<std::size_t>(length);
    } else {
      a.lengths.push_back(itemCount());
      total = static_cast<std::size_t>(a.lengths.back());
      a.itemType.kind = t == RecordType::ArraySingleString ? BinaryType::String : BinaryType::Object;
    }
    if (a.itemType.kind == BinaryType::Primitive) {
      const std::size_t width = fixedWidth(a.itemType.primitive).value_or(1);
      if (total * width > in_.left()) throw FormatError(in_.offset(), "an array of more items than bytes left");
    }

    chargeNode(at);
    charge(total * sizeof(Value), at);
    const std::size_t index = graph_.nodes.size();
    graph_.nodes.emplace_back(ArrayNode{});
    registerObject(id, index, at);
    a.items.reserve(total);
    while (a.items.size() < total) {
      if (a.itemType.kind == BinaryType::Primitive) {
        a.items.emplace_back(in_.raw(a.itemType.primitive));
        continue;
      }
      std::uint32_t nullRun = 0;
      const std::size_t runAt = in_.offset();
      Value v = readObjectValue(index, a.items.size(), depth, &nullRun);
      if (nullRun == 0) {
        a.items.push_back(std::move(v));
      } else {
        if (nullRun > total - a.items.size())
          throw FormatError(runAt, "a run of " + std::to_string(nullRun) + " nulls overruns the array");
        a.items.resize(a.items.size() + nullRun, Null{});
      }
    }
    std::get<ArrayNode>(graph_.nodes[index]) = std::move(a);
    return index;
  }

  // One record standing for a member value or an array item. Null runs are
  // only allowed for array items (`nullRun` given).
  Value readObjectValue(std::size_t owner, std::size_t slot, int depth, std::uint32_t* nullRun) {
    for (;;) {
      const std::size_t at = in_.offset();
      const std::uint8_t t = in_.u8();
      switch (static_cast<RecordType>(t)) {
        case RecordType::BinaryLibrary: readLibrary(); continue;
        case RecordType::ObjectNull: return Null{};
        case RecordType::ObjectNullMultiple256:
        case RecordType::ObjectNullMultiple: {
          if (!nullRun) throw FormatError(at, "a run of nulls outside an array");
          const std::int32_t n = t == 13 ? in_.u8() : in_.i32();
          if (n <= 0) throw FormatError(at, "a run of " + std::to_string(n) + " nulls");
          *nullRun = static_cast<std::uint32_t>(n);
          return Null{};
        }
        case RecordType::MemberPrimitiveTyped: {
          const PrimitiveType p = in_.primitiveType();
          return in_.raw(p);
        }
        case RecordType::MemberReference: {
          const std::int32_t id = in_.i32();
          charge(2 * sizeof(Fixup), at);
          fixups_.push_back(Fixup{owner, slot, id, at});
          return Ref{kUnresolved};
        }
        case RecordType::BinaryObjectString: {
          readString(at);
          return Ref{graph_.nodes.size() - 1};
        }
        case RecordType::ClassWithId:
        case RecordType::SystemClassWithMembers:
        case RecordType::ClassWithMembers:
        case RecordType::SystemClassWithMembersAndTypes:
        case RecordType::ClassWithMembersAndTypes:
          return Ref{readClass(static_cast<RecordType>(t), at, true, depth + 1)};
        case RecordType::BinaryArray:
        case RecordType::ArraySinglePrimitive:
        case RecordType::ArraySingleObject:
        case RecordType::ArraySingleString: return Ref{readArray(static_cast<RecordType>(t), at, depth + 1)};
        default: throw unexpected(t, at, "as a value");
      }
    }
  }

  // The item count of an array whose items are records: each takes a byte at
  // least, unless it is part of a run of nulls, which the budget bounds.
  std::int32_t itemCount() {
    const std::size_t at = in_.offset();
    const std::int32_t n = in_.i32();
    if (n < 0) throw FormatError(at, "array length is negative (" + std::to_string(n) + ")");
    if (static_cast<std::size_t>(n) > budget_ / sizeof(Value))
      throw FormatError(at, "array length " + std::to_string(n) + " is more than memory allows for this stream");
    return n;
  }

  ByteSource in_;
  std::size_t budget_;
  Graph graph_;
  std::unordered_map<std::int32_t, std::size_t> objects_;
  std::unordered_map<std::int32_t, ClassLayout> layouts_;
  std::unordered_map<std::int32_t, std::string_view> libraries_;
  std::vector<Fixup> fixups_;
};

}  // namespace

Graph decode(std::span<const std::uint8_t> bytes) { return Reader(bytes).run(); }

}  // namespace tk::nrbf
