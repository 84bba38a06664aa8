#pragma once
// The long-lived pieces every scene brings along: the player state, the two
// audio players, the server clock, the achievement tracker, the game
// service's bridge and the minion roster. Whichever scene the game starts in
// creates them; a copy that a later scene brings removes itself.
namespace tw {
class Engine;
}

namespace tk {

void addKeptObjects(tw::Engine& engine);

}  // namespace tk
