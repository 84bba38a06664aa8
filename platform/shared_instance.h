#pragma once
// One instance of a component type that the rest of the game reaches by type:
//
//   class PlayerState : public tw::Shared<PlayerState, tw::Sharing::keptFirst> { ... };
//   if (auto* player = PlayerState::instance()) ...          // quietly absent
//   if (auto* board = BoardController::require("the input")) // absent: an error line
//
// The engine files the component when its created hook is due and lets it go
// when it is destroyed, so every shared type claims at the same moment. Each
// engine keeps its own register, so a test's fresh engine starts with none.
#include <string>
#include <string_view>
#include <typeindex>

#include "platform/engine.h"
#include "platform/object.h"
#include "platform/type_slot.h"

namespace tw {

namespace shared {
// Asked on every merge, sound and restyle, so it is worked out in place.
inline Component* find(std::size_t typeSlot) { return Engine::exists() ? Engine::current().sharedInstance(typeSlot) : nullptr; }
// Logs, once per engine and requester, that `type` is missing.
void reportMissing(std::type_index type, std::string_view who);
}  // namespace shared

// "tk::BoardController" for a type, for messages.
std::string readableTypeName(std::type_index type);

template <class T, Sharing S>
class Shared : public Component {
 public:
  static T* instance() { return static_cast<T*>(shared::find(typeSlot<T>())); }
  // The instance, or nullptr after an error line naming what is missing and who needed it.
  static T* require(std::string_view who) {
    T* t = instance();
    if (!t) shared::reportMissing(typeid(T), who);
    return t;
  }
  bool isSharedInstance() const { return instance() == static_cast<const T*>(this); }

 protected:
  Shared() { shareAs(typeSlot<T>(), S); }
};

}  // namespace tw
