#include "collection/service_links.h"

// SEAM: filled in when the game service is merged; until then a summon's
// achievement is not reported anywhere.
namespace tk::servicelinks {

void unlockAchievement(std::string_view) {}

}  // namespace tk::servicelinks
