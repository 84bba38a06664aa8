#pragma once
// The hub's daily-reward window: a card of prize pictures over a veil, hidden
// while the day is checked, and the runner's "daily" dump section.
namespace tw {
class Engine;
}

namespace tk {

class DailyReward;

// Tapping `DailyRewardButton` (the card) spins, stops and closes.
DailyReward& addDailyReward(tw::Engine& engine);

}  // namespace tk
