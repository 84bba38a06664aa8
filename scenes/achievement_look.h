#pragma once
// How the game's own achievements look: the panel of rows the hub's Feats
// button opens, one row, and the banner that celebrates a goal met.
#include "platform/engine.h"

namespace tk {

tw::Template achievementPanelTemplate();
tw::Template achievementRowTemplate();
tw::Template achievementCelebrationTemplate();

}  // namespace tk
