/*
 * Turns the authored story JSON into Dialog and TutorialContent values. Each load function fetches
 * its file from the resources and passes the text to the matching parse function, which also works
 * on JSON text from elsewhere. A missing file or unreadable JSON leaves a warning and an empty
 * result; a missing key gives the empty result or default silently.
 */
#include "story/story_content.h"

#include <nlohmann/json.hpp>

#include "platform/log.h"
#include "platform/resources.h"

namespace tk {

namespace {

constexpr std::string_view kDialogsFile = "content/dialogs.json";
constexpr std::string_view kTutorialsFile = "content/tutorials.json";

nlohmann::json parseOrNull(std::string_view json, std::string_view what) {
  // The extra arguments mean no callback and no exceptions: malformed text comes back as a
  // discarded value, caught just below.
  auto doc = nlohmann::json::parse(json, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    tw::log::warning(std::string(what) + " could not be read.");
    return nullptr;
  }
  return doc;
}

}  // namespace

std::vector<Dialog> parseDialogs(std::string_view json) {
  std::vector<Dialog> out;
  const auto doc = parseOrNull(json, kDialogsFile);
  if (doc.is_null() || !doc.contains("dialogs") || !doc["dialogs"].is_array()) return out;
  for (const auto& d : doc["dialogs"]) {
    Dialog chat;
    chat.triggerID = d.value("triggerID", 0);
    // The three lists grow together, so one page number indexes text, speaker and portrait; a
    // field left out still adds an empty entry to keep them aligned.
    for (const auto& page : d.value("pages", nlohmann::json::array())) {
      chat.dialog.push_back(page.value("text", std::string()));
      chat.speaker.push_back(page.value("speaker", std::string()));
      chat.speakerImage.push_back(tw::Sprite{page.value("portrait", std::string()), {}});
    }
    out.push_back(std::move(chat));
  }
  return out;
}

std::vector<Dialog> loadDialogs(const tw::Resources& resources) {
  const auto file = resources.assetFile(kDialogsFile);
  if (!file) {
    tw::log::warning(std::string(kDialogsFile) + " is missing.");
    return {};
  }
  return parseDialogs(*file);
}

TutorialContent parseTutorial(std::string_view json, std::string_view which) {
  TutorialContent out;
  const auto doc = parseOrNull(json, kTutorialsFile);
  const std::string key(which);
  // contains() must come first: on a const document, operator[] with a missing key is undefined
  // behaviour.
  if (doc.is_null() || !doc.contains(key) || !doc[key].is_object()) return out;
  const auto& t = doc[key];
  out.trigger = t.value("trigger", 0);
  out.levelActivated = t.value("levelActivated", 0);
  out.dialogTrigger = t.value("dialogTrigger", 0);
  for (const auto& m : t.value("messages", nlohmann::json::array()))
    if (m.is_string()) out.messages.push_back(m.get<std::string>());
  return out;
}

TutorialContent loadTutorial(const tw::Resources& resources, std::string_view which) {
  const auto file = resources.assetFile(kTutorialsFile);
  if (!file) {
    tw::log::warning(std::string(kTutorialsFile) + " is missing.");
    return {};
  }
  return parseTutorial(*file, which);
}

}  // namespace tk
