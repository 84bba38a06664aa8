#pragma once
// The dungeon-upgrade panel of the hub: the DungeonUpgrades component with its
// authored table, the hidden panel (a scrolling list of rows, the player's
// purse and a close control), the row template and the reward icons.
// Names for scripts: the panel's rows are "UpgradeRow<ID>" with the buttons
// "ClaimButton<ID>" and "GemButton<ID>"; the close control is "CloseUpgrades".
#include "platform/engine.h"

namespace tk {

class DungeonUpgrades;

DungeonUpgrades& addUpgradePanel(tw::Engine& engine, tw::GameObject& canvas);

}  // namespace tk
