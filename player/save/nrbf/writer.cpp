/*
 * Turns a graph into bytes in one forward pass, never going back to patch earlier output. run
 * numbers the root, writes the header, then empties a queue of nodes; writing one node can push
 * others, which get an id when first referred to and a record when their turn comes. Strings and
 * value-type classes that a record refers to are written inside it instead of being queued.
 * Objects, strings, value records and libraries draw on one counter, so the order of the calls
 * that take ids is itself part of the output.
 */
#include "player/save/nrbf/writer.h"

#include <deque>
#include <limits>
#include <string>
#include <unordered_map>
#include <utility>

#include "player/save/nrbf/byte_sink.h"

namespace tk::nrbf {
namespace {

// Marks "nothing looked up last"; no index into the graph's nodes can equal it.
constexpr std::size_t kNoNode = std::numeric_limits<std::size_t>::max();
// Value records nest in place; a graph whose value refers to itself would
// otherwise recurse for ever.
constexpr int kMaxNesting = 64;

// These three shapes carry lower bounds; writeArray requires one bound per dimension for them and
// none for the others.
bool isOffsetShape(BinaryArrayType s) {
  return s == BinaryArrayType::SingleOffset || s == BinaryArrayType::JaggedOffset || s == BinaryArrayType::RectangularOffset;
}

// Good for one run: the finished buffer is moved out at the end. The maps hold string views and
// ClassNode pointers taken from the graph, so the graph must stay alive and unchanged meanwhile.
class Writer {
 public:
  explicit Writer(const Graph& g) : g_(g), sink_(out_), idOf_(g.nodes.size(), 0) { out_.reserve(256); }

  std::vector<std::uint8_t> run() {
    bool isNew = false;
    // The result is dropped; the call comes before lookup, which indexes idOf_ with no range check
    // of its own.
    g_.at(g_.root);
    const std::int32_t rootId = lookup(g_.root.index, isNew);
    sink_.record(RecordType::SerializedStreamHeader);
    sink_.i32(rootId);
    sink_.i32(-1);
    sink_.i32(1);
    sink_.i32(0);
    queue_.push_back(g_.root.index);
    while (!queue_.empty()) {
      const std::size_t n = queue_.front();
      queue_.pop_front();
      // The id is already set here: the root got its own above, and other nodes are queued only
      // after lookup has numbered them.
      writeTopLevel(n, idOf_[n]);
    }
    sink_.record(RecordType::MessageEnd);
    return std::move(out_);
  }

 private:
  // The reference's id lookup: the counter moves on every lookup but a repeat
  // of the one just before; a new object takes the counter's value.
  std::int32_t lookup(std::size_t node, bool& isNew) {
    isNew = false;
    if (node == previous_) return previousId_;
    // A known object still uses up a number. With root 1 and counter 2, a new A gets 2; A again
    // straight away changes nothing; the root next returns 1 but moves the counter from 3 to 4, so
    // a new B gets 4.
    const std::int32_t candidate = counter_++;
    if (idOf_[node] == 0) {
      idOf_[node] = candidate;
      isNew = true;
    }
    previous_ = node;
    previousId_ = idOf_[node];
    return previousId_;
  }

  // The id is not kept in idOf_, so a value node referred to twice is written out twice, under two
  // different negative ids.
  std::int32_t valueId() { return -(counter_++); }

  // Emits the library's record at once when the name is new, so a new name must not turn up
  // halfway through another record. Callers therefore resolve names beforehand, and the calls made
  // inside a record only find the id. An empty name means no library: it yields 0 and takes no
  // number.
  std::int32_t library(std::string_view name) {
    if (name.empty()) return 0;
    if (auto it = libraries_.find(name); it != libraries_.end()) return it->second;
    const std::int32_t id = counter_++;
    previous_ = kNoNode;  // the reference looked up the library's name last
    libraries_.emplace(name, id);
    sink_.record(RecordType::BinaryLibrary);
    sink_.i32(id);
    sink_.text(name);
    return id;
  }

  // The library an object's type comes from, as the reference asks for it
  // before it writes the object.
  const std::string_view* libraryOf(const Node& node) const {
    if (const auto* c = std::get_if<ClassNode>(&node)) return &c->library;
    if (const auto* a = std::get_if<ArrayNode>(&node); a && a->itemType.kind == BinaryType::Class) return &a->itemType.library;
    return nullptr;
  }

  void writeTopLevel(std::size_t n, std::int32_t id) {
    const Node& node = g_.nodes[n];
    if (const auto* lib = libraryOf(node)) library(*lib);
    if (const auto* c = std::get_if<ClassNode>(&node)) {
      writeClass(*c, id, 0);
    } else if (const auto* a = std::get_if<ArrayNode>(&node)) {
      writeArray(*a, id, 0);
    } else {
      sink_.record(RecordType::BinaryObjectString);
      sink_.i32(id);
      sink_.text(std::get<StringNode>(node).text);
    }
  }

  // Compares members by position, so the same members in another order count as a different
  // layout.
  static bool sameLayout(const ClassNode& a, const ClassNode& b) {
    if (a.typed != b.typed || a.members.size() != b.members.size()) return false;
    for (std::size_t i = 0; i < a.members.size(); ++i)
      if (a.members[i].name != b.members[i].name || a.members[i].type != b.members[i].type) return false;
    return true;
  }

  // Depth is 0 for a queued object and grows by one per value record written in place. Ordinary
  // references go through the queue, so a long chain of them does not deepen the recursion.
  void writeClass(const ClassNode& c, std::int32_t id, int depth) {
    if (depth > kMaxNesting) throw GraphError("value records nested more than " + std::to_string(kMaxNesting) + " deep");
    // Libraries of the member types come before the record, as the reference
    // resolves them before writing it.
    for (const Member& m : c.members) {
      if (m.type.kind == BinaryType::Class) library(m.type.library);
      if (const auto* r = std::get_if<Ref>(&m.value))
        if (const auto* lib = libraryOf(g_.at(*r))) library(*lib);
    }
    // If the class name is known but the layout differs, the full description is written again and
    // replaces the entry, so later objects are compared with the newest one.
    auto meta = metadata_.find(c.name);
    if (meta != metadata_.end() && sameLayout(*meta->second.second, c)) {
      sink_.record(RecordType::ClassWithId);
      sink_.i32(id);
      sink_.i32(meta->second.first);
    } else {
      const bool system = c.library.empty();
      if (c.typed)
        sink_.record(system ? RecordType::SystemClassWithMembersAndTypes : RecordType::ClassWithMembersAndTypes);
      else
        sink_.record(system ? RecordType::SystemClassWithMembers : RecordType::ClassWithMembers);
      sink_.i32(id);
      sink_.text(c.name);
      sink_.i32(static_cast<std::int32_t>(c.members.size()));
      for (const Member& m : c.members) sink_.text(m.name);
      if (c.typed) {
        // Two passes: the kind bytes of all members come first, then the extra type details of
        // those that have them.
        for (const Member& m : c.members) sink_.u8(static_cast<std::uint8_t>(m.type.kind));
        for (const Member& m : c.members) typeExtra(m.type);
      }
      if (!system) sink_.i32(library(c.library));
      // Stored before the member values are written, so a value record of the same class and
      // layout nested among them can already point back to this description.
      metadata_[c.name] = {id, &c};
    }
    for (const Member& m : c.members) {
      try {
        memberValue(c.typed ? m.type : TypeInfo{}, m.value, depth);
      } catch (const GraphError& e) {
        // Each level adds its own prefix on the way out, so the message reads from the outermost
        // member inwards, as in "Outer.a: Inner.b: expected a ...".
        throw GraphError(std::string(c.name) + "." + std::string(m.name) + ": " + e.what());
      }
    }
  }

  void typeExtra(const TypeInfo& t) {
    switch (t.kind) {
      case BinaryType::Primitive:
      case BinaryType::PrimitiveArray: sink_.u8(static_cast<std::uint8_t>(t.primitive)); break;
      case BinaryType::SystemClass: sink_.text(t.className); break;
      case BinaryType::Class:
        sink_.text(t.className);
        sink_.i32(library(t.library));
        break;
      default: break;
    }
  }

  // A declared primitive is written as bare bytes with no record type or type number. The
  // declaration is all that tells how to read them, so a value of another type has to be refused.
  void memberValue(const TypeInfo& t, const Value& v, int depth) {
    if (t.kind == BinaryType::Primitive) {
      const auto* p = std::get_if<Primitive>(&v);
      if (!p || p->type != t.primitive) throw GraphError("expected a " + std::string(primitiveTypeName(t.primitive)) + " value");
      sink_.raw(*p);
      return;
    }
    objectValue(t.kind, v, depth);
  }

  // A value that is a record of its own: null, a typed primitive (only where
  // the declared type is Object), a string, a value record or a reference.
  void objectValue(BinaryType declared, const Value& v, int depth) {
    if (std::holds_alternative<Null>(v)) {
      sink_.record(RecordType::ObjectNull);
      return;
    }
    if (const auto* p = std::get_if<Primitive>(&v)) {
      if (declared != BinaryType::Object) throw GraphError("a primitive value where an object is declared");
      sink_.record(RecordType::MemberPrimitiveTyped);
      sink_.u8(static_cast<std::uint8_t>(p->type));
      sink_.raw(*p);
      return;
    }
    const Ref r = std::get<Ref>(v);
    const Node& node = g_.at(r);
    if (const auto* s = std::get_if<StringNode>(&node)) {
      bool isNew = false;
      // The first mention writes the text in place and later ones only the id, so strings reached
      // from here never enter the queue.
      const std::int32_t id = lookup(r.index, isNew);
      if (isNew) {
        sink_.record(RecordType::BinaryObjectString);
        sink_.i32(id);
        sink_.text(s->text);
      } else {
        sink_.record(RecordType::MemberReference);
        sink_.i32(id);
      }
      return;
    }
    if (declared == BinaryType::String) throw GraphError("a non-string object where a string is declared");
    if (const auto* c = std::get_if<ClassNode>(&node); c && c->valueType) {
      // The value takes its number before its library does: at counter 5 the record gets -5 and a
      // library first met here gets 6.
      const std::int32_t id = valueId();
      library(c->library);
      writeClass(*c, id, depth + 1);
      return;
    }
    bool isNew = false;
    const std::int32_t id = lookup(r.index, isNew);
    // Only the first mention queues the object, which gives it one record of its own however often
    // it is referred to, even in a cycle.
    if (isNew) queue_.push_back(r.index);
    sink_.record(RecordType::MemberReference);
    sink_.i32(id);
  }

  // Picks the shortest form for the run: 1 null is a plain ObjectNull, 2 to 255 fit the one-byte
  // count, and 256 or more take a 32-bit count. It resets the caller's counter for the next run.
  void flushNulls(std::size_t& nulls) {
    if (nulls == 0) return;
    if (nulls == 1) {
      sink_.record(RecordType::ObjectNull);
    } else if (nulls <= 255) {
      sink_.record(RecordType::ObjectNullMultiple256);
      sink_.u8(static_cast<std::uint8_t>(nulls));
    } else {
      sink_.record(RecordType::ObjectNullMultiple);
      sink_.i32(static_cast<std::int32_t>(nulls));
    }
    nulls = 0;
  }

  // Checks the shape before writing anything of the array's record. The product of the lengths
  // must equal the item count: lengths 2 and 3 need six items, and a zero length needs none. An
  // array without dimensions is refused.
  void writeArray(const ArrayNode& a, std::int32_t id, int depth) {
    std::size_t total = a.lengths.empty() ? 0 : 1;
    for (std::int32_t len : a.lengths) {
      if (len < 0) throw GraphError("negative array length");
      total *= static_cast<std::size_t>(len);
    }
    if (a.lengths.empty() || total != a.items.size()) throw GraphError("array lengths do not match its items");
    if (isOffsetShape(a.shape) != !a.lowerBounds.empty() || (!a.lowerBounds.empty() && a.lowerBounds.size() != a.lengths.size()))
      throw GraphError("array lower bounds do not match its shape");
    const BinaryType item = a.itemType.kind;
    const bool single = a.shape == BinaryArrayType::Single;
    if (single && a.lengths.size() != 1) throw GraphError("a Single array has one dimension");
    if (single && item == BinaryType::Primitive) {
      sink_.record(RecordType::ArraySinglePrimitive);
      sink_.i32(id);
      sink_.i32(a.lengths[0]);
      sink_.u8(static_cast<std::uint8_t>(a.itemType.primitive));
    } else if (single && (item == BinaryType::String || item == BinaryType::Object)) {
      sink_.record(item == BinaryType::String ? RecordType::ArraySingleString : RecordType::ArraySingleObject);
      sink_.i32(id);
      sink_.i32(a.lengths[0]);
    } else {
      // The general form, for several dimensions, for lower bounds, and for single arrays whose
      // items are neither primitives, strings nor plain objects. The lower bounds follow the
      // lengths and are absent unless the shape is an offset one.
      sink_.record(RecordType::BinaryArray);
      sink_.i32(id);
      sink_.u8(static_cast<std::uint8_t>(a.shape));
      sink_.i32(static_cast<std::int32_t>(a.lengths.size()));
      for (std::int32_t len : a.lengths) sink_.i32(len);
      for (std::int32_t lb : a.lowerBounds) sink_.i32(lb);
      sink_.u8(static_cast<std::uint8_t>(item));
      typeExtra(a.itemType);
    }
    // Primitive items have no null form; a Null among them makes memberValue throw.
    if (item == BinaryType::Primitive) {
      for (const Value& v : a.items) memberValue(a.itemType, v, depth);
      return;
    }
    std::size_t nulls = 0;
    for (const Value& v : a.items) {
      if (std::holds_alternative<Null>(v)) {
        ++nulls;
        continue;
      }
      // Items are told apart by position alone, so pending nulls must go out before the next item,
      // and once more after the loop for a run at the end.
      flushNulls(nulls);
      objectValue(item, v, depth);
    }
    flushNulls(nulls);
  }

  const Graph& g_;
  std::vector<std::uint8_t> out_;
  ByteSink sink_;
  // Indexed by node; 0 means no id yet, which works because the counter starts at 1.
  std::vector<std::int32_t> idOf_;
  std::int32_t counter_ = 1;
  std::size_t previous_ = kNoNode;
  std::int32_t previousId_ = 0;
  std::unordered_map<std::string_view, std::int32_t> libraries_;
  // By class name: the id of the record that last described the class, negative if that was a
  // value record, and the node whose layout it described.
  std::unordered_map<std::string_view, std::pair<std::int32_t, const ClassNode*>> metadata_;
  std::deque<std::size_t> queue_;
};

}  // namespace

std::vector<std::uint8_t> encode(const Graph& graph) { return Writer(graph).run(); }

}  // namespace tk::nrbf
