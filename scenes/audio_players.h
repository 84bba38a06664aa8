#pragma once
// The music and sound players every scene brings along. The first scene's pair
// is kept for the whole run of the game; later copies remove themselves.
namespace tw {
class Engine;
}

namespace tk {

void addAudioPlayers(tw::Engine& engine);

}  // namespace tk
