#pragma once
// The shared effect templates that SharedEffects hands out, and the one call that
// puts a SharedEffects with all of them into a scene.
#include "platform/engine.h"

namespace tk {

class SharedEffects;

tw::Template coinBurstTemplate();
tw::Template celebrationTemplate();
tw::Template slashTemplate();
tw::Template padlockTemplate();
// A small panel with a "text" label; its user fills and places it.
tw::Template toolTipTemplate();
tw::Template starBurstTemplate();

SharedEffects& addCommonItems(tw::Engine& engine, tw::GameObject& parent);

}  // namespace tk
