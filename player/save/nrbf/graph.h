#pragma once
// A decoded object graph, free of any game type: class records with their
// ordered, typed members, strings and arrays, all owned by one Graph and
// referring to each other by index. Index references keep cycles (which a file
// can hold) harmless and give every object the identity the format's ids stand
// for, so a graph read from a file is written back the same way.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "player/save/nrbf/format.h"

namespace tk::nrbf {

// A primitive value with its type. Integers, booleans and reals keep their bit
// pattern in `bits`; Char keeps its UTF-8 text and Decimal its invariant text.
struct Primitive {
  PrimitiveType type = PrimitiveType::Int32;
  std::uint64_t bits = 0;
  std::string text;

  static Primitive int32(std::int32_t v);
  static Primitive boolean(bool v);
  static Primitive single(float v);
  std::int32_t asInt32() const { return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits)); }
  bool asBool() const { return bits != 0; }
  float asSingle() const;

  bool operator==(const Primitive&) const = default;
};

struct Null {
  bool operator==(const Null&) const = default;
};

// An object of the same graph, by its index in Graph::nodes.
struct Ref {
  std::size_t index = 0;
  bool operator==(const Ref&) const = default;
};

using Value = std::variant<Null, Primitive, Ref>;

// How a member or an array's items are declared. `primitive` is used by the
// Primitive and PrimitiveArray kinds, `className` by SystemClass and Class,
// `library` (the library's name) by Class.
//
// Names are views: of text the Graph keeps (Graph::keep) or of literals. A
// save file repeats the same few names in every record, and viewing them
// instead of copying them is what keeps a save within its time budget.
struct TypeInfo {
  BinaryType kind = BinaryType::Object;
  PrimitiveType primitive = PrimitiveType::Null;
  std::string_view className;
  std::string_view library;

  static TypeInfo of(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
  static TypeInfo string() { return {BinaryType::String, PrimitiveType::Null, {}, {}}; }
  static TypeInfo primitiveArray(PrimitiveType p) { return {BinaryType::PrimitiveArray, p, {}, {}}; }
  static TypeInfo classNamed(std::string_view name, std::string_view library) {
    return {BinaryType::Class, PrimitiveType::Null, name, library};
  }

  bool operator==(const TypeInfo&) const = default;
};

struct Member {
  std::string_view name;
  TypeInfo type;
  Value value;

  bool operator==(const Member&) const = default;
};

struct ClassNode {
  std::string_view name;
  std::string_view library;  // empty for a system class
  bool valueType = false;  // written in place where it is held, not referred to
  bool typed = true;       // false: members carry no type information (all Object)
  std::vector<Member> members;

  const Member* member(std::string_view memberName) const;
  bool operator==(const ClassNode&) const = default;
};

struct StringNode {
  std::string text;
  bool operator==(const StringNode&) const = default;
};

struct ArrayNode {
  BinaryArrayType shape = BinaryArrayType::Single;
  std::vector<std::int32_t> lengths;      // one per dimension
  std::vector<std::int32_t> lowerBounds;  // only for the Offset shapes
  TypeInfo itemType;
  std::vector<Value> items;  // row-major; Primitive items for a primitive item type

  bool operator==(const ArrayNode&) const = default;
};

using Node = std::variant<ClassNode, StringNode, ArrayNode>;

// Thrown for a graph the writer cannot lay out (a reference to no node, a
// primitive member holding no primitive, a value nested inside itself).
class GraphError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Move-only: the names its nodes view may live in it.
class Graph {
 public:
  Graph() = default;
  Graph(Graph&&) = default;
  Graph& operator=(Graph&&) = default;
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  std::vector<Node> nodes;
  Ref root;

  // Keeps a text for as long as the graph lives and gives a view of it.
  std::string_view keep(std::string text);
  Ref add(Node node);
  const Node& at(Ref ref) const;
  Node& at(Ref ref);

  // The node a value refers to, if it is of the asked kind; null otherwise.
  template <class T>
  const T* as(const Value& value) const {
    const Ref* r = std::get_if<Ref>(&value);
    if (!r || r->index >= nodes.size()) return nullptr;
    return std::get_if<T>(&nodes[r->index]);
  }

  bool operator==(const Graph& other) const { return root == other.root && nodes == other.nodes; }

 private:
  std::deque<std::string> kept_;  // a deque never moves what it holds
};

}  // namespace tk::nrbf
