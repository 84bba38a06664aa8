#include "hub/hub_links.h"

// SEAM: each body below is filled in when its feature is merged; until then
// the hub's buttons and badges do nothing rather than fail.
namespace tk::hublinks {

int dungeonNotifications() { return 0; }

}  // namespace tk::hublinks
