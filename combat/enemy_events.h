#pragma once
// The adventurer event, kept apart from the adventurer component so that the
// player state can listen without depending on the whole of combat.
// `enemyManager::enemyUpdate` refers to this one event.
#include "combat/enemy_record.h"
#include "platform/event.h"

namespace tk {

using EnemyData = void(const enemy&);

struct enemyEvents {
  static inline tw::Event<EnemyData> enemyUpdate;
};

}  // namespace tk
