/*
 * Converts primitives to and from their stored bit patterns and manages a graph's nodes and kept
 * texts.
 */
#include "player/save/nrbf/graph.h"

#include <bit>

namespace tk::nrbf {

Primitive Primitive::int32(std::int32_t v) {
  // Going through uint32_t stops sign extension: -1 is stored as 0xffffffff, the same bits that
  // reading four bytes gives, so equality holds.
  return {PrimitiveType::Int32, static_cast<std::uint32_t>(v), {}};
}

Primitive Primitive::boolean(bool v) { return {PrimitiveType::Boolean, v ? 1u : 0u, {}}; }

Primitive Primitive::single(float v) { return {PrimitiveType::Single, std::bit_cast<std::uint32_t>(v), {}}; }

float Primitive::asSingle() const { return std::bit_cast<float>(static_cast<std::uint32_t>(bits)); }

const Member* ClassNode::member(std::string_view memberName) const {
  for (const Member& m : members)
    if (m.name == memberName) return &m;
  return nullptr;
}

std::string_view Graph::keep(std::string text) { return kept_.emplace_back(std::move(text)); }

Ref Graph::add(Node node) {
  // Growing the vector can move the nodes, so a reference obtained from at() must not be used
  // after add(); the Ref index stays valid.
  nodes.push_back(std::move(node));
  return Ref{nodes.size() - 1};
}

const Node& Graph::at(Ref ref) const {
  if (ref.index >= nodes.size()) throw GraphError("reference to node " + std::to_string(ref.index) + ", which does not exist");
  return nodes[ref.index];
}

Node& Graph::at(Ref ref) {
  if (ref.index >= nodes.size()) throw GraphError("reference to node " + std::to_string(ref.index) + ", which does not exist");
  return nodes[ref.index];
}

}  // namespace tk::nrbf
