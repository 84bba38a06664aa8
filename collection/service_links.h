#pragma once
// What the minions report to the game service, which arrives later. The hook
// stays a quiet no-op until the service lands, so summoning works the same
// with or without it.
#include <string_view>

namespace tk::servicelinks {

void unlockAchievement(std::string_view id);  // the service's UnlockAchievement(id)

}  // namespace tk::servicelinks
