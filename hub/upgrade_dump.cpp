// The dungeon upgrades as the headless runner's dump shows them: every entry's
// progress, and with the panel open what each row shows.
#include <nlohmann/json.hpp>

#include "hub/dungeon_upgrades.h"
#include "hub/upgrade_row.h"
#include "platform/headless/dump_sections.h"

namespace tk {

namespace {

// An unset label becomes null, which keeps it apart from a label that is there but empty.
nlohmann::json labelText(const tw::Ref<tw::Label>& label) { return label ? nlohmann::json(label->text) : nlohmann::json(nullptr); }

// A missing button is null as a whole. A button without a label still gives its object, with an
// empty text.
nlohmann::json buttonState(const tw::Ref<tw::Button>& button) {
  if (!button) return nullptr;
  const auto* caption = button->gameObject().getComponentInChildren<tw::Label>(true);
  return {{"text", caption ? caption->text : std::string()},
          {"interactable", button->interactable},
          {"shown", button->gameObject().activeInHierarchy()}};
}

// Carries the entry's progress and gem price. Its type, amount, gold price, build time and trigger
// are left out, so a change to those shows only through the row's labels.
nlohmann::json entryJson(const DungeonUpgrade& u) {
  return {{"ID", u.id},
          {"title", u.title},
          {"startTime", u.startTime},
          {"startDate", u.startDate},
          {"constructionStarted", u.constructionStarted},
          {"completed", u.completed},
          {"activated", u.activated},
          {"collectionReady", u.collectionReady},
          {"gemCost", u.gemCost}};
}

nlohmann::json rowJson(const UpgradeRow& row) {
  nlohmann::json bar = nullptr;
  if (row.progressBar) bar = {{"value", row.progressBar->value()}, {"max", row.progressBar->maxValue()}};
  // A row that was given no entry reports -1 as its ID, and a row without a bar keeps `bar` null.
  return {{"ID", row.thisUpgrade ? row.thisUpgrade->id : -1},
          {"title", labelText(row.title)},
          {"body", labelText(row.bodyText)},
          {"reward", labelText(row.rewardText)},
          {"cost", labelText(row.cost)},
          {"timer", labelText(row.timerText)},
          {"bar", bar},
          {"checkMark", row.checkMark && row.checkMark->activeSelf()},
          {"claim", buttonState(row.claimButton)},
          {"gem", buttonState(row.gemButton)}};
}

}  // namespace

void registerUpgradeDump(tw::Engine& engine) {
  engine.extension<tw::DumpSections>().add("upgrades", [](tw::Engine&, nlohmann::json& out) {
    // Looked up inside the callback rather than captured, so the section describes the instance
    // that exists when it is written.
    const DungeonUpgrades* upgrades = DungeonUpgrades::instance();
    if (!upgrades) {
      // The key is written even without a list, so a reader finds null rather than no section.
      out["upgrades"] = nullptr;
      return;
    }
    // Made as an explicit array because a default json value is null: an empty list must show as
    // [].
    nlohmann::json list = nlohmann::json::array();
    for (const DungeonUpgrade& u : upgrades->currentUpgrades) list.push_back(entryJson(u));
    nlohmann::json rows = nlohmann::json::array();
    // Containers that are gone or hold no `UpgradeRow` are skipped, so a row's position here need
    // not match its position in `list`. Match the two by ID.
    for (const auto& object : upgrades->containers)
      if (object)
        if (const auto* row = object->getComponent<UpgradeRow>()) rows.push_back(rowJson(*row));
    out["upgrades"] = {{"today", upgrades->today},
                       {"notifications", upgrades->notifications},
                       {"checkingTime", upgrades->checkingTime()},
                       {"panelOpen", upgrades->panelOpen()},
                       {"list", std::move(list)},
                       {"rows", std::move(rows)}};
  });
}

}  // namespace tk
