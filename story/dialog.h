#pragma once
// One dialog of a scene: its pages with a speaker and a portrait each, and the
// story trigger that showing it sets (0: none, shown on every request).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/resources.h"

namespace tk {

struct Dialog {
  std::vector<std::string> dialog;
  std::vector<std::string> speaker;  // "player" stands for the player's own name
  std::vector<tw::Sprite> speakerImage;
  std::int32_t triggerID = 0;
};

}  // namespace tk
