#include "story/story_links.h"

namespace tk::story {

bool boardPresent() { return false; }
void setBoardPaused(bool) {}
bool boardPaused() { return false; }

bool triggerSet(int) { return false; }
bool recordTrigger(int) { return false; }
void fireTrigger(int) {}
void setTriggerQuietly(int) {}

std::string playerName() { return "Mr. Nobody"; }
int playerLevel() { return 1; }

void playSound(int) {}

}  // namespace tk::story
