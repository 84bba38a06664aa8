#pragma once
// The options button and the panel it opens, shared by the title and the hub.
#include "platform/math.h"
#include "platform/object.h"

namespace tk {

void addOptionsButton(tw::GameObject& canvas, tw::Vec2 position, tw::Vec2 size = {110, 110});

}  // namespace tk
