#pragma once
// Puts every painted texture into the resources under the keys of art_names.h.
// Registration is cheap: the pixels are painted on first use of each key.
#include "platform/resources.h"

namespace tk::art {

void registerArt(tw::Resources& resources);

}  // namespace tk::art
