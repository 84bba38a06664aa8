#pragma once
// The adventurer event, kept apart from the adventurer component so that the
// player state can listen without depending on the whole of combat.
// `AdventurerController::adventurerChanged` refers to this one event.
#include "combat/adventurer_record.h"
#include "platform/event.h"

namespace tk {

using AdventurerData = void(const Adventurer&);

struct AdventurerEvents {
  static inline tw::Event<AdventurerData> adventurerChanged;
};

}  // namespace tk
