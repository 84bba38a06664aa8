#pragma once
// Puts every synthesised clip into the resources under the names of
// sound_names.h. Registration is cheap; each clip is synthesised on first use.
#include "platform/resources.h"

namespace tk::art {

void registerSounds(tw::Resources& resources);

}  // namespace tk::art
