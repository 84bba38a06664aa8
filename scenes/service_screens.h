#pragma once
// How the game service's own screens look: the leaderboards with a tab per
// board, and the trophies, every service achievement with its unlock day.
#include "platform/engine.h"

namespace tk {

tw::Template leaderboardScreenTemplate();
tw::Template serviceAchievementsScreenTemplate();

}  // namespace tk
