#pragma once
// The dialogs and tutorials authored for the scenes, read from
// content/dialogs.json and content/tutorials.json.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "story/dialog.h"

namespace tw {
class Resources;
}

namespace tk {

struct TutorialContent {
  std::int32_t trigger = 0;
  std::int32_t levelActivated = 0;
  std::int32_t dialogTrigger = 0;
  std::vector<std::string> messages;
};

// Dialogs by number; an unreadable file gives none, after a warning.
std::vector<Dialog> parseDialogs(std::string_view json);
std::vector<Dialog> loadDialogs(const tw::Resources& resources);

// The tutorial named `which` ("board", "hub"); none (no messages) when absent.
TutorialContent parseTutorial(std::string_view json, std::string_view which);
TutorialContent loadTutorial(const tw::Resources& resources, std::string_view which);

}  // namespace tk
