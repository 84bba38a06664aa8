/*
 * Builds the list of service achievements once, when the screen starts, and removes the whole
 * screen on close. Each table entry becomes one row, filled by child name from the table's texts
 * and the service's unlock time. The unlocked ones are counted on the way, so the summary is
 * written after the rows.
 */
#include "collection/service_achievements_screen.h"

#include <ctime>

#include "collection/service_ids.h"
#include "platform/game_service/game_service.h"
#include "platform/present/widgets.h"
#include "shell/sound_effects.h"

namespace tk {

namespace {

constexpr int closeSound = 5;

// A row without that child, or a child without a label, is left as it is.
void setText(tw::GameObject& row, std::string_view name, const std::string& text) {
  if (auto* o = row.find(name))
    if (auto* label = o->getComponent<tw::Label>()) label->text = text;
}

void setShown(tw::GameObject& row, std::string_view name, bool on) {
  if (auto* o = row.find(name)) o->setActive(on);
}

}  // namespace

std::string unlockDay(std::int64_t unixSeconds) {
  const std::time_t t = static_cast<std::time_t>(unixSeconds);
  // Local time, so an unlock near midnight can show a different day from the UTC one.
  std::tm local{};
  localtime_r(&t, &local);
  char day[16];
  std::strftime(day, sizeof day, "%Y-%m-%d", &local);
  return day;
}

void ServiceAchievementsScreen::onStarted() {
  const tw::GameService& s = tw::GameService::of(engine());
  int unlocked = 0;
  if (list && row) {
    tw::GameObject& parent = *list;
    const float top = parent.transform.size.y / 2.0f;
    for (std::size_t i = 0; i < service::kAchievements.size(); ++i) {
      const service::AchievementInfo& info = *service::kAchievements[i];
      tw::GameObject& made = engine().instantiate(row, &parent);
      // Places each row by its middle, measured down from the list's top edge: in a list 600 high
      // with rows of 110, the first sits at 245 and the second at 135.
      made.transform.localPosition = {0.0f, top - rowHeight * (static_cast<float>(i) + 0.5f), 0.0f};
      const auto at = s.unlockedAt(info.id);
      if (at) ++unlocked;
      setText(made, "Title", std::string(info.title));
      setText(made, "Description", std::string(info.description));
      setText(made, "Status", at ? "Unlocked " + unlockDay(*at) : "Locked");
      setShown(made, "Trophy", at.has_value());
      setShown(made, "Lock", !at);
    }
    if (auto* scroll = parent.getComponent<tw::ScrollContent>())
      scroll->contentSize = {parent.transform.size.x, rowHeight * static_cast<float>(service::kAchievements.size())};
  }
  if (summary)
    summary->text = s.signedIn() ? std::to_string(unlocked) + " of " + std::to_string(service::kAchievements.size()) +
                                       " unlocked"
                                 : "Sign in to collect trophies";
}

void ServiceAchievementsScreen::close() {
  playSound(closeSound);
  engine().destroy(gameObject());
}

}  // namespace tk
